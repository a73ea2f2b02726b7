// Where windows go and whether one stays on top: on X11 (and headless) the program decides,
// on Wayland the desktop does. On Top in the exercise windows: tst_exercise_window.

#include "ui/window_placement.h"
#include "window_helpers.h"

#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

namespace
{

QWidget *newWindow(const QSize &size)
{
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(size);
    return window;
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshStart(); }
    void cleanup() { removeAllWindows(); }

    void centring_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(200, 120);
        QTest::newRow("wider than high") << QSize(600, 300);
    }

    void centring()
    {
        QFETCH(QSize, size);
        QWidget *window = newWindow(size);
        centreOnScreen(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPoint before = window->pos();
        centreOnScreen(window);
        QCOMPARE(window->size(), size);
        if (onWayland()) {
            // Wayland: the desktop places the window. The program neither moves it nor
            // records a place it was not given.
            QCOMPARE(window->pos(), before);
        } else {
            // The whole window, its frame counted, stands in the middle of the screen.
            const QPoint middle = window->screen()->geometry().center();
            const QPoint centre = window->frameGeometry().center();
            QVERIFY(qAbs(centre.x() - middle.x()) <= 1);
            QVERIFY(qAbs(centre.y() - middle.y()) <= 1);
        }
    }

    void windowPlacedOverAnotherOutlivesIt()
    {
        // As About over the menu: the menu closes when an exercise opens, About stays. Qt on
        // Wayland closes the windows placed over one that goes, unless they are moved first.
        QPointer<QWidget> parent = newWindow(QSize(400, 300));
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent));
        QPointer<QWidget> over = newWindow(QSize(200, 100));
        placeOver(over, parent);
        over->show();
        QVERIFY(QTest::qWaitForWindowExposed(over));

        movePlacedWindows(parent, nullptr);
        // The test's windows leave the screen as the program's do.
        leaveScreen(parent, [parent] {
            if (parent)
                parent->close();
        });
        settle();
        QVERIFY(!parent);
        // What the platform does once the parent has gone.
        QCoreApplication::processEvents();
        QVERIFY(over && over->isVisible());
        // Still drawn after its parent has gone, and shown again.
        leaveScreen(over, [over] {
            if (over)
                over->hide();
        });
        settle();
        QVERIFY(!over->isVisible());
        over->show();
        QVERIFY(QTest::qWaitForWindowExposed(over));
    }

    void topmostKeepsTheWindow()
    {
        QWidget *window = newWindow(QSize(300, 200));
        centreOnScreen(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect place = window->geometry();
        const WId surface = window->winId();

        makeTopmost(window);
        QVERIFY(window->isVisible());
        if (onWayland()) {
            // Wayland: the desktop alone keeps windows above others. Nothing is claimed,
            // and the surface is not re-created (a new one would land elsewhere).
            QVERIFY(!isTopmost(window));
            QCOMPARE(window->winId(), surface);
        } else {
            // Mapped anew: on a desktop back on screen a moment later, where it was.
            QVERIFY(isTopmost(window));
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTRY_COMPARE(window->geometry(), place);
        }
        releaseTopmost(window);
        QVERIFY(!isTopmost(window));
        QVERIFY(window->isVisible());
        if (onWayland()) {
            QCOMPARE(window->winId(), surface);
        } else {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTRY_COMPARE(window->geometry(), place);
        }
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
