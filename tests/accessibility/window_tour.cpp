#include "window_tour.h"

#include "window_helpers.h"

#include "app/about_window.h"
#include "app/main_menu.h"
#include "app/navigation.h"
#include "app/progress_window.h"
#include "app/session.h"
#include "core/app_values.h"
#include "learner_record_double.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace zumpo::testing
{

namespace
{

// A part of a compound widget (a scroll bar, a viewport, the menu bar's overflow button).
bool isInnerPart(const QWidget *widget, const QWidget *window)
{
    if (widget->objectName().startsWith(u"qt_"))
        return true;
    for (const QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QMenuBar *>(p))
            return true;
    }
    return false;
}

// What My progress shows on its stop: a record of two days and two rules, one item missed.
std::unique_ptr<test::LearnerRecordDouble> g_record;

void installRecordWithFigures()
{
    g_record = std::make_unique<test::LearnerRecordDouble>();
    const QDate first(2024, 3, 4);
    ProgressFigures figures;
    figures.days = {first, first.addDays(1)};
    figures.figures = {{u"harmony"_s, first, 12, 9}, {u"harmony"_s, first.addDays(1), 10, 9},
        {u"linking-vowel"_s, first.addDays(1), 4, 2}};
    figures.mostMissed = {{u"pohár"_s, 2, 3, QDateTime(first.addDays(1), QTime(18, 5))}};
    g_record->figures = figures;
}

} // namespace

bool neverShown(const QWidget *control)
{
    // The drill window's spare box, and the pictures that only lend their image to another:
    // the person pictures of the drill, the animation frames of the about window.
    static const QSet<QString> drill{u"Text2"_s, u"Image1"_s, u"Image2"_s, u"Image3"_s};
    static const QSet<QString> about{u"Image3"_s, u"Image4"_s, u"Image5"_s};
    const QString window = control->window()->objectName();
    return (window == u"d1" && drill.contains(control->objectName()))
        || (window == u"sobre" && about.contains(control->objectName()));
}

void leaveNoWindow()
{
    removeAllWindows();
    g_record.reset();
    resetAppValues();
    resetSession();
}

QStringList tourStops()
{
    return {u"splash"_s, u"about"_s, u"menu"_s, u"progress"_s, u"d1 1a"_s, u"d1 1b"_s, u"d1 1a-c"_s,
        u"d4"_s, u"d4 code 7"_s, u"d5"_s};
}

QWidget *openStop(const QString &stop)
{
    leaveNoWindow();

    QWidget *window = nullptr;
    if (stop == u"splash") {
        window = AboutWindow::showWindow();
    } else if (stop == u"about") {
        // As after the splash: the menu's Help, About...
        app().aboutShownOnce = 1;
        auto *menu = qobject_cast<MainMenu *>(showMainMenu());
        menu->showAbout();
        window = AboutWindow::instance();
    } else if (stop == u"menu") {
        window = showMainMenu();
    } else if (stop == u"progress") {
        // My progress from the menu's Progress menu, with figures to show. Export asks for no
        // file: the tour presses its buttons.
        installRecordWithFigures();
        auto *progress = ProgressWindow::showWindow(showMainMenu());
        progress->chooseCsvFile = [](QWidget *) { return QString(); };
        window = progress;
    } else {
        static const QHash<QString, Destination> destinations{
            {u"d1 1a"_s, Destination::Exercise1a},
            {u"d1 1b"_s, Destination::Exercise1b},
            {u"d1 1a-c"_s, Destination::Exercise1ac},
            {u"d4"_s, Destination::Exercise2},
            {u"d4 code 7"_s, Destination::Exercise3},
            {u"d5"_s, Destination::Exercise4},
        };
        Q_ASSERT(destinations.contains(stop));
        window = goToExercise(destinations.value(stop), showMainMenu());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!window) {
        qWarning("no window for %s", qPrintable(stop));
        return nullptr;
    }
    if (!activateAndWait(window)) {
        qWarning("window of %s did not become active", qPrintable(stop));
        return nullptr;
    }
    return window;
}

QWidgetList reachableControls(QWidget *window)
{
    QWidgetList controls;
    const QWidgetList all = window->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if (widget->isWindow() || isInnerPart(widget, window) || neverShown(widget))
            continue;
        const bool focusable = (widget->focusPolicy() & Qt::TabFocus) != 0;
        const bool clickable = qobject_cast<QAbstractButton *>(widget) != nullptr;
        if (focusable || clickable)
            controls.append(widget);
    }
    return controls;
}

QPoint placeInWindow(const QWidget *control)
{
    return control->mapTo(control->window(), QPoint(0, 0));
}

QString spokenName(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace zumpo::testing
