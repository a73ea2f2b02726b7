#include "ui/message_service.h"

#include "core/marked_answer.h"
#include "ui/modal_boxes.h"
#include "ui/window_handover.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace zumpo
{

namespace
{

MessageService *g_service = nullptr;

// A message box that leaves the screen between two pictures of its own (window_handover.h):
// closed by OK, it hides a moment later on Wayland, and only then does it return.
class MessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    void setVisible(bool visible) override
    {
        if (visible || !isVisible()) {
            QMessageBox::setVisible(visible);
            return;
        }
        const QPointer<MessageBox> box(this);
        leaveScreen(this, [box] {
            if (box)
                box->QMessageBox::setVisible(false);
        });
    }
};

QtMessageService &qtService()
{
    static QtMessageService service;
    return service;
}

} // namespace

MessageService &messages()
{
    return g_service ? *g_service : qtService();
}

void setMessageService(MessageService *service)
{
    g_service = service;
}

QString informativeLabelText(const QString &informativeText, const MarkedAnswer &markedAnswer)
{
    if (markedAnswer.isEmpty())
        return informativeText;
    // Rich text from its first tag on, so that the label never takes the answer for markup.
    QString html = QStringLiteral("<p>");
    html += informativeText.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    html += QStringLiteral("</p><p>") + markedAnswerHtml(markedAnswer) + QStringLiteral("</p>");
    return html;
}

bool QtMessageService::showMessage(QWidget *parent, const QString &title, const QString &text,
    MessageIcon icon, const QString &informativeText, const MarkedAnswer &markedAnswer)
{
    QMessageBox::Icon qtIcon = QMessageBox::Information;
    if (icon == MessageIcon::Exclamation)
        qtIcon = QMessageBox::Warning;
    else if (icon == MessageIcon::Critical)
        qtIcon = QMessageBox::Critical;
    const QPointer<QWidget> owner(parent);
    // On the heap and watched: should its window go after all, the box goes with it, once.
    const QPointer<QMessageBox> box = new MessageBox(qtIcon, title, text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("messageBox"));
    const QString informative = informativeLabelText(informativeText, markedAnswer);
    if (!informative.isEmpty())
        box->setInformativeText(informative);
    {
        const ModalBoxes::OpenBox open(parent);
        box->exec();
    }
    delete box.data();
    return !parent || owner;
}

Reply QtMessageService::askQuestion(
    QWidget *parent, const QString &title, const QString &text, const QString &informativeText)
{
    const QPointer<QWidget> owner(parent);
    const QPointer<QMessageBox> box = new MessageBox(
        QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(QStringLiteral("questionBox"));
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    if (!informativeText.isEmpty())
        box->setInformativeText(informativeText);
    int answer = QMessageBox::No;
    {
        const ModalBoxes::OpenBox open(parent);
        answer = box->exec();
    }
    delete box.data();
    if (parent && !owner)
        return Reply::WindowGone;
    return answer == QMessageBox::Yes ? Reply::Yes : Reply::No;
}

void QtMessageService::beep()
{
    QApplication::beep();
}

} // namespace zumpo
