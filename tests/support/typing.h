#pragma once

// Typing into real widgets as a learner does, Hungarian letters included (QTest's own
// keyClicks handles only ASCII).

#include <QString>
#include <QWidgetList>

class QWidget;

namespace zumpo::testing
{

// One key press and release per character, with the character as the event's text.
void typeText(QWidget *widget, const QString &text);

// The visible top-level windows with the given objectName ("alap", "d1", ...).
QWidgetList openWindows(const QString &name);
// The one visible top-level window of that name, or null.
QWidget *openWindow(const QString &name);

} // namespace zumpo::testing
