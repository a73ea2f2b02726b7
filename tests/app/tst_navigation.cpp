// Moving between the main menu and the exercise windows: every "Go to exercise" button, the
// buttons that do nothing, and Exit.

#include "app/main_menu.h"
#include "app/navigation.h"
#include "core/app_values.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "message_recorder.h"
#include "ui/message_service.h"
#include "window_helpers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

Q_DECLARE_METATYPE(zumpo::Destination)

namespace
{

const QString MenuTitle = u"  Zump\u00F3! --- 11. lecke"_s;

// The source window as the learner reaches it: through the menu.
QWidget *openSource(const QString &name)
{
    QWidget *menu = showMainMenu();
    if (name == u"alap")
        return menu;
    if (name == u"d1")
        return goToExercise(Destination::Exercise1a, menu);
    if (name == u"d4")
        return goToExercise(Destination::Exercise2, menu);
    return goToExercise(Destination::Exercise4, menu);
}

int openMainWindows()
{
    int open = 0;
    for (const QString &name : {u"alap"_s, u"d1"_s, u"d4"_s, u"d5"_s})
        open += int(openWindows(name).size());
    return open;
}

void clickButton(QWidget *window, const QString &name)
{
    auto *button = window->findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QVERIFY2(button->isEnabled(), qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

// What the opener sets on the arriving window, beyond the disabled grid button.
void checkAdjustments(QWidget *window, Destination destination)
{
    switch (destination) {
    case Destination::Exercise1a:
    case Destination::Exercise1b:
    case Destination::Exercise1c:
    case Destination::Exercise1ac: {
        auto *drill = qobject_cast<DrillWindow *>(window);
        QVERIFY(drill);
        QCOMPARE(drill->windowTitle(), MenuTitle + u": 1."_s);
        static const QHash<Destination, std::pair<QString, QString>> labels{
            {Destination::Exercise1a, {u"1a."_s, u"-nk/-unk/-\u00FCnk"_s}},
            {Destination::Exercise1b, {u"1b."_s, u"-(o)tok/-(a)tok/-(e)tek/-(\u00F6)t\u00F6k"_s}},
            {Destination::Exercise1c, {u"1c."_s, u"-uk/-juk/-\u00FCk/-j\u00FCk"_s}},
            {Destination::Exercise1ac, {u"1a-c."_s, QString()}},
        };
        const auto [variant, hint] = labels.value(destination);
        QCOMPARE(drill->variantTag->text(), variant);
        const bool mixed = destination == Destination::Exercise1ac;
        QCOMPARE(drill->suffixHint->isVisible(), !mixed);
        if (!mixed)
            QCOMPARE(drill->suffixHint->text(), hint);
        QCOMPARE(drill->personPicture->isVisible(), mixed);
        break;
    }
    case Destination::Exercise2: {
        auto *missing = qobject_cast<MissingWordWindow *>(window);
        QVERIFY(missing);
        QCOMPARE(missing->windowTitle(), MenuTitle + u": 2."_s);
        QCOMPARE(missing->titleLabel->text(), u"2. Put in the missing word or suffix."_s);
        QVERIFY(missing->hintLabel->isVisible());
        break;
    }
    case Destination::Exercise3: {
        auto *missing = qobject_cast<MissingWordWindow *>(window);
        QVERIFY(missing);
        QCOMPARE(missing->windowTitle(), u" "_s);
        QCOMPARE(
            missing->titleLabel->text(), u"2.  Answer the questions according to the signs."_s);
        break;
    }
    case Destination::Exercise4: {
        auto *gaps = qobject_cast<GapTextWindow *>(window);
        QVERIFY(gaps);
        QCOMPARE(gaps->windowTitle(), MenuTitle + u": 4."_s);
        QCOMPARE(gaps->titleLabel->text(), u"4. Fill in the gaps."_s);
        break;
    }
    }
}

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshStart(); }
    void cleanup() { removeAllWindows(); }

    void choosingAnExercise_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Destination>("destination");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("disabled");

        const auto row = [](const char *name, const QString &source, const QString &button,
                             Destination destination, int code, const QString &window,
                             const QString &disabled) {
            QTest::newRow(name) << source << button << destination << code << window << disabled;
        };
        using D = Destination;
        row("alap 1a", u"alap"_s, u"AniButton1"_s, D::Exercise1a, 1, u"d1"_s, u"Command10"_s);
        row("alap 1b", u"alap"_s, u"AniPushButton1"_s, D::Exercise1b, 2, u"d1"_s, u"Command5"_s);
        row("alap 1c", u"alap"_s, u"AniButton4"_s, D::Exercise1c, 3, u"d1"_s, u"Command13"_s);
        row("alap 1a-c", u"alap"_s, u"AniButton3"_s, D::Exercise1ac, 4, u"d1"_s, u"Command16"_s);
        row("alap 2", u"alap"_s, u"AniPushButton3"_s, D::Exercise2, 5, u"d4"_s, u"Command11"_s);
        row("alap 3", u"alap"_s, u"AniPushButton4"_s, D::Exercise3, 7, u"d4"_s, u"Command13"_s);
        row("alap 4", u"alap"_s, u"AniPushButton2"_s, D::Exercise4, 7, u"d5"_s, u"Command13"_s);

        row("d1 2", u"d1"_s, u"Command6"_s, D::Exercise2, 5, u"d4"_s, u"Command11"_s);
        row("d1 4", u"d1"_s, u"Command15"_s, D::Exercise4, 7, u"d5"_s, u"Command13"_s);

        row("d4 1a", u"d4"_s, u"Command5"_s, D::Exercise1a, 1, u"d1"_s, u"Command10"_s);
        row("d4 1b", u"d4"_s, u"Command6"_s, D::Exercise1b, 2, u"d1"_s, u"Command5"_s);
        row("d4 1c", u"d4"_s, u"Command7"_s, D::Exercise1c, 3, u"d1"_s, u"Command13"_s);
        row("d4 1a-c", u"d4"_s, u"Command10"_s, D::Exercise1ac, 4, u"d1"_s, u"Command16"_s);
        row("d4 4", u"d4"_s, u"Command13"_s, D::Exercise4, 7, u"d5"_s, u"Command13"_s);

        row("d5 1a", u"d5"_s, u"Command5"_s, D::Exercise1a, 1, u"d1"_s, u"Command10"_s);
        row("d5 1b", u"d5"_s, u"Command6"_s, D::Exercise1b, 2, u"d1"_s, u"Command5"_s);
        row("d5 1c", u"d5"_s, u"Command7"_s, D::Exercise1c, 3, u"d1"_s, u"Command13"_s);
        row("d5 1a-c", u"d5"_s, u"Command8"_s, D::Exercise1ac, 4, u"d1"_s, u"Command16"_s);
        row("d5 2", u"d5"_s, u"Command11"_s, D::Exercise2, 5, u"d4"_s, u"Command11"_s);
    }

