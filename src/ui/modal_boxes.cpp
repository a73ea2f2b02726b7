/*
 * Keeps one process-wide list of open boxes and one queue of work that waits for that list to
 * empty. An OpenBox enters its box when constructed and removes it when destroyed. That removal
 * and each new piece of work call postRun(), which queues a single runWaiting() on the
 * application's event loop. A refused close goes through the same queue.
 */
#include "ui/modal_boxes.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace zumpo::ModalBoxes
{

namespace
{

struct Box {
    int id = 0;
    QPointer<QWidget> window;
};

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> action;
};

struct Registry {
    QList<Box> open;
    QList<Waiting> waiting;
    // Windows whose refused close waits in the list above.
    QList<QPointer<QWidget>> closesWaiting;
    int lastId = 0;
    bool runPosted = false;
};

Registry &registry()
{
    static Registry r;
    return r;
}

void runWaiting()
{
    Registry &r = registry();
    r.runPosted = false;
    // An action may open a box of its own: the rest wait until that one has closed too.
    while (r.open.isEmpty() && !r.waiting.isEmpty()) {
        // Taken off the list before it runs, so an action that adds work or opens a box finds the
        // queue consistent and cannot be run twice.
        const Waiting next = r.waiting.takeFirst();
        if (next.context)
            next.action();
    }
}

void postRun()
{
    Registry &r = registry();
    QCoreApplication *application = QCoreApplication::instance();
    if (r.runPosted || r.waiting.isEmpty() || !r.open.isEmpty() || !application)
        return;
    r.runPosted = true;
    QMetaObject::invokeMethod(
        application, [] { runWaiting(); }, Qt::QueuedConnection);
}

} // namespace

bool anyOpen()
{
    return !registry().open.isEmpty();
}

bool isOpenOver(const QWidget *window)
{
    if (!window)
        return false;
    const QList<Box> &open = registry().open;
    return std::any_of(
        open.cbegin(), open.cend(), [window](const Box &box) { return box.window == window; });
}

void runWhenClear(QObject *context, std::function<void()> action)
{
    registry().waiting.append(Waiting{context, std::move(action)});
    postRun();
}

bool refuseCloseWhileOpen(QWidget *window, QCloseEvent *event)
{
    if (!isOpenOver(window))
        return false;
    event->ignore();
    QList<QPointer<QWidget>> &closing = registry().closesWaiting;
    closing.removeAll(nullptr);
    if (!closing.contains(window)) {
        closing.append(window);
        // The window is also the context, so the raw pointer is used while the window still
        // exists. The entry goes before close(), so that a close refused again can be queued
        // again.
        runWhenClear(window, [window] {
            registry().closesWaiting.removeAll(window);
            window->close();
        });
    }
    return true;
}

OpenBox::OpenBox(QWidget *over)
{
    Registry &r = registry();
    m_id = ++r.lastId;
    r.open.append(Box{m_id, over ? over->window() : nullptr});
}

OpenBox::~OpenBox()
{
    Registry &r = registry();
    // Found by id, since several boxes may be open over the same window.
    r.open.removeIf([this](const Box &box) { return box.id == m_id; });
    postRun();
}

} // namespace zumpo::ModalBoxes
