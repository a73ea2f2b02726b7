// Each window opened and closed a thousand times, with a little use in between, leaves
// nothing behind: no window, no object. Under the sanitizer build LeakSanitizer also checks
// the memory at the end of the run.

#include "app/about_window.h"
#include "app/main_menu.h"
#include "app/navigation.h"
#include "app/session.h"
#include "core/app_values.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "message_recorder.h"
#include "typing.h"
#include "ui/message_service.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

Q_DECLARE_METATYPE(zumpo::Destination)

namespace
{

constexpr int Cycles = 1000;

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every object that lives in a window or hangs from the application.
int liveObjects()
{
    int count = int(qApp->findChildren<QObject *>().size());
    const QWidgetList all = QApplication::topLevelWidgets();
    for (const QWidget *w : all)
        count += 1 + int(w->findChildren<QObject *>().size());
    return count;
}

} // namespace

class TestOpenClose : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void exerciseWindow_data();
    void exerciseWindow();
    void mainMenuAndAbout();

private:
    // Runs the cycle a few times to let caches fill, then a thousand times, and compares.
    void expectNothingLeft(const std::function<void()> &cycle);

    MessageRecorder m_recorder;
};

void TestOpenClose::initTestCase()
{
    resetAppValues();
    resetSession();
    // The background stays throughout, as it does behind every window of the program.
    showMainMenu()->close();
    settle();
}

void TestOpenClose::cleanupTestCase()
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *w : all)
        w->close();
    settle();
}

void TestOpenClose::expectNothingLeft(const std::function<void()> &cycle)
{
    for (int i = 0; i < 5; ++i)
        cycle();
    const int windows = int(QApplication::topLevelWidgets().size());
    const int objects = liveObjects();
    for (int i = 0; i < Cycles; ++i) {
        cycle();
        m_recorder.clear();
    }
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
    QCOMPARE(liveObjects(), objects);
}

void TestOpenClose::exerciseWindow_data()
{
    QTest::addColumn<Destination>("destination");
    QTest::newRow("d1, 1a") << Destination::Exercise1a;
    QTest::newRow("d4, 2") << Destination::Exercise2;
    QTest::newRow("d5, 4") << Destination::Exercise4;
}

void TestOpenClose::exerciseWindow()
{
    QFETCH(Destination, destination);
    expectNothingLeft([destination] {
        QPointer<QWidget> window = goToExercise(destination, nullptr);
        QVERIFY(window);
        settle();
        // A little use: Start, a wrong answer, the legend, On Top off.
        auto *start = window->findChild<QPushButton *>(u"Command1"_s);
        QVERIFY(start);
        QTest::mouseClick(start, Qt::LeftButton);
        if (QWidget *box = QApplication::focusWidget()) {
            testing::typeText(box, u"x;"_s);
            QTest::keyClick(box, Qt::Key_Return);
        }
        auto *frame = qobject_cast<ExerciseWindow *>(window.data());
        QVERIFY(frame);
        QTest::mouseClick(frame->charButton(), Qt::LeftButton);
        frame->onTopAction->trigger();
        settle();
        window->close();
        settle();
        QVERIFY(!window);
    });
}

void TestOpenClose::mainMenuAndAbout()
{
    expectNothingLeft([] {
        QPointer<QWidget> menu = showMainMenu();
        settle();
        auto *asMenu = qobject_cast<MainMenu *>(menu.data());
        QVERIFY(asMenu);
        asMenu->aboutAction->trigger();
        QPointer<AboutWindow> about = AboutWindow::instance();
        QVERIFY(about);
        about->showInformation();
        QTest::mouseClick(about->okButton, Qt::LeftButton);
        settle();
        QVERIFY(!about);
        menu->close();
        settle();
        QVERIFY(!menu);
    });
}

QTEST_MAIN(TestOpenClose)
#include "tst_open_close.moc"
