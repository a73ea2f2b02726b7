// What a learner who works by keyboard or with a screen reader meets in every window: the
// name each control announces, what the answer boxes and gaps say of themselves, the order
// Tab walks, and the access keys of the buttons.

#include "app/main_menu.h"
#include "app/session.h"
#include "core/app_values.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "message_recorder.h"
#include "typing.h"
#include "ui/controls.h"
#include "ui/exercise_window.h"
#include "ui/message_service.h"
#include "ui/text_box.h"
#include "window_tour.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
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

QAccessibleInterface *faceOf(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control);
}

QString spokenText(QWidget *control, QAccessible::Text which)
{
    QAccessibleInterface *face = faceOf(control);
    return face ? face->text(which) : QString();
}

// The text a screen reader reads through the text interface, and the attribute runs it joins
// to read it: one run that covers the whole text, asked at any offset.
struct ReadText {
    QString text;
    bool oneRun = true;
};

ReadText readThroughTextInterface(QWidget *control)
{
    ReadText read;
    QAccessibleInterface *face = faceOf(control);
    QAccessibleTextInterface *text = face ? face->textInterface() : nullptr;
    if (!text) {
        read.oneRun = false;
        return read;
    }
    const int count = text->characterCount();
    read.text = text->text(0, count);
    for (int offset = 0; offset < count; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        read.oneRun = read.oneRun && start == 0 && end == count;
    }
    return read;
}

// Whether the box, with the focus in it, has come back as an accessible object other than
// the one it was: a screen reader announces it then as a box the learner moved into. (Offscreen
// no screen reader listens, so the focus event that tells it cannot be watched here.)
bool announcedAnew(QWidget *box, QAccessible::Id before)
{
    return box->hasFocus() && QAccessible::uniqueId(faceOf(box)) != before;
}

QString personWords(int person)
{
    static const QStringList words{
        u"1st person plural"_s, u"2nd person plural"_s, u"3rd person plural"_s};
    return words.value(person - 1);
}

// The right answer to the drill item on show, typed as a learner types it.
void answerDrillItem(DrillWindow *window)
{
    window->answerBox->selectAll();
    typeText(window->answerBox, session().drill.expectedAnswer);
    QTest::keyClick(window->answerBox, Qt::Key_Return);
}

void answerMissingWordItem(MissingWordWindow *window)
{
    window->answerBox->selectAll();
    typeText(window->answerBox,
        MissingWordItems[std::size_t(session().missingWord.itemIndex)].answer.toString());
    QTest::keyClick(window->answerBox, Qt::Key_Return);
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
    void labelsSayWhatTheyShow_data();
    void labelsSayWhatTheyShow();
    void drillAnswerBoxTellsNounAndPerson_data();
    void drillAnswerBoxTellsNounAndPerson();
    void missingWordAnswerBoxTellsSentenceAndHint_data();
    void missingWordAnswerBoxTellsSentenceAndHint();
    void gapTellsItsBaseWordAndSentence_data();
    void gapTellsItsBaseWordAndSentence();
    void gapSentenceReadsAsTheGapsNowRead();
    void textPiecesSayTheirOwnText();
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

void TestAccessibility::labelsSayWhatTheyShow_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<bool>("started");
    for (const QString &stop : tourStops()) {
        QTest::newRow(qPrintable(stop)) << stop << false;
        if (stop.startsWith(u"d"))
            QTest::newRow(qPrintable(stop + u" started"_s)) << stop << true;
    }
}

