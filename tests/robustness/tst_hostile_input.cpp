// Hostile text in every answer box: very long text, control characters, characters outside
// the Basic Multilingual Plane, right-to-left text, lone surrogates, combining marks and
// invisible characters, typed key by key, pasted or committed by an input method. Each is
// simply a wrong answer: the wrong-answer message, the box keeps what it holds, and the
// exercise is where it was.

#include "app/navigation.h"
#include "app/session.h"
#include "core/app_values.h"
#include "core/random_choice.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "message_recorder.h"
#include "typing.h"
#include "ui/message_service.h"
#include "ui/text_box.h"
#include "window_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

// Drives the answer boxes of three exercises with awkward strings and checks that each one counts
// as a single wrong answer. The data functions share addPayloadRows, which crosses every payload
// with every route in this enum. A test opens and starts a window, copies the session state,
// passes the text through deliver, presses Enter through press, and compares the messages, the box
// and the live state with the copy. press has to run before expectOnlyTheWrongAnswerMessage,
// because it clears the recorder that the latter counts in.
enum class Delivery { Typed, Pasted, InputMethod };

// Repeats a 31-character piece 3,226 times, which gives 100,006 characters, then cuts six off. The
// double and sixfold spaces in the piece are what collapsedRuns later has to shrink.
QString longText()
{
    // Letters, accented letters and long runs of spaces, exactly 100,000 characters.
    const QString piece = u"árvíztűrő  tükörfúrógép      ŐŰ"_s;
    QString text;
    // The loop can overshoot by less than one piece, so this much room avoids growing the string
    // again.
    text.reserve(100'000 + piece.size());
    while (text.size() < 100'000)
        text += piece;
    text.truncate(100'000);
    return text;
}

// Builds 65 code units: 32 below the space, DEL, and 32 from 0x80 to 0x9F. The first is U+0000, so
// the string must be handled by its length and not as null-terminated text.
QString controlCharacters()
{
    QString text;
    for (char16_t c = 0; c < 0x20; ++c)
        text += QChar(c);
    text += QChar(0x7F);
    for (char16_t c = 0x80; c < 0xA0; ++c)
        text += QChar(c);
    return text;
}

// Each pair is a row label and its text. The lone surrogates are built from QChar because they are
// not valid characters on their own; the low one sits between two letters, so that it also has
// neighbours to be split from.
QList<std::pair<const char *, QString>> payloads()
{
    return {
        {"100,000 characters", longText()},
        {"control characters", controlCharacters()},
        {"outside the BMP", u"\U0001F600\U0001D538\U00010348\U0001F004\U0010FFFF"_s},
        {"right-to-left",
            u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \u202Eunk\u202C\u200F"_s},
        {"lone high surrogate", QString(QChar(0xD800))},
        {"lone low surrogate", u"a"_s + QChar(0xDFFF) + u"b"_s},
        {"combining marks", u"a"_s + QString(60, QChar(0x0301))},
        {"invisible characters", u"\u200B\uFEFF\u200D\u00AD\u2060"_s},
    };
}

// Makes 24 rows, eight payloads by three deliveries, with names such as "lone low surrogate,
// pasted". The column names must match the QFETCH names in the tests.
void addPayloadRows()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<Delivery>("delivery");
    const std::array<std::pair<const char *, Delivery>, 3> deliveries{{
        {"typed", Delivery::Typed},
        {"pasted", Delivery::Pasted},
        {"input method", Delivery::InputMethod},
    }};
    for (const auto &[name, text] : payloads()) {
        for (const auto &[how, delivery] : deliveries)
            QTest::addRow("%s, %s", name, how) << text << delivery;
    }
}

// Handling one event may post another, hence several passes. Deferred deletions are flushed
// separately, since processEvents alone does not carry them out here.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// As the text reaches a box: key by key (a character outside the BMP is one key with two
// code units; very long text comes in large chunks, as an input method commits it), by
// the clipboard, or in one input-method commit.
void deliver(QWidget *box, const QString &payload, Delivery how)
{
    switch (how) {
    case Delivery::Typed: {
        // The 100,000-character text goes in as 100 events of 1,000 characters; the short payloads
        // go one code unit at a time.
        const qsizetype chunk = payload.size() > 2000 ? 1000 : 1;
        for (qsizetype at = 0; at < payload.size();) {
            qsizetype size = std::min(chunk, payload.size() - at);
            // Keeps a surrogate pair in one event: with a chunk of 1, U+1F600 is widened to two
            // code units. A lone high surrogate at the end has no successor, and the length test
            // stops the read past it.
            if (at + size < payload.size() && payload.at(at + size - 1).isHighSurrogate()
                && payload.at(at + size).isLowSurrogate())
                ++size;
            const QString text = payload.mid(at, size);
            // The text travels in the event itself, so no key code is needed for it.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
            at += size;
        }
        break;
    }
    case Delivery::Pasted:
        QGuiApplication::clipboard()->setText(payload);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Delivery::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(payload);
        QApplication::sendEvent(box, &commit);
        break;
    }
    }
    settle();
}

// The expected content of a box whose check shrinks spaces: "a  b" becomes "a b". Only U+0020
// counts, so tabs and other blanks stay as they are.
QString collapsedRuns(QString text)
{
    static const QRegularExpression runs(u" {2,}"_s);
    return text.replace(runs, u" "_s);
}

} // namespace

// Lets Delivery be a test data column. The macro specializes a Qt template, so it stands outside
// the anonymous namespace.
Q_DECLARE_METATYPE(Delivery)

class TestHostileInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void drillAnswerBox_data() { addPayloadRows(); }
    void drillAnswerBox();
    void missingWordAnswerBox_data() { addPayloadRows(); }
    void missingWordAnswerBox();
    void missingWordOpeningBox_data() { addPayloadRows(); }
    void missingWordOpeningBox();
    void everyGap_data() { addPayloadRows(); }
    void everyGap();

private:
    template <typename Window>
    Window *open(Destination destination);
    MissingWordWindow *openOnSuffixItem();
    void press(QWidget *box, int key);
    void expectOnlyTheWrongAnswerMessage();

    std::unique_ptr<MessageRecorder> m_recorder;
};

