#pragma once

// Opens each window of the program as a learner meets it, for the accessibility and layout
// tests: the splash, the About window, the main menu and the three exercise windows.

#include <QString>
#include <QStringList>
#include <QWidgetList>

class QWidget;

namespace zumpo::testing
{

// No window left and fresh values, as at program start.
void leaveNoWindow();

// "splash", "about", "menu", "d1 1a", "d1 1b", "d1 1a-c", "d4", "d4 code 7", "d5".
QStringList tourStops();

// Fresh values and no window, then the window of that stop, shown and active. Returns null
// (with a test failure) if it did not come up.
QWidget *openStop(const QString &stop);

// Every control of the window a learner can reach with the keyboard or the mouse, in some
// state of the window: buttons, boxes and clickable pictures, hidden ones included, but not
// the inner parts of Qt's compound widgets nor controls the window never shows.
QWidgetList reachableControls(QWidget *window);

// A control the window keeps hidden for good (it has no role the learner sees).
bool neverShown(const QWidget *control);

// Where a control reads in its window: its top-left corner in window coordinates.
QPoint placeInWindow(const QWidget *control);

// The name a screen reader announces for a control.
QString spokenName(QWidget *control);

} // namespace zumpo::testing
