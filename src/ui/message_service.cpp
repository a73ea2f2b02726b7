#include "ui/message_service.h"

#include "ui/modal_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace zumpo
{

namespace
{

MessageService *g_service = nullptr;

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

bool QtMessageService::showMessage(QWidget *parent, const QString &title, const QString &text,
    MessageIcon icon, const QString &informativeText)
{
    QMessageBox::Icon qtIcon = QMessageBox::Information;
    if (icon == MessageIcon::Exclamation)
        qtIcon = QMessageBox::Warning;
    else if (icon == MessageIcon::Critical)
        qtIcon = QMessageBox::Critical;
    const QPointer<QWidget> owner(parent);
    // On the heap and watched: should its window go after all, the box goes with it, once.
    const QPointer<QMessageBox> box = new QMessageBox(qtIcon, title, text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("messageBox"));
    if (!informativeText.isEmpty())
        box->setInformativeText(informativeText);
    {
        const ModalBoxes::OpenBox open(parent);
        box->exec();
    }
    delete box.data();
    return !parent || owner;
}

void QtMessageService::beep()
{
    QApplication::beep();
}

MessageRecorder::MessageRecorder()
{
    setMessageService(this);
}

MessageRecorder::~MessageRecorder()
{
    if (&messages() == this)
        setMessageService(nullptr);
}

bool MessageRecorder::showMessage(QWidget *parent, const QString &title, const QString &text,
    MessageIcon icon, const QString &informativeText)
{
    entries.append(Entry{Entry::Kind::Message, title, text, icon, informativeText});
    if (onMessage) {
        const ModalBoxes::OpenBox open(parent);
        onMessage(entries.constLast());
    }
    return true;
}

void MessageRecorder::beep()
{
    entries.append(Entry{Entry::Kind::Beep, {}, {}, MessageIcon::Information, {}});
}

QList<MessageRecorder::Entry> MessageRecorder::messagesOnly() const
{
    QList<Entry> result;
    for (const Entry &e : entries) {
        if (e.kind == Entry::Kind::Message)
            result.append(e);
    }
    return result;
}

int MessageRecorder::beepCount() const
{
    int n = 0;
    for (const Entry &e : entries)
        n += e.kind == Entry::Kind::Beep ? 1 : 0;
    return n;
}

MessageRecorder::Entry MessageRecorder::lastMessage() const
{
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->kind == Entry::Kind::Message)
            return *it;
    }
    return {};
}

} // namespace zumpo
