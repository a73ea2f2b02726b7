// What a learner who works by keyboard or with a screen reader meets in every window: the
// name each control announces, the order Tab walks, and the access keys of the buttons.

#include "app/app_values.h"
#include "app/main_menu.h"
#include "app/session.h"
#include "exercises/possessive_drill/drill_window.h"
#include "ui/controls.h"
#include "ui/message_service.h"
#include "ui/text_box.h"
#include "window_tour.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

namespace
{

QStringList namesOf(const QWidgetList &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets)
        names.append(widget->objectName());
    return names;
}

bool canTakeFocusNow(const QWidget *control)
{
    return (control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled();
}

// Top to bottom, then left to right.
QWidgetList inReadingOrder(QWidgetList controls)
{
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget *a, const QWidget *b) {
        const QPoint pa = placeInWindow(a);
        const QPoint pb = placeInWindow(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return controls;
}

// The gap-text window keeps its designed order: the twenty gaps hold the first places.
QStringList gapTextTabOrder()
{
    QStringList order;
    for (int i = 0; i < 20; ++i)
        order << u"Text1_%1"_s.arg(i);
    order << u"Command1"_s << u"Command4"_s << u"Command5"_s << u"Command6"_s << u"Command7"_s
          << u"Command8"_s << u"Command3"_s << u"Command2"_s << u"Command9"_s << u"Command10"_s;
    for (int i = 0; i < 14; ++i)
        order << u"Text2_%1"_s.arg(i);
    order << u"Command11"_s << u"Command12"_s << u"Command13"_s << u"Command14"_s;
    for (int i = 14; i < 24; ++i)
        order << u"Text2_%1"_s.arg(i);
    return order;
}

void runEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Who answers an access key in a window: a button or a menu of the menu bar.
struct KeyOwner {
    QAbstractButton *button = nullptr;
    QMenu *menu = nullptr;
    QString name() const { return button ? button->objectName() : menu->objectName(); }
};

QKeySequence accessKeyOf(const QString &caption)
{
    return QKeySequence::mnemonic(caption);
}

// The owners of each access key that can answer it now (visible and enabled).
QMap<QString, QList<KeyOwner>> accessKeyOwners(QWidget *window)
{
    QMap<QString, QList<KeyOwner>> owners;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        const QKeySequence key = accessKeyOf(button->text());
        if (!key.isEmpty() && button->isVisible() && button->isEnabled())
            owners[key.toString()].append(KeyOwner{button, nullptr});
    }
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        const QList<QAction *> titles = main->menuBar()->actions();
        for (QAction *title : titles) {
            const QKeySequence key = accessKeyOf(title->text());
            if (!key.isEmpty() && title->isVisible() && title->menu())
                owners[key.toString()].append(KeyOwner{nullptr, title->menu()});
        }
    }
    return owners;
}

// "&End" would leave the test's event loops for good: the key only has to press it.
void keepTheProgramRunning(QWidget *window)
{
    if (auto *menu = qobject_cast<MainMenu *>(window))
        QObject::disconnect(menu->endButton, &QPushButton::clicked, menu, &MainMenu::endProgram);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void controlsHaveUnderstandableNames_data();
    void controlsHaveUnderstandableNames();
    void startButtonSaysWhatItShows();
    void tabFollowsTheWindowsOrder_data();
    void tabFollowsTheWindowsOrder();
    void accessKeyPressesItsButton_data();
    void accessKeyPressesItsButton();
    void sharedAccessKeyReachesEveryOwner_data();
    void sharedAccessKeyReachesEveryOwner();

private:
    std::unique_ptr<MessageRecorder> m_recorder;
};

void TestAccessibility::init()
{
    m_recorder = std::make_unique<MessageRecorder>();
}

void TestAccessibility::cleanup()
{
    leaveNoWindow();
    m_recorder.reset();
}

void TestAccessibility::controlsHaveUnderstandableNames_data()
{
    QTest::addColumn<QString>("stop");
    for (const QString &stop : tourStops())
        QTest::newRow(qPrintable(stop)) << stop;
}

