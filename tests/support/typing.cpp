/*
 * Feeds single characters to a widget as key events, and finds windows by object name among the
 * application's top-level ones.
 */
#include "typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace zumpo::testing
{

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // QTest takes 0x20 to 0x7E. Other characters get hand-made events: ő (0x151) is sent with
        // the key code of Ő (0x150) and ő as its text.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

QWidgetList openWindows(const QString &name)
{
    QWidgetList found;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *w : all) {
        if (w->isVisible() && w->objectName() == name)
            found.append(w);
    }
    return found;
}

QWidget *openWindow(const QString &name)
{
    const QWidgetList found = openWindows(name);
    // Two windows of the same name also give null, so a duplicate is not mistaken for the one
    // expected.
    return found.size() == 1 ? found.first() : nullptr;
}

} // namespace zumpo::testing
