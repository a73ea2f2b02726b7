#pragma once

// The tests' message service: it records every box and beep instead of showing them.

#include "ui/message_service.h"

#include <QList>
#include <QString>
#include <functional>

namespace zumpo
{

// Records messages, questions and beeps instead of showing them. Installs itself while it
// lives. While onMessage runs the box counts as open, as the real one would be. A question is
// answered with the first of replies, which it takes; with none left, No.
class MessageRecorder : public MessageService
{
public:
    struct Entry {
        enum class Kind { Message, Beep, Question };
        Kind kind = Kind::Message;
        QString title;
        QString text;
        MessageIcon icon = MessageIcon::Information;
        QString informativeText;
        MarkedAnswer markedAnswer;
    };

    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    using MessageService::showMessage;
    bool showMessage(QWidget *parent, const QString &title, const QString &text, MessageIcon icon,
        const QString &informativeText, const MarkedAnswer &markedAnswer) override;
    Reply askQuestion(QWidget *parent, const QString &title, const QString &text,
        const QString &informativeText) override;
    void beep() override;

    QList<Entry> entries;
    QList<Reply> replies;
    // Called for every message while the box would be open, e.g. to look at the windows.
    std::function<void(const Entry &)> onMessage;

    void clear() { entries.clear(); }
    QList<Entry> messagesOnly() const;
    QList<Entry> questionsOnly() const;
    int beepCount() const;
    // The last message shown; an empty entry when there is none.
    Entry lastMessage() const;
};

} // namespace zumpo
