#pragma once

// The modal message boxes open at this moment, and the work that waits for them.
//
// A box runs its own event loop, and delayed work comes due inside it: an access key's click
// about 100 ms after the key, timers, queued focus moves, close requests. Acting on them
// there would act behind the box, and could destroy the window the box belongs to while
// the handler that opened it still waits for it. Such work asks runWhenClear() to run it
// once every box has closed.

#include <QtGlobal>
#include <functional>

class QCloseEvent;
class QObject;
class QWidget;

namespace zumpo::ModalBoxes
{

// Some modal message box is open.
bool anyOpen();
// A box is open over the given window (its parent's window).
bool isOpenOver(const QWidget *window);

// Runs action from the event loop once no box is open: queued at once when none is open,
// else after the last one has closed, in the order asked. Dropped when context has been
// destroyed by then.
void runWhenClear(QObject *context, std::function<void()> action);

// For a window's close handling: while a box is open over the window, refuses the close and
// closes the window once every box has closed, so that the window outlives its box. True
// when it refused.
bool refuseCloseWhileOpen(QWidget *window, QCloseEvent *event);

// Marks a box open over a window for as long as it lives.
class OpenBox
{
public:
    explicit OpenBox(QWidget *over);
    ~OpenBox();
    Q_DISABLE_COPY_MOVE(OpenBox)

private:
    int m_id = 0;
};

} // namespace zumpo::ModalBoxes