void TestAccessibility::controlsHaveUnderstandableNames()
{
    QFETCH(QString, stop);
    QWidget *window = openStop(stop);
    QVERIFY(window);
    // A designer's name read out instead of a real one: "Command5", "Text1_3", "Label2".
    static const QRegularExpression designName(
        u"^(Command|Text|Label|Image|Picture|AniButton|AniPushButton|SSPanel|Panel3D)[0-9_()]+$"_s);

    const QWidgetList controls = reachableControls(window);
    QVERIFY(!controls.isEmpty());
    QStringList faults;
    for (QWidget *control : controls) {
        const QString name = spokenName(control);
        const QString who = control->objectName() + u": \""_s + name + u"\""_s;
        QString caption;
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            caption = withoutAccessKey(button->text());
        if (name.trimmed().isEmpty())
            faults << who + u" has no name"_s;
        else if (name.contains(u'&'))
            faults << who + u" reads its access-key marker"_s;
        else if (designName.match(name).hasMatch()
            || (name == control->objectName() && name != caption))
            faults << who + u" reads its design name"_s;
        // What the ear hears is what the eye reads on the button.
        if (!caption.isEmpty() && name != caption)
            faults << who + u" differs from its caption \""_s + caption + u"\""_s;
    }
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        const QList<QAction *> titles = main->menuBar()->actions();
        for (QAction *title : titles) {
            const QList<QAction *> items = title->menu()->actions();
            for (QAction *item : QList<QAction *>{title} + items) {
                if (item->isVisible() && withoutAccessKey(item->text()).trimmed().isEmpty())
                    faults << item->objectName() + u" has no name"_s;
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TestAccessibility::startButtonSaysWhatItShows()
{
    auto *window = qobject_cast<DrillWindow *>(openStop(u"d1 1a"_s));
    QVERIFY(window);
    auto check = [window](const QString &caption) {
        QCOMPARE(window->startButton->text(), caption);
        QCOMPARE(spokenName(window->startButton), withoutAccessKey(caption));
    };
    check(u"&Start"_s);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    for (int item = 0; item < 48 && window->nextButton->isEnabled(); ++item) {
        window->answerBox->setText(session().drill.expectedAnswer);
        QTest::mouseClick(window->nextButton, Qt::LeftButton);
    }
    check(u"&Restart"_s);
    // A variant switch abandons the run and brings the first caption back.
    QTest::mouseClick(window->gridButton(1), Qt::LeftButton);
    check(u"&Start"_s);
}

void TestAccessibility::tabFollowsTheWindowsOrder_data()
{
    QTest::addColumn<QString>("stop");
    for (const QString &stop : tourStops())
        QTest::newRow(qPrintable(stop)) << stop;
}

void TestAccessibility::tabFollowsTheWindowsOrder()
{
    QFETCH(QString, stop);
    QWidget *window = openStop(stop);
    QVERIFY(window);

    QWidgetList expected;
    const QWidgetList controls = reachableControls(window);
    if (window->objectName() == u"d5") {
        for (const QString &name : gapTextTabOrder()) {
            auto *control = window->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            if (canTakeFocusNow(control))
                expected.append(control);
        }
        QCOMPARE(
            expected.size(), std::count_if(controls.cbegin(), controls.cend(), canTakeFocusNow));
    } else {
        for (QWidget *control : inReadingOrder(controls)) {
            if (canTakeFocusNow(control))
                expected.append(control);
        }
    }
    QVERIFY(!expected.isEmpty());

    m_recorder->clear();
    expected.first()->setFocus(Qt::OtherFocusReason);
    runEvents();
    QWidgetList walked{QApplication::focusWidget()};
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        runEvents();
        walked.append(QApplication::focusWidget());
    }
    // Round the window once and back to the start.
    QCOMPARE(namesOf(walked), namesOf(expected + QWidgetList{expected.first()}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    runEvents();
    QCOMPARE(QApplication::focusWidget(), expected.last());
    // Only moving on: nothing is checked, nothing pressed.
    QVERIFY(m_recorder->entries.isEmpty());
}

void TestAccessibility::accessKeyPressesItsButton_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("button");
    for (const QString &stop : tourStops()) {
        QWidget *window = openStop(stop);
        QVERIFY(window);
        const auto owners = accessKeyOwners(window);
        for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
            if (it->size() == 1 && it->first().button) {
                const QString name = it->first().name();
                QTest::addRow("%s %s", qPrintable(stop), qPrintable(it.key())) << stop << name;
            }
        }
    }
}

void TestAccessibility::accessKeyPressesItsButton()
{
    QFETCH(QString, stop);
    QFETCH(QString, button);
    QWidget *window = openStop(stop);
    QVERIFY(window);
    keepTheProgramRunning(window);
    auto *target = window->findChild<QAbstractButton *>(button);
    QVERIFY(target);
    QSignalSpy clicks(target, &QAbstractButton::clicked);
    QTest::keySequence(window, accessKeyOf(target->text()));
    QTRY_COMPARE(clicks.size(), 1);
}

void TestAccessibility::sharedAccessKeyReachesEveryOwner_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("key");
    for (const QString &stop : tourStops()) {
        QWidget *window = openStop(stop);
        QVERIFY(window);
        const auto owners = accessKeyOwners(window);
        for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
            if (it->size() > 1)
                QTest::addRow("%s %s", qPrintable(stop), qPrintable(it.key())) << stop << it.key();
        }
    }
}

void TestAccessibility::sharedAccessKeyReachesEveryOwner()
{
    // Owners of one key take turns, as on the classic desktop: each press moves the focus
    // to the next button (or opens the next menu) without pressing anything; Space or
    // Enter then presses the button that has the focus.
    QFETCH(QString, stop);
    QFETCH(QString, key);
    QWidget *window = openStop(stop);
    QVERIFY(window);
    const QList<KeyOwner> owners = accessKeyOwners(window).value(key);
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    QStringList expected;
    for (const KeyOwner &owner : owners) {
        expected << owner.name();
        if (owner.button)
            clicks.push_back(std::make_unique<QSignalSpy>(owner.button, &QAbstractButton::clicked));
    }

    QStringList reached;
    for (qsizetype press = 0; press < 2 * owners.size(); ++press) {
        QTest::keySequence(window, QKeySequence(key));
        runEvents();
        if (QWidget *popup = QApplication::activePopupWidget()) {
            reached << popup->objectName();
            QTest::keyClick(popup, Qt::Key_Escape);
            runEvents();
        } else {
            reached << QApplication::focusWidget()->objectName();
        }
    }
    for (const QString &name : std::as_const(expected))
        QVERIFY2(
            reached.contains(name), qPrintable(name + u" never reached: "_s + reached.join(u", ")));
    for (const auto &spy : clicks)
        QCOMPARE(spy->size(), 0);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