void TestAccessibility::labelsSayWhatTheyShow()
{
    // A screen reader gets no text of a label but its name: the name is what it shows, and a
    // label that shows nothing says nothing. A label that shows a picture has a short name.
    QFETCH(QString, stop);
    QFETCH(bool, started);
    QWidget *window = openStop(stop);
    QVERIFY(window);
    if (started) {
        auto *start = window->findChild<QAbstractButton *>(u"Command1"_s);
        QVERIFY(start);
        QTest::mouseClick(start, Qt::LeftButton);
        runEvents();
    }
    // The legend, hidden until "Char", says its letters too.
    if (auto *exercise = qobject_cast<ExerciseWindow *>(window)) {
        QTest::mouseClick(exercise->charButton(), Qt::LeftButton);
        QVERIFY(exercise->legendLabel()->isVisible());
    }

    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    QStringList faults;
    for (QLabel *label : labels) {
        const QString name = spokenName(label);
        // The drill's person picture is named as a whole, not the image inside it.
        if (!label->parentWidget()->accessibleName().isEmpty())
            continue;
        if (!label->pixmap().isNull() || label->objectName().startsWith(u"Image")) {
            if (name.trimmed().isEmpty())
                faults << label->objectName() + u" (a picture) has no name"_s;
        } else if (name != label->text()) {
            faults << label->objectName() + u" says \""_s + name + u"\" but shows \""_s
                    + label->text() + u"\""_s;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TestAccessibility::drillAnswerBoxTellsNounAndPerson_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<int>("person"); // 0: drawn for each item
    QTest::newRow("1a") << u"d1 1a"_s << 1;
    QTest::newRow("1b") << u"d1 1b"_s << 2;
    QTest::newRow("1a-c") << u"d1 1a-c"_s << 0;
}

void TestAccessibility::drillAnswerBoxTellsNounAndPerson()
{
    QFETCH(QString, stop);
    QFETCH(int, person);
    auto *window = qobject_cast<DrillWindow *>(openStop(stop));
    QVERIFY(window);
    QCOMPARE(spokenName(window->answerBox), u"Answer"_s);
    // No item, nothing to tell.
    QCOMPARE(spokenText(window->answerBox, QAccessible::Description), QString());

    QTest::mouseClick(window->startButton, Qt::LeftButton);
    for (int item = 0; item < 4; ++item) {
        const QString noun = window->nounLabel->text().trimmed();
        QVERIFY(!noun.isEmpty());
        const int expectedPerson = person ? person : session().drill.person;
        QCOMPARE(spokenText(window->answerBox, QAccessible::Description),
            noun + u", "_s + personWords(expectedPerson));
        QCOMPARE(spokenText(window->answerBox, QAccessible::Value), u" "_s + noun);
        const ReadText read = readThroughTextInterface(window->answerBox);
        QCOMPARE(read.text, u" "_s + noun);
        QVERIFY(read.oneRun);

        // The next item is announced as the box was at Start, though the focus never left.
        const QAccessible::Id before = QAccessible::uniqueId(faceOf(window->answerBox));
        answerDrillItem(window);
        QVERIFY(announcedAnew(window->answerBox, before));
    }
}

void TestAccessibility::missingWordAnswerBoxTellsSentenceAndHint_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("description");
    QTest::newRow("0, a suffix with its hint") << 0 << u"Nekünk nincs gap. Hint: kert..."_s;
    QTest::newRow("6, a suffix before the rest") << 6 << u"Nekünk sok gap van. Hint: vendég..."_s;
    QTest::newRow("8, a pronoun opens the sentence") << 8 << u"gap is van kutyátok?"_s;
}

void TestAccessibility::missingWordAnswerBoxTellsSentenceAndHint()
{
    QFETCH(int, index);
    QFETCH(QString, description);
    auto *window = qobject_cast<MissingWordWindow *>(openStop(u"d4"_s));
    QVERIFY(window);
    QCOMPARE(spokenText(window->answerBox, QAccessible::Description), QString());
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    for (int step = 0; step < 16 && session().missingWord.itemIndex != index; ++step) {
        const QAccessible::Id before = QAccessible::uniqueId(faceOf(window->answerBox));
        answerMissingWordItem(window);
        QVERIFY(announcedAnew(window->answerBox, before));
    }
    QCOMPARE(session().missingWord.itemIndex, index);
    QCOMPARE(spokenName(window->answerBox), u"Answer"_s);
    QCOMPARE(spokenText(window->answerBox, QAccessible::Description), description);
    const QString word = MissingWordItems[std::size_t(index)].word.toString();
    QCOMPARE(readThroughTextInterface(window->answerBox).text, u" "_s + word);
}

void TestAccessibility::gapTellsItsBaseWordAndSentence_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("gap 0, in the first sentence")
        << 0 << u"Gap 1: Budapest"_s << u"A Kertész család nem messze lakik gap, a Duna mellett."_s;
    QTest::newRow("gap 1, the sentence starts in a piece")
        << 1 << u"Gap 2: ház"_s << u"Nekik szép nagy gap van."_s;
    QTest::newRow("gap 2, opens a sentence with two more gaps")
        << 2 << u"Gap 3: A kert"_s << u"gap és az erkély szép kilátás van a Duna."_s;
    QTest::newRow("gap 13, opens a sentence after a full piece")
        << 13 << u"Gap 14: a kislányok"_s << u"gap csak bicikli van."_s;
    QTest::newRow("gap 19, the sentence runs to the last row")
        << 19 << u"Gap 20: fürdőszoba"_s
        << u"Két gap van, mert nagy a család, és gyakran jönnek hozzájuk vendégek."_s;
}

void TestAccessibility::gapTellsItsBaseWordAndSentence()
{
    QFETCH(int, gap);
    QFETCH(QString, name);
    QFETCH(QString, sentence);
    auto *window = qobject_cast<GapTextWindow *>(openStop(u"d5"_s));
    QVERIFY(window);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    runEvents();
    TextBox *box = window->gaps.at(std::size_t(gap));
    QCOMPARE(spokenName(box), name);
    QCOMPARE(spokenText(box, QAccessible::Description), sentence);
    // The base word whole, as the gap shows it, not a letter short.
    const ReadText read = readThroughTextInterface(box);
    QCOMPARE(read.text, box->text());
    QCOMPARE(name.endsWith(u": "_s + read.text), true);
    QVERIFY(read.oneRun);
}

void TestAccessibility::gapSentenceReadsAsTheGapsNowRead()
{
    auto *window = qobject_cast<GapTextWindow *>(openStop(u"d5"_s));
    QVERIFY(window);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    runEvents();
    TextBox *erkely = window->gaps.at(3);
    erkely->setFocus();
    runEvents();
    erkely->selectAll();
    typeText(erkely, u"az erkélyükről"_s);
    // What the learner typed in gap 3 reads in the sentence of gap 2 when it is asked for,
    // with no change told.
    QCOMPARE(spokenText(window->gaps.at(2), QAccessible::Description),
        u"gap és az erkélyükről szép kilátás van a Duna."_s);
    // Start in gap 0: it now holds its base word, and is announced so.
    window->gaps.front()->setFocus();
    runEvents();
    const QAccessible::Id before = QAccessible::uniqueId(faceOf(window->gaps.front()));
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(announcedAnew(window->gaps.front(), before));
}

void TestAccessibility::textPiecesSayTheirOwnText()
{
    auto *window = qobject_cast<GapTextWindow *>(openStop(u"d5"_s));
    QVERIFY(window);
    QStringList faults;
    for (QLineEdit *piece : window->pieces) {
        const ReadText read = readThroughTextInterface(piece);
        if (spokenName(piece) != piece->text() || read.text != piece->text() || !read.oneRun)
            faults << piece->objectName() + u": \""_s + spokenName(piece) + u"\" / \""_s + read.text
                    + u"\""_s;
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
