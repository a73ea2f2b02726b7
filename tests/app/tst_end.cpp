// End on the main menu ends the program at once, whichever windows are open.

#include "app/about_window.h"
#include "app/background_window.h"
#include "app/main_menu.h"
#include "app/navigation.h"
#include "core/app_values.h"
#include "window_helpers.h"

#include <QAction>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

class TestEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endClosesEverythingAtOnce()
    {
        freshStart();
        AboutWindow::showWindow()->endSplash();
        settle();
        auto *menu = theWindow<MainMenu>(u"alap"_s);
        QVERIFY(menu);
        menu->aboutAction->trigger();
        QVERIFY(openWindow(u"sobre"_s));
        // Would the About window's close handling run, it would set the flag again.
        app().aboutShownOnce = 0;

        QEventLoop loop;
        QTimer::singleShot(
            0, menu->endButton, [menu] { QTest::mouseClick(menu->endButton, Qt::LeftButton); });
        // A guard, in case End did not end the loop.
        QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
        // The program's event loop ends with status 0.
        QCOMPARE(loop.exec(), 0);

        settle();
        QVERIFY(!BackgroundWindow::instance());
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        QCOMPARE(app().aboutShownOnce, 0);
    }
};

QTEST_MAIN(TestEnd)
#include "tst_end.moc"
