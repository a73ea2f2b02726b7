#pragma once

// Message boxes and the beep go through one small service, so that the program shows real
// modal boxes while tests install a recorder of every box (title, text, icon) and every beep,
// in order, that goes on at once as if OK had been pressed.
//
// A box's event loop can run work that closes windows (see modal_boxes.h); showMessage()
// says whether the window it was shown over is still there, and a handler that gets false
// stops at once, without touching its window.

#include "core/judgement.h"

#include <QString>

class QWidget;

namespace zumpo
{

enum class MessageIcon { Information, Exclamation, Critical };

// What the learner answered to a question; WindowGone: the window it was asked over went
// while the box was open, and the handler stops.
enum class Reply { Yes, No, WindowGone };

class MessageService
{
public:
    virtual ~MessageService() = default;
    // A modal box with a single OK button; returns when it is closed: true when parent still
    // exists then (or none was given). The informative text, when there is one, stands under
    // the main text and is read with it, one line to each of its lines; under it the marked
    // answer, when there is one, with its marked letters underlined and in words.
    [[nodiscard]] virtual bool showMessage(QWidget *parent, const QString &title,
        const QString &text, MessageIcon icon, const QString &informativeText,
        const MarkedAnswer &markedAnswer)
        = 0;
    [[nodiscard]] bool showMessage(QWidget *parent, const QString &title, const QString &text,
        MessageIcon icon, const QString &informativeText)
    {
        return showMessage(parent, title, text, icon, informativeText, MarkedAnswer{});
    }
    [[nodiscard]] bool showMessage(
        QWidget *parent, const QString &title, const QString &text, MessageIcon icon)
    {
        return showMessage(parent, title, text, icon, QString(), MarkedAnswer{});
    }
    // A modal box with the question icon and the buttons Yes and No, No the default, so that
    // Enter or Escape never does what cannot be undone.
    [[nodiscard]] virtual Reply askQuestion(
        QWidget *parent, const QString &title, const QString &text, const QString &informativeText)
        = 0;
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
        const QString &informativeText, const MarkedAnswer &markedAnswer) override;
    Reply askQuestion(QWidget *parent, const QString &title, const QString &text,
        const QString &informativeText) override;
    void beep() override;
};

// The informative text of a box as its label shows it: plain text as it is, or, with a marked
// answer, rich text in which every typed character is escaped.
QString informativeLabelText(const QString &informativeText, const MarkedAnswer &markedAnswer);

} // namespace zumpo