    void choosingAnExercise()
    {
        QFETCH(QString, source);
        QFETCH(QString, button);
        QFETCH(Destination, destination);
        QFETCH(int, code);
        QFETCH(QString, window);
        QFETCH(QString, disabled);

        QPointer<QWidget> from = openSource(source);
        settle();
        QVERIFY(from);
        clickButton(from, button);

        QCOMPARE(app().currentExercise, code);
        QVERIFY(!from);
        QCOMPARE(openMainWindows(), 1);
        auto *arrived = qobject_cast<ExerciseWindow *>(openWindow(window));
        QVERIFY(arrived);
        for (int i = 0; i < 8; ++i) {
            QPushButton *grid = arrived->gridButton(i);
            QVERIFY2(grid->isEnabled() == (grid->objectName() != disabled),
                qPrintable(grid->objectName()));
        }
        checkAdjustments(arrived, destination);
    }

    void buttonsWithoutAction_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("button");
        QTest::newRow("alap 6") << u"alap"_s << u"AniPushButton5"_s;
        QTest::newRow("d1 Command7") << u"d1"_s << u"Command7"_s;
        QTest::newRow("d1 Command8") << u"d1"_s << u"Command8"_s;
        QTest::newRow("d4 Command12") << u"d4"_s << u"Command12"_s;
        QTest::newRow("d4 Command14") << u"d4"_s << u"Command14"_s;
        QTest::newRow("d5 Command12") << u"d5"_s << u"Command12"_s;
        QTest::newRow("d5 Command14") << u"d5"_s << u"Command14"_s;
        QTest::newRow("d5 4") << u"d5"_s << u"Command13"_s;
    }

    void buttonsWithoutAction()
    {
        QFETCH(QString, source);
        QFETCH(QString, button);
        MessageRecorder recorder;
        QPointer<QWidget> from = openSource(source);
        settle();
        const int code = app().currentExercise;
        const QString caption = from->windowTitle();
        auto *clicked = from->findChild<QAbstractButton *>(button);
        QVERIFY(clicked);
        if (source == u"d5" && button == u"Command13") {
            // Disabled on arrival; even enabled it would do nothing.
            QVERIFY(!clicked->isEnabled());
            clicked->setEnabled(true);
        }
        QTest::mouseClick(clicked, Qt::LeftButton);
        settle();
        QVERIFY(from && from->isVisible());
        QCOMPARE(openMainWindows(), 1);
        QCOMPARE(app().currentExercise, code);
        QCOMPARE(from->windowTitle(), caption);
        QVERIFY(recorder.entries.isEmpty());
    }

    void exitingToTheMenu_data()
    {
        QTest::addColumn<Destination>("destination");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("code");
        QTest::newRow("d1 1b") << Destination::Exercise1b << u"d1"_s << 2;
        QTest::newRow("d4 2") << Destination::Exercise2 << u"d4"_s << 5;
        QTest::newRow("d4 under 7") << Destination::Exercise3 << u"d4"_s << 7;
        QTest::newRow("d5") << Destination::Exercise4 << u"d5"_s << 7;
    }

    void exitingToTheMenu()
    {
        QFETCH(Destination, destination);
        QFETCH(QString, window);
        QFETCH(int, code);
        QPointer<QWidget> exercise = goToExercise(destination, showMainMenu());
        settle();
        QCOMPARE(openWindow(window), exercise.data());
        // The menu's values were changed meanwhile: Exit shows a freshly loaded menu.
        app().msgTitle = u"changed"_s;
        clickButton(exercise, u"Command3"_s);

        QVERIFY(!exercise);
        auto *menu = theWindow<MainMenu>(u"alap"_s);
        QVERIFY(menu);
        QCOMPARE(openMainWindows(), 1);
        QCOMPARE(app().msgTitle, MenuTitle);
        QCOMPARE(menu->windowTitle(), MenuTitle);
        QCOMPARE(app().currentExercise, code);
        QVERIFY(openWindow(u"hatter"_s));
    }

    // Two access keys pressed together: each clicks its button a tenth of a second later,
    // and both clicks come due in one pass of the event loop. The first closes the window;
    // the second finds it gone from the screen, though not yet deleted, and does nothing.
    void twoAccessKeysAtOnce_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("code");
        QTest::newRow("alap: 1a, 1b")
            << u"alap"_s << u"AniButton1"_s << u"AniPushButton1"_s << u"d1"_s << 1;
        QTest::newRow("d1: 2, Exit") << u"d1"_s << u"Command6"_s << u"Command3"_s << u"d4"_s << 5;
        QTest::newRow("d4: 4, 1a") << u"d4"_s << u"Command13"_s << u"Command5"_s << u"d5"_s << 7;
        QTest::newRow("d5: Exit, 2")
            << u"d5"_s << u"Command3"_s << u"Command11"_s << u"alap"_s << 7;
    }

    void twoAccessKeysAtOnce()
    {
        QFETCH(QString, source);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, window);
        QFETCH(int, code);
        QPointer<QWidget> from = openSource(source);
        settle();
        auto *firstButton = from->findChild<QAbstractButton *>(first);
        QPointer<QAbstractButton> secondButton = from->findChild<QAbstractButton *>(second);
        QVERIFY(firstButton && secondButton);

        // What the access keys do: each button goes down, its click comes later.
        firstButton->animateClick();
        secondButton->animateClick();
        QTRY_VERIFY_WITH_TIMEOUT(!secondButton || !secondButton->isDown(), 10'000);
        settle();

        QVERIFY(!from);
        QCOMPARE(openMainWindows(), 1);
        QVERIFY(openWindow(window));
        QCOMPARE(app().currentExercise, code);
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
