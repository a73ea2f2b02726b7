#pragma once

// Message boxes and the beep go through one small service, so that the program shows real
// modal boxes while tests record every box (title, text, icon) and every beep, in order,
// and go on at once as if OK had been pressed.
//
// A box's event loop can run work that closes windows (see modal_boxes.h); showMessage()
// says whether the window it was shown over is still there, and a handler that gets false
// stops at once, without touching its window.

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace zumpo
{

enum class MessageIcon { Information, Exclamation, Critical };

class MessageService
{
public:
    virtual ~MessageService() = default;
    // A modal box with a single OK button; returns when it is closed: true when parent still
    // exists then (or none was given). The informative text, when there is one, stands under
    // the main text and is read with it.
    [[nodiscard]] virtual bool showMessage(QWidget *parent, const QString &title,
        const QString &text, MessageIcon icon, const QString &informativeText)
        = 0;
    [[nodiscard]] bool showMessage(
        QWidget *parent, const QString &title, const QString &text, MessageIcon icon)
    {
        return showMessage(parent, title, text, icon, QString());
    }
    virtual void beep() = 0;
};

// The service in use; the Qt one unless a test installed another.
MessageService &messages();
// Installs a service (not owned); nullptr returns to the Qt one.
void setMessageService(MessageService *service);

class QtMessageService : public MessageService
{
public:
    using MessageService::showMessage;
    bool showMessage(QWidget *parent, const QString &title, const QString &text, MessageIcon icon,
        const QString &informativeText) override;
    void beep() override;
};

// Records messages and beeps instead of showing them. Installs itself while it lives. While
// onMessage runs the box counts as open, as the real one would be.
class MessageRecorder : public MessageService
{
public:
    struct Entry {
        enum class Kind { Message, Beep };
        Kind kind = Kind::Message;
        QString title;
        QString text;
        MessageIcon icon = MessageIcon::Information;
        QString informativeText;
    };

    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    using MessageService::showMessage;
    bool showMessage(QWidget *parent, const QString &title, const QString &text, MessageIcon icon,
        const QString &informativeText) override;
    void beep() override;

    QList<Entry> entries;
    // Called for every message while the box would be open, e.g. to look at the windows.
    std::function<void(const Entry &)> onMessage;

    void clear() { entries.clear(); }
    QList<Entry> messagesOnly() const;
    int beepCount() const;
    // The last message shown; an empty entry when there is none.
    Entry lastMessage() const;
};

} // namespace zumpo
