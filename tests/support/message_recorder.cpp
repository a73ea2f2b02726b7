/*
 * Turns each call to the message service into an entry of one shared list, so a test can check
 * both what was said and in which order. A test may put replies in the queue and set the callback
 * first, then run the program code and look at the list. The query methods copy or count entries
 * by kind and leave the list as it is.
 */
#include "message_recorder.h"

#include "ui/modal_boxes.h"

namespace zumpo
{

MessageRecorder::MessageRecorder()
{
    setMessageService(this);
}

MessageRecorder::~MessageRecorder()
{
    // Another service may have been installed since; it stays in place, because only the current
    // one is reset.
    if (&messages() == this)
        setMessageService(nullptr);
}

bool MessageRecorder::showMessage(QWidget *parent, const QString &title, const QString &text,
    MessageIcon icon, const QString &informativeText, const MarkedAnswer &markedAnswer)
{
    // Stored before the callback runs, so a callback that reads entries already finds this box
    // there.
    entries.append(Entry{Entry::Kind::Message, title, text, icon, informativeText, markedAnswer});
    if (onMessage) {
        const ModalBoxes::OpenBox open(parent);
        onMessage(entries.constLast());
    }
    return true;
}

Reply MessageRecorder::askQuestion(
    QWidget *parent, const QString &title, const QString &text, const QString &informativeText)
{
    entries.append(
        Entry{Entry::Kind::Question, title, text, MessageIcon::Information, informativeText, {}});
    if (onMessage) {
        const ModalBoxes::OpenBox open(parent);
        onMessage(entries.constLast());
    }
    // The reply is taken after the callback, so onMessage can still queue the answer to this very
    // question.
    return replies.isEmpty() ? Reply::No : replies.takeFirst();
}

void MessageRecorder::beep()
{
    entries.append(Entry{Entry::Kind::Beep, {}, {}, MessageIcon::Information, {}, {}});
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

QList<MessageRecorder::Entry> MessageRecorder::questionsOnly() const
{
    QList<Entry> result;
    for (const Entry &e : entries) {
        if (e.kind == Entry::Kind::Question)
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
    // Searching from the end skips beeps and questions that came after the last message.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->kind == Entry::Kind::Message)
            return *it;
    }
    return {};
}

} // namespace zumpo
