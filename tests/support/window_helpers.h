#pragma once

// Fresh start for the window tests: no window left from the test before, fresh values.

#include "app/navigation.h"
#include "app/session.h"
#include "core/app_values.h"
#include "typing.h"
#include "ui/exercise_window.h"
#include "ui/window_handover.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace zumpo::testing
{

// Removes every top-level window: the splash refuses close(), so they are deleted. Each shown
// window first leaves the screen as the program's windows do, between two of its pictures: a
// window deleted on screen may abort Qt's Wayland platform (window_handover.h).
inline void removeAllWindows()
{
    // Deleting one window may take others with it: hold each by a guarded pointer.
    QList<QPointer<QWidget>> windows;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *window : all)
        windows.append(window);
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        if (window && window->isVisible()) {
            leaveScreen(window, [window] {
                if (window)
                    window->hide();
            });
        }
    }
    if (pendingHandOvers() > 0)
        static_cast<void>(QTest::qWaitFor([] { return pendingHandOvers() == 0; }, 10'000));
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        if (window && !window->parentWidget())
            delete window.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The tests' own view of the platform: on Wayland the desktop, not the program, places the
// windows and keeps one above the others, so some expectations differ there.
inline bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

inline void freshStart()
{
    removeAllWindows();
    resetAppValues();
    resetSession();
}

// Lets every window that was opened come on screen, so that the window it replaces has
// closed (at once headless, a moment later on a desktop), then runs the deletions that
// closing windows asked for.
inline void settle()
{
    if (pendingHandOvers() > 0)
        static_cast<void>(QTest::qWaitFor([] { return pendingHandOvers() == 0; }, 10'000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Makes a shown window the active one and waits until it is; false when it does not become
// active in time.
inline bool activateAndWait(QWidget *window)
{
    if (!window)
        return false;
    window->activateWindow();
    const bool active = QTest::qWaitForWindowActive(window);
    settle();
    return active;
}

// Opens the window of a destination as navigation does, from source (null: from nowhere,
// nothing to close), and waits until it is active. Null when it did not become active.
template <typename Window>
Window *openExercise(Destination destination, QWidget *source = nullptr)
{
    auto *window = qobject_cast<Window *>(goToExercise(destination, source));
    return activateAndWait(window) ? window : nullptr;
}

// The frame of a small test window with the drill's places and one-gap help.
inline ExerciseWindow::FrameDesign testFrameDesign(const QString &name)
{
    ExerciseWindow::FrameDesign d;
    d.name = name;
    d.clientWidth = 9210;
    d.clientHeight = 5880;
    d.background = Qt::darkCyan;
    d.gridLabel = {4680, 120, 2055, 375};
    d.gridNames
        = {QStringLiteral("g0"), QStringLiteral("g1"), QStringLiteral("g2"), QStringLiteral("g3"),
            QStringLiteral("g4"), QStringLiteral("g5"), QStringLiteral("g6"), QStringLiteral("g7")};
    d.gridLefts = {6600, 7200, 7800, 8400};
    d.gridFourthWidth = 855;
    d.exit = {2160, 0, 1095, 495};
    d.helpName = QStringLiteral("help");
    d.help = {3240, 0, 1095, 495};
    d.charName = QStringLiteral("char");
    d.charButton = {120, 5280, 735, 495};
    d.legendName = QStringLiteral("legend");
    d.legend = {840, 5400, 8295, 375};
    d.legendText = Qt::black;
    d.legendBackground = Qt::white;
    d.legendFamily = QStringLiteral("MS Sans Serif");
    d.helpText = ExerciseWindow::HelpOneGap;
    return d;
}

template <typename Window>
Window *theWindow(const QString &name)
{
    return qobject_cast<Window *>(openWindow(name));
}

} // namespace zumpo::testing