void TestHostileInput::init()
{
    testing::freshStart();
    // A fixed seed, so that a failing row can be repeated with the same random choices.
    seedRandom(7);
    m_recorder = std::make_unique<MessageRecorder>();
}

void TestHostileInput::cleanup()
{
    // The windows go first, while the recorder still exists.
    testing::removeAllWindows();
    m_recorder.reset();
}

template <typename Window>
Window *TestHostileInput::open(Destination destination)
{
    return testing::openExercise<Window>(destination, showMainMenu());
}

// Tries seeds 1 to 99 until the started exercise shows a sentence with an opening. Returns null
// when a window does not open or no seed fits, so callers must check the result.
MissingWordWindow *TestHostileInput::openOnSuffixItem()
{
    // A sentence with an opening, so that no capital is put right before the check.
    for (int seed = 1; seed < 100; ++seed) {
        // Each try starts from a new session, so nothing from the rejected window carries over.
        resetSession();
        seedRandom(seed);
        auto *window = open<MissingWordWindow>(Destination::Exercise2);
        if (!window)
            return nullptr;
        QTest::mouseClick(window->startButton, Qt::LeftButton);
        settle();
        if (!window->openingBox->text().isEmpty())
            return window;
        window->close();
        settle();
    }
    return nullptr;
}

// Clears the recorder first, so that only what this key causes is counted, then lets the queued
// work finish.
void TestHostileInput::press(QWidget *box, int key)
{
    m_recorder->clear();
    QTest::keyClick(box, Qt::Key(key));
    settle();
}

// A failed QCOMPARE returns from this helper only, so callers must ask currentTestFailed before
// going on. The size is compared first because front() needs a non-empty list.
void TestHostileInput::expectOnlyTheWrongAnswerMessage()
{
    const QList<MessageRecorder::Entry> shown = m_recorder->messagesOnly();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front().text, app().msgWrong);
    QCOMPARE(shown.front().icon, MessageIcon::Exclamation);
    QCOMPARE(m_recorder->beepCount(), 1);
}

void TestHostileInput::drillAnswerBox()
{
    QFETCH(QString, payload);
    QFETCH(Delivery, delivery);
    DrillWindow *window = open<DrillWindow>(Destination::Exercise1a);
    QVERIFY(window);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    settle();
    QVERIFY(window->itemOnShow());
    QCOMPARE(QApplication::focusWidget(), window->answerBox);

    // A copy, not a reference: it has to keep the old values while the session changes.
    const DrillState before = session().drill;
    const QString noun = window->nounLabel->text();
    const QString held = window->answerBox->text();
    deliver(window->answerBox, payload, delivery);
    const QString typed = window->answerBox->text();
    // Typed rows are exempt, because a box may ignore single keys. A paste or commit that added
    // nothing would make the rest of the test meaningless.
    if (delivery != Delivery::Typed)
        QVERIFY2(typed.size() > held.size(), "the text did not reach the box");

    press(window->answerBox, Qt::Key_Return);
    expectOnlyTheWrongAnswerMessage();
    if (QTest::currentTestFailed())
        return;
    const DrillState &now = session().drill;
    // This box must keep its text exactly, runs of spaces included, unlike the answer box of the
    // missing-word exercise.
    QCOMPARE(window->answerBox->text(), typed);
    QCOMPARE(now.itemRow, before.itemRow);
    QCOMPARE(now.correctCount, before.correctCount);
    QCOMPARE(now.itemTotal, before.itemTotal);
    QCOMPARE(now.expectedAnswer, before.expectedAnswer);
    QVERIFY(now.wrongFlag);
    // The noun's row must still be in the table, so the item has not been used up.
    QVERIFY(!now.nounTable.isRowEmpty(now.itemRow));
    QCOMPARE(window->nounLabel->text(), noun);
    QCOMPARE(window->historyBox->toPlainText(), QString());
    QVERIFY(window->itemOnShow());
}

