#include "exercises/missing_word/missing_word_window.h"

#include "app/app_values.h"
#include "app/navigation.h"
#include "exercises/missing_word/missing_word_state.h"
#include "ui/controls.h"
#include "ui/fonts.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

const QColor Teal(0, 128, 128);

ExerciseWindow::FrameSpec frameSpec()
{
    ExerciseWindow::FrameSpec spec;
    spec.name = u"d4"_s;
    spec.clientWidth = 9225;
    spec.clientHeight = 5880;
    spec.background = Teal;
    spec.gridLabel = {4800, 120, 1935, 375};
    spec.gridLabelBackground = Teal;
    spec.gridNames = {u"Command5"_s, u"Command6"_s, u"Command7"_s, u"Command10"_s, u"Command11"_s,
        u"Command12"_s, u"Command13"_s, u"Command14"_s};
    spec.gridLefts = {6720, 7320, 7920, 8520};
    spec.gridFourthWidth = 735;
    spec.exit = {2400, 0, 1215, 495};
    spec.helpName = u"Command4"_s;
    spec.help = {1200, 0, 1215, 495};
    spec.charName = u"Command9"_s;
    spec.charButton = {120, 5400, 855, 495};
    spec.legendName = u"Label5"_s;
    spec.legend = {960, 5520, 8175, 375};
    spec.legendText = Qt::black; // the system button-text colour
    spec.legendBackground = Qt::white;
    spec.legendFamily = u"MS Serif"_s;
    spec.legendPoints = 12;
    spec.helpText = ExerciseWindow::HelpOneGap;
    return spec;
}

} // namespace

d4::d4(MissingWordState &state, QWidget *parent)
    : ExerciseWindow(frameSpec(), parent), m_state(state)
{
    QWidget *area = client();
    const QFont buttonFont = designFont(u"MS Sans Serif", 9.75);
    Command1 = makeButton(area, u"Command1"_s, u"&Start"_s, 0, 0, 1215, 495, buttonFont);
    Command8 = makeButton(area, u"Command8"_s, u"So&lution"_s, 3600, 0, 1215, 495, buttonFont);

    Label2 = makeLabel(area, u"Label2"_s, u"2.  Answer the questions according to the signs."_s,
        240, 600, 6615, 375, designFont(u"Arial", 12),
        LabelLook{Qt::white, Teal, Qt::AlignLeft | Qt::AlignTop, false, false});
    Label2->setAccessibleName(u"Exercise title"_s);
    Label3 = makeLabel(area, u"Label3"_s, QString(), 3480, 3480, 3735, 375,
        designFont(u"MS Serif", 12),
        LabelLook{Qt::white, Teal, Qt::AlignLeft | Qt::AlignTop, false, false});
    Label3->setAccessibleName(u"Hint"_s);
}

QString d4::captionAtLoad() const
{
    if (app().CurrentExercise == 5)
        return app().MsgTitle + u": 2."_s;
    return windowTitle(); // the single space of the design
}

void d4::loadOwnSteps()
{
    if (app().CurrentExercise == 5)
        Label2->setText(u"2. Put in the missing word or suffix."_s);
    (void)m_state;
}

std::optional<Destination> d4::gridDestination(int gridIndex) const
{
    switch (gridIndex) {
    case 0:
        return Destination::Exercise1a;
    case 1:
        return Destination::Exercise1b;
    case 2:
        return Destination::Exercise1c;
    case 3:
        return Destination::Exercise1ac;
    case 6:
        return Destination::Exercise4;
    default:
        // "&2" switches in place; the captionless buttons do nothing.
        return std::nullopt;
    }
}

} // namespace zumpo
