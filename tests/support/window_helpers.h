#pragma once

// Fresh start for the window tests: no window left from the test before, fresh values.

#include "app/app_values.h"
#include "app/session.h"
#include "typing.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace zumpo::testing
{

// Removes every top-level window at once: the splash refuses close(), so they are deleted.
inline void removeAllWindows()
{
    // Deleting one window may take others with it: hold each by a guarded pointer.
    QList<QPointer<QWidget>> windows;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *window : all)
        windows.append(window);
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        if (window && !window->parentWidget())
            delete window.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void freshStart()
{
    removeAllWindows();
    resetAppValues();
    resetSession();
}

// Runs the deletions that closing windows asked for.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename Window>
Window *theWindow(const QString &name)
{
    return qobject_cast<Window *>(openWindow(name));
}

} // namespace zumpo::testing