void TestHostileInput::missingWordAnswerBox()
{
    QFETCH(QString, payload);
    QFETCH(Delivery, delivery);
    MissingWordWindow *window = openOnSuffixItem();
    QVERIFY(window);
    QCOMPARE(QApplication::focusWidget(), window->answerBox);

    const MissingWordState before = session().missingWord;
    const QString opening = window->openingBox->text();
    const QString rest = window->restBox->text();
    const QString held = window->answerBox->text();
    deliver(window->answerBox, payload, delivery);
    const QString typed = window->answerBox->text();
    if (delivery != Delivery::Typed)
        QVERIFY2(typed.size() > held.size(), "the text did not reach the box");

    press(window->answerBox, Qt::Key_Return);
    expectOnlyTheWrongAnswerMessage();
    if (QTest::currentTestFailed())
        return;
    const MissingWordState &now = session().missingWord;
    // Runs of spaces shrink before the check, in the box; the rest stays.
    QCOMPARE(window->answerBox->text(), collapsedRuns(typed));
    QCOMPARE(now.itemIndex, before.itemIndex);
    QCOMPARE(now.shownCount, before.shownCount);
    QCOMPARE(now.itemLimit, before.itemLimit);
    QCOMPARE(now.sentenceEndList, before.sentenceEndList);
    QCOMPARE(window->openingBox->text(), opening);
    QCOMPARE(window->restBox->text(), rest);
    QCOMPARE(window->logBox->toPlainText(), QString());
    // Start stays disabled, which shows that the pass is still running.
    QVERIFY(!window->startButton->isEnabled());
}

void TestHostileInput::missingWordOpeningBox()
{
    QFETCH(QString, payload);
    QFETCH(Delivery, delivery);
    MissingWordWindow *window = openOnSuffixItem();
    QVERIFY(window);

    const MissingWordState before = session().missingWord;
    const QString answer = window->answerBox->text();
    const QString held = window->openingBox->text();
    // Starting leaves the focus in the answer box, so the opening has to be clicked before it can
    // take the text.
    QTest::mouseClick(window->openingBox, Qt::LeftButton);
    settle();
    QCOMPARE(QApplication::focusWidget(), window->openingBox);
    deliver(window->openingBox, payload, delivery);
    const QString typed = window->openingBox->text();
    if (delivery != Delivery::Typed)
        QVERIFY2(typed.size() > held.size(), "the text did not reach the box");

    // Enter in the opening presses Next too, which checks the answer box.
    press(window->openingBox, Qt::Key_Return);
    expectOnlyTheWrongAnswerMessage();
    if (QTest::currentTestFailed())
        return;
    const MissingWordState &now = session().missingWord;
    // The opening is compared without collapsing: the check shrinks spaces in the answer box, not
    // here.
    QCOMPARE(window->openingBox->text(), typed);
    QCOMPARE(window->answerBox->text(), answer);
    QCOMPARE(now.itemIndex, before.itemIndex);
    QCOMPARE(now.shownCount, before.shownCount);
    QCOMPARE(now.sentenceEndList, before.sentenceEndList);
    QCOMPARE(window->logBox->toPlainText(), QString());
}

// Works through all gaps in one window, so later gaps are tested while the earlier ones still hold
// their wrong text.
void TestHostileInput::everyGap()
{
    QFETCH(QString, payload);
    QFETCH(Delivery, delivery);
    GapTextWindow *window = open<GapTextWindow>(Destination::Exercise4);
    QVERIFY(window);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    settle();
    const GapTextState before = session().gapText;

    for (int i = 0; i < GapCount; ++i) {
        TextBox *gap = window->gaps.at(std::size_t(i));
        QTest::mouseClick(gap, Qt::LeftButton);
        settle();
        QCOMPARE(QApplication::focusWidget(), gap);
        // The session must follow the focus, as the Enter below is checked against the current
        // gap.
        QCOMPARE(session().gapText.currentGap, i);
        const QString held = gap->text();
        deliver(gap, payload, delivery);
        const QString typed = gap->text();
        // The row name does not tell which gap failed, so the message carries its index.
        if (delivery != Delivery::Typed)
            QVERIFY2(typed.size() > held.size(), qPrintable(u"gap %1"_s.arg(i)));

        press(gap, Qt::Key_Return);
        expectOnlyTheWrongAnswerMessage();
        if (QTest::currentTestFailed())
            return;
        // The gap must stay open and focused after the wrong answer, ready for another try.
        QVERIFY(gap->isEnabled());
        QCOMPARE(gap->text(), collapsedRuns(typed));
        QCOMPARE(QApplication::focusWidget(), gap);
    }
    // After the last gap nothing may count as solved, and no typed answer may be left waiting for
    // a check.
    const GapTextState &now = session().gapText;
    QCOMPARE(now.solvedCount, 0);
    QCOMPARE(now.expectedAnswers, before.expectedAnswers);
    QVERIFY(!now.answerTyped);
    for (const TextBox *gap : window->gaps)
        QVERIFY(gap->isEnabled());
}

QTEST_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
