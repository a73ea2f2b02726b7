#include "ui/answer_feedback.h"

#include "core/app_values.h"
#include "ui/controls.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

bool showWrongAnswer(
    QWidget *window, const QString &title, const Diagnosis &diagnosis, const QString &checkedAnswer)
{
    messages().beep();
    return messages().showMessage(window, title, app().msgWrong, MessageIcon::Exclamation,
        diagnosisText(diagnosis), markedAnswer(checkedAnswer, diagnosis));
}

bool showSolutionBox(
    QWidget *window, const QString &title, const QString &solution, MessageIcon icon)
{
    return messages().showMessage(window, title, u"The correct solution is: "_s + solution, icon);
}

void setStartCaption(QPushButton *startButton, bool restart)
{
    const QString caption = restart ? u"&Restart"_s : u"&Start"_s;
    startButton->setText(caption);
    startButton->setAccessibleName(withoutAccessKey(caption));
}

} // namespace zumpo
