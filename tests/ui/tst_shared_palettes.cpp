// Every opening of a window paints with the same palettes as the one before, so that the
// style's pixmap cache finds what it painted then; the colours stay as designed, follow the
// colours a window sets later, and follow the desktop's.

#include "app/about_window.h"
#include "app/main_menu.h"
#include "app/navigation.h"
#include "app/session.h"
#include "core/app_values.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "message_recorder.h"
#include "ui/controls.h"
#include "ui/message_service.h"
#include "ui/shared_palettes.h"
#include "window_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

namespace
{

// The window and every widget in it, each after its parent.
QList<QWidget *> widgetsOf(QWidget *window)
{
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    return widgets;
}

QString describe(const QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
}

// Each widget of the window with the identity of its palette, which names it in the
// style's cache.
QStringList paletteIdentities(QWidget *window)
{
    QStringList identities;
    const QList<QWidget *> widgets = widgetsOf(window);
    for (const QWidget *widget : widgets)
        identities.append(describe(widget) + u' ' + QString::number(widget->palette().cacheKey()));
    return identities;
}

// The widget holds the long-lived palette of its colours.
bool holdsSharedPalette(const QWidget *widget)
{
    return widget->palette().isCopyOf(sharedPalette(widget->palette()));
}

QWidget *openAndSettle(const std::function<QWidget *()> &open)
{
    QWidget *window = open();
    QCoreApplication::processEvents();
    return window;
}

void closeAndSettle(QWidget *window)
{
    window->close();
    settle();
}

const QColor Teal(0, 128, 128);
const QColor LightGreen(192, 255, 192);

} // namespace

class TestSharedPalettes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshStart(); }
    void cleanup() { removeAllWindows(); }
    void sameIdentityAtEveryOpening_data();
    void sameIdentityAtEveryOpening();
    void coloursStayAsDesigned_data();
    void coloursStayAsDesigned();
    void laterColoursReachSharedWidgets();
    void desktopColoursReachSharedWindows();

private:
    MessageRecorder m_recorder;
};

void TestSharedPalettes::sameIdentityAtEveryOpening_data()
{
    QTest::addColumn<std::function<QWidget *()>>("open");
    QTest::newRow("main menu") << std::function<QWidget *()>([] { return showMainMenu(); });
    QTest::newRow("about window") << std::function<QWidget *()>([] {
        app().aboutShownOnce = 1;
        AboutWindow *about = AboutWindow::showWindow();
        about->presentAbout();
        return about;
    });
    const auto exercise = [](Destination destination) {
        return std::function<QWidget *()>(
            [destination] { return goToExercise(destination, nullptr); });
    };
    QTest::newRow("exercise 1a") << exercise(Destination::Exercise1a);
    QTest::newRow("exercise 1a-c, picture shown") << exercise(Destination::Exercise1ac);
    QTest::newRow("exercise 2") << exercise(Destination::Exercise2);
    QTest::newRow("exercise 4") << exercise(Destination::Exercise4);
}

void TestSharedPalettes::sameIdentityAtEveryOpening()
{
    QFETCH(std::function<QWidget *()>, open);
    QWidget *first = openAndSettle(open);
    const QStringList atFirstOpening = paletteIdentities(first);
    closeAndSettle(first);
    QWidget *second = openAndSettle(open);
    QCOMPARE(paletteIdentities(second), atFirstOpening);
    closeAndSettle(second);
}

void TestSharedPalettes::coloursStayAsDesigned_data()
{
    QTest::addColumn<std::function<QWidget *()>>("create");
    QTest::newRow("main menu") << std::function<QWidget *()>([] { return new MainMenu; });
    QTest::newRow("exercise 1") << std::function<QWidget *()>(
        [] { return new DrillWindow(session().drill, Destination::Exercise1a); });
    QTest::newRow("exercise 2") << std::function<QWidget *()>(
        [] { return new MissingWordWindow(session().missingWord, Destination::Exercise2); });
    QTest::newRow("exercise 4") << std::function<QWidget *()>(
        [] { return new GapTextWindow(session().gapText, Destination::Exercise4); });
}

void TestSharedPalettes::coloursStayAsDesigned()
{
    QFETCH(std::function<QWidget *()>, create);
    std::unique_ptr<QWidget> window(create());
    const QList<QWidget *> widgets = widgetsOf(window.get());
    QList<QPalette> designed;
    for (const QWidget *widget : widgets)
        designed.append(widget->palette());

    sharePalettes(window.get());

    for (qsizetype i = 0; i < widgets.size(); ++i) {
        const QWidget *widget = widgets.at(i);
        QVERIFY2(widget->palette() == designed.at(i), qPrintable(describe(widget)));
        QVERIFY2(holdsSharedPalette(widget), qPrintable(describe(widget)));
    }
}

void TestSharedPalettes::laterColoursReachSharedWidgets()
{
    QWidget window;
    setColors(&window, Qt::black, Teal);
    auto *box = new QLineEdit(&window);
    setColors(box, Qt::black, Qt::white);
    auto *log = new QTextEdit(&window);
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *button = new QPushButton(u"&Next"_s, &window);
    sharePalettes(&window);
    const QPalette buttonBefore = button->palette();

    // A solved gap: blue text that stays blue while the box is disabled.
    setColors(box, Qt::blue, Qt::white);
    QPalette solved = designPalette(box);
    solved.setColor(QPalette::Disabled, QPalette::Text, Qt::blue);
    setDesignPalette(box, solved);
    QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::blue));
    QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::blue));
    QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(holdsSharedPalette(box));

    // The current gap: black on cyan, the disabled blue kept from before.
    setColors(box, Qt::black, Qt::cyan);
    QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::cyan));
    QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::blue));

    // The widgets inside a box take its new colours too.
    setColors(log, Qt::black, LightGreen);
    QCOMPARE(log->viewport()->palette().color(QPalette::Base), LightGreen);
    QCOMPARE(log->verticalScrollBar()->palette().color(QPalette::Base), LightGreen);
    QVERIFY(holdsSharedPalette(log->viewport()));
    QVERIFY(holdsSharedPalette(log->verticalScrollBar()));

    QVERIFY(button->palette().isCopyOf(buttonBefore));
}

void TestSharedPalettes::desktopColoursReachSharedWindows()
{
    const QPalette original = QApplication::palette();
    QWidget window;
    setColors(&window, Qt::black, Teal);
    auto *label = new QLabel(u"Go to exercise:"_s, &window);
    setColors(label, Qt::white, Teal);
    auto *button = new QPushButton(u"&Exit"_s, &window);
    sharePalettes(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QPalette desktop = original;
    desktop.setColor(QPalette::Button, Qt::darkRed);
    desktop.setColor(QPalette::ButtonText, Qt::yellow);
    desktop.setColor(QPalette::WindowText, Qt::darkGray);
    QApplication::setPalette(desktop);
    QTRY_COMPARE(button->palette().color(QPalette::Button), QColor(Qt::darkRed));

    // The window's own colours win over the desktop's; the rest follows the desktop.
    QCOMPARE(button->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
    QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(label->palette().color(QPalette::Window), Teal);
    QVERIFY(holdsSharedPalette(button));
    QVERIFY(holdsSharedPalette(label));

    QApplication::setPalette(original);
    QTRY_COMPARE(button->palette().color(QPalette::Button), original.color(QPalette::Button));
}

QTEST_MAIN(TestSharedPalettes)
#include "tst_shared_palettes.moc"
