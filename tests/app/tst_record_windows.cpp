// The learner's record as the windows show it, over a real record in a temporary file: the
// summary in each completion box, the box that says the record cannot be used (at start and
// when a write fails), the drill's review of the items due, and My progress with its
// figures, its export and Forget. The figures are computed by hand for small fixtures here.

#include "app/main_menu.h"
#include "app/navigation.h"
#include "app/program_record.h"
#include "app/progress_window.h"
#include "app/session.h"
#include "core/app_values.h"
#include "core/random_choice.h"
#include "exercises/gap_text/gap_text_material.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/missing_word/sentence_record.h"
#include "exercises/possessive_drill/drill_window.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_generator.h"
#include "learner_record_double.h"
#include "message_recorder.h"
#include "record/record_store.h"
#include "typing.h"
#include "ui/geometry.h"
#include "ui/progress_chart.h"
#include "ui/text_box.h"
#include "window_helpers.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

namespace
{

const QString Accomplished
    = u"The exercise has been accomplished. If you want to restart it, click the \"Restart\" button."_s;
const QString PassEnd
    = u"The exercise has been accomplished. If you want to restart it, click the\"Restart\" button."_s;
const QString Completed
    = u"You have completed the exercise. If you want to restart it, click the \"Restart\" button."_s;

RecordItem noun(const QString &text, int person)
{
    return {text, 0, person};
}

// One answer of exercise 1 as a fixture writes it.
RecordedAnswer drillAnswer(const QString &variant, const RecordItem &item, const QString &typed,
    const QString &verdict, const QStringList &rules)
{
    return {u"1"_s, variant, item, typed, verdict,
        verdict == VerdictKey::Rejected ? QStringList{u"harmony"_s} : QStringList(), rules};
}

QStringList rowOf(const QStandardItemModel *model, int row)
{
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(row, column).data().toString();
    return cells;
}

QList<QStringList> rowsOf(const QStandardItemModel *model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << rowOf(model, row);
    return rows;
}

// Types into the drill's answer box as the learner does and presses Enter.
void answerDrill(DrillWindow *window, const QString &text)
{
    window->answerBox->setFocus();
    window->answerBox->selectAll();
    typeText(window->answerBox, text);
    QTest::keyClick(window->answerBox, Qt::Key_Return);
}

} // namespace

class TestRecordWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void drillCompletionCarriesTheSummary();
    void passEndCarriesTheSummary();
    void gapTextCompletionCarriesTheSummary();
    void noSummaryWithoutARecord();
    void aRecordThatCannotBeUsedIsToldOnceAtStart();
    void aFailedWriteIsToldOnce();
    void reviewDrillsExactlyTheItemsDue();
    void reviewEndsWithPlusOrAVariantButton_data();
    void reviewEndsWithPlusOrAVariantButton();
    void reviewIsOfferedOnlyWhenItemsAreDue_data();
    void reviewIsOfferedOnlyWhenItemsAreDue();
    void progressShowsTheFiguresOfTheRecord();
    void progressWithoutARecordSaysSo();
    void forgetAsksFirst();
    void exportWritesTheChosenFile();

private:
    // A fresh record in the temporary folder, installed as the one the program uses.
    RecordStore *openRecord();
    // A learner's history of exercise 1 over three days, for the review and My progress.
    void writeHistory();
    void at(const QString &dateTime);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<RecordStore> m_store;
    std::unique_ptr<MessageRecorder> m_recorder;
    QDateTime m_now;
};

void TestRecordWindows::init()
{
    resetAppValues();
    initMessageTexts();
    app().msgTitle += LessonSuffix;
    resetSession();
    seedRandom(424242);
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_now = QDateTime(QDate(2024, 3, 4), QTime(9, 0));
    m_recorder = std::make_unique<MessageRecorder>();
}

void TestRecordWindows::cleanup()
{
    removeAllWindows();
    settle();
    setLearnerRecord(nullptr);
    m_store.reset();
    m_recorder.reset();
    m_folder.reset();
}

RecordStore *TestRecordWindows::openRecord()
{
    m_store = std::make_unique<RecordStore>(
        m_folder->filePath(u"record.sqlite"_s), [this] { return m_now; });
    if (!m_store->open(RecordStore::Opening::CreateFile))
        return nullptr;
    m_store->setSyncForTest(false);
    setLearnerRecord(m_store.get());
    return m_store.get();
}

void TestRecordWindows::at(const QString &dateTime)
{
    m_now = QDateTime::fromString(dateTime, Qt::ISODate);
}

void TestRecordWindows::writeHistory()
{
    RecordStore &store = *m_store;
    const QStringList harmony{u"harmony"_s, u"other-person"_s};
    const QStringList lengthening{u"lengthening"_s, u"other-person"_s};
    const auto show = [&](const RecordItem &item, const QStringList &answers,
                          const QString &variant, const QStringList &rules) {
        store.itemShown(item);
        for (qsizetype i = 0; i < answers.size(); ++i) {
            const QString verdict = i + 1 < answers.size() ? VerdictKey::Rejected
                : i == 0                                   ? VerdictKey::Accepted
                                                           : VerdictKey::AcceptedAfterWrongTry;
            store.answerChecked(drillAnswer(variant, item, answers.at(i), verdict, rules));
        }
    };
    // Day 1: ház wrong first, kert right, iskola right.
    at(u"2024-03-04T09:00:00"_s);
    store.runStarted(u"1"_s, u"1a"_s);
    show(noun(u"ház"_s, 1), {u"házünk"_s, u"házunk"_s}, u"1a"_s, harmony);
    show(noun(u"kert"_s, 1), {u"kertünk"_s}, u"1a"_s, harmony);
    show(noun(u"iskola"_s, 1), {u"iskolánk"_s}, u"1a"_s, lengthening);
    store.runCompleted();
    // Day 2: ház right at once, iskola wrong first.
    at(u"2024-03-05T10:30:00"_s);
    store.runStarted(u"1"_s, u"1a"_s);
    show(noun(u"ház"_s, 1), {u"házunk"_s}, u"1a"_s, harmony);
    show(noun(u"iskola"_s, 1), {u"iskolank"_s, u"iskolánk"_s}, u"1a"_s, lengthening);
    store.runCompleted();
    // Day 3, in 1a-c: ház right at once again, kert (3rd) and város (2nd) wrong first.
    at(u"2024-03-06T18:00:00"_s);
    store.runStarted(u"1"_s, u"1a-c"_s);
    show(noun(u"ház"_s, 1), {u"házunk"_s}, u"1a-c"_s, harmony);
    show(noun(u"kert"_s, 3), {u"kertük"_s, u"kertjük"_s}, u"1a-c"_s,
        {u"j"_s, u"harmony"_s, u"other-person"_s});
    show(noun(u"város"_s, 2), {u"városatok"_s, u"városotok"_s}, u"1a-c"_s,
        {u"harmony"_s, u"linking-vowel"_s, u"other-person"_s});
    store.runCompleted();
    at(u"2024-03-06T19:00:00"_s);
}

void TestRecordWindows::drillCompletionCarriesTheSummary()
{
    QVERIFY(openRecord());
    auto *window = openExercise<DrillWindow>(Destination::Exercise1a);
    QVERIFY(window);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    const DrillState &state = session().drill;
    // The first item is answered with a capital, the second with the 3rd person's form; the
    // other 46 are right at once.
    const QString firstNoun = window->nounLabel->text().trimmed();
    const QString capital = state.expectedAnswer.left(1).toUpper() + state.expectedAnswer.mid(1);
    answerDrill(window, capital);
    answerDrill(window, state.expectedAnswer);
    const QString secondNoun = window->nounLabel->text().trimmed();
    const QString otherPerson = generateAnswer(state.itemRow, 3);
    answerDrill(window, otherPerson);
    answerDrill(window, state.expectedAnswer);
    for (int step = 0; step < CoreRowCount && window->itemOnShow(); ++step)
        answerDrill(window, state.expectedAnswer);
    QVERIFY(!window->itemOnShow());

    const MessageRecorder::Entry box = m_recorder->lastMessage();
    QCOMPARE(box.text, Accomplished);
    QCOMPARE(box.icon, MessageIcon::Critical);
    // Ties go to the kind the diagnosis names first: the person before the capitals.
    QCOMPARE(box.informativeText,
        u"Right at the first showing: 46 of 48 items.\n"
        u"Missed most:\n"
        u"the person of the suffix, once, as in \"%1\" (%2, 1st person plural)\n"
        u"capital letters, once, as in \"%3\" (%4, 1st person plural)"_s.arg(
            otherPerson, secondNoun, capital, firstNoun));
}

void TestRecordWindows::passEndCarriesTheSummary()
{
    QVERIFY(openRecord());
    auto *window = openExercise<MissingWordWindow>(Destination::Exercise2);
    QVERIFY(window);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    const MissingWordState &state = session().missingWord;
    const auto answer = [window](const QString &text) {
        window->answerBox->selectAll();
        typeText(window->answerBox, text);
        QTest::keyClick(window->answerBox, Qt::Key_Return);
    };
    // The first item is answered wrong: a suffix item with a capital, a pronoun item with
    // another person's pronoun.
    const int first = state.itemIndex;
    const QString right = state.answerList[std::size_t(first)];
    QString wrong;
    QString kind;
    if (isHintItem(first)) {
        wrong = right.left(1).toUpper() + right.mid(1);
        kind = u"capital letters"_s;
    } else {
        wrong = right == u"Nekünk"_s ? u"Nektek"_s : u"Nekünk"_s;
        kind = u"the pronoun that agrees with the suffix"_s;
    }
    answer(wrong);
    for (int step = 0; step < StandardRange.size() && window->nextButton->isEnabled(); ++step)
        answer(state.answerList[std::size_t(state.itemIndex)]);

    const MessageRecorder::Entry box = m_recorder->lastMessage();
    QCOMPARE(box.text, PassEnd);
    QCOMPARE(box.informativeText,
        u"Right at the first showing: 15 of 16 sentences.\n"
        u"Missed most:\n"
        u"%1, once, as in \"%2\" (%3)"_s.arg(kind, wrong, sentenceRecordItem(first).text));
}

void TestRecordWindows::gapTextCompletionCarriesTheSummary()
{
    QVERIFY(openRecord());
    auto *window = openExercise<GapTextWindow>(Destination::Exercise4);
    QVERIFY(window);
    QCoreApplication::processEvents();
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    const auto type = [&window](int gap, const QString &text) {
        TextBox *box = window->gaps.at(std::size_t(gap));
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        typeText(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    for (int gap = 0; gap < GapCount; ++gap) {
        if (gap == 1)
            type(gap, u"Házuk"_s);
        if (gap == 3)
            type(gap, u"az erkelyükről"_s);
        type(gap, gapAnswer(gap));
    }
    const MessageRecorder::Entry box = m_recorder->lastMessage();
    QCOMPARE(box.text, Completed);
    QCOMPARE(box.informativeText,
        u"Right at the first showing: 18 of 20 gaps.\n"
        u"Missed most:\n"
        u"accents, once, as in \"az erkelyükről\" (gap 4)\n"
        u"capital letters, once, as in \"Házuk\" (gap 2)"_s);
    // Reopened, the window compares with the answers of that Start outside any run: its
    // completion has no run to sum up, and says nothing of the one before.
    removeAllWindows();
    window = openExercise<GapTextWindow>(Destination::Exercise4);
    QVERIFY(window);
    // The queued arrival in gap 0 makes it the current gap.
    QCoreApplication::processEvents();
    for (int gap = 0; gap < GapCount; ++gap)
        type(gap, gapAnswer(gap));
    QCOMPARE(m_recorder->lastMessage().text, Completed);
    QCOMPARE(m_recorder->lastMessage().informativeText, QString());
}

void TestRecordWindows::noSummaryWithoutARecord()
{
    // No record installed, as with --no-record: the box is as it always was.
    auto *window = openExercise<GapTextWindow>(Destination::Exercise4);
    QVERIFY(window);
    QCoreApplication::processEvents();
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    for (int gap = 0; gap < GapCount; ++gap) {
        TextBox *box = window->gaps.at(std::size_t(gap));
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        typeText(box, gapAnswer(gap));
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_recorder->messagesOnly().size(), 1);
    QCOMPARE(m_recorder->lastMessage().text, Completed);
    QCOMPARE(m_recorder->lastMessage().informativeText, QString());
}

void TestRecordWindows::aRecordThatCannotBeUsedIsToldOnceAtStart()
{
    const QString path = m_folder->filePath(u"notes.sqlite"_s);
    const QByteArray content = "házunk, kertünk\n"_qba.repeated(40);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    {
        const ProgramRecord record(path);
        QWidget *menu = showMainMenu();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Opened after the menu's first paint; the box follows once no other box is open.
        QTRY_COMPARE(m_recorder->messagesOnly().size(), 1);
        const MessageRecorder::Entry box = m_recorder->lastMessage();
        QCOMPARE(box.title, app().msgTitle);
        QCOMPARE(box.icon, MessageIcon::Exclamation);
        QCOMPARE(box.text,
            u"The record %1 cannot be used: it is not a record of this program. This time "
            u"nothing is recorded; the exercises work as always."_s.arg(
                QDir::toNativeSeparators(path)));

        // The exercises work as always, and nothing asks again.
        auto *window = qobject_cast<DrillWindow *>(goToExercise(Destination::Exercise1a, menu));
        QVERIFY(activateAndWait(window));
        QTest::mouseClick(window->startButton, Qt::LeftButton);
        answerDrill(window, u"x"_s);
        QCoreApplication::processEvents();
        QCOMPARE(m_recorder->messagesOnly().size(), 2);
        QCOMPARE(m_recorder->lastMessage().text, app().msgWrong);
        removeAllWindows();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TestRecordWindows::aFailedWriteIsToldOnce()
{
    test::LearnerRecordDouble record;
    auto *window = openExercise<DrillWindow>(Destination::Exercise1b);
    QVERIFY(window);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(m_recorder->messagesOnly().isEmpty());
    // The next write fails: the disk is full.
    record.fault = RecordFault{u"/home/anna/record.sqlite"_s, u"the disk is full"_s};
    answerDrill(window, u"x"_s);
    QCoreApplication::processEvents();
    // First the answer's own box, then the record's, once no other box is open.
    const QList<MessageRecorder::Entry> shown = m_recorder->messagesOnly();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).text, app().msgWrong);
    QCOMPARE(shown.at(1).title, app().msgTitle);
    QCOMPARE(shown.at(1).icon, MessageIcon::Exclamation);
    QCOMPARE(shown.at(1).text,
        u"The record /home/anna/record.sqlite cannot be used: the disk is full. This time "
        u"nothing is recorded; the exercises work as always."_s);
    // Told once: the next answers bring their own boxes only.
    m_recorder->clear();
    answerDrill(window, u"y"_s);
    answerDrill(window, session().drill.expectedAnswer);
    QCoreApplication::processEvents();
    QCOMPARE(m_recorder->messagesOnly().size(), 1);
    QCOMPARE(m_recorder->lastMessage().text, app().msgWrong);
}

void TestRecordWindows::reviewDrillsExactlyTheItemsDue()
{
    QVERIFY(openRecord());
    writeHistory();
    // By hand: ház/1 has been right at its first showing in two runs since its miss; kert/1
    // was never missed; iskola/1 has one such run since its miss, kert/3 and város/2 none.
    const QStringList dueByHand{u"város/2"_s, u"kert/3"_s, u"iskola/1"_s};

    auto *window = openExercise<DrillWindow>(Destination::Exercise1b);
    QVERIFY(window);
    window->optionsMenu->popup(window->mapToGlobal(QPoint(0, 0)));
    QVERIFY(window->reviewAction->isEnabled());
    window->optionsMenu->hide();
    window->reviewAction->trigger();
    QCoreApplication::processEvents();

    // The review shows itself: its tag, the person picture, its title.
    QCOMPARE(window->variantTag->text(), u"Review."_s);
    QVERIFY(window->variantTag->width() >= window->variantTag->sizeHint().width());
    QVERIFY(window->personPicture->isVisible());
    QVERIFY(!window->suffixHint->isVisible());
    QCOMPARE(window->messageTitle(), app().msgTitle + u": Review."_s);
    QVERIFY(!window->startButton->isEnabled());

    QStringList shown;
    const DrillState &state = session().drill;
    for (int step = 0; step < 10 && window->itemOnShow(); ++step) {
        const QString item
            = window->nounLabel->text().trimmed() + u'/' + QString::number(state.person);
        QCOMPARE(window->personPicture->accessibleName(), u"Person %1"_s.arg(state.person));
        shown << item;
        answerDrill(window, state.expectedAnswer);
    }
    QStringList sortedShown = shown;
    sortedShown.sort();
    QStringList sortedDue = dueByHand;
    sortedDue.sort();
    QCOMPARE(sortedShown, sortedDue);

    // The drill's own completion box, with the summary of the review.
    const MessageRecorder::Entry box = m_recorder->lastMessage();
    QCOMPARE(box.text, Accomplished);
    QCOMPARE(box.title, app().msgTitle + u": Review."_s);
    QCOMPARE(box.informativeText, u"Right at the first showing: 3 of 3 items."_s);

    // Restart runs the window's own variant again.
    QCOMPARE(window->startButton->text(), u"&Restart"_s);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    QCOMPARE(window->variantTag->text(), u"1b."_s);
    QCOMPARE(window->variantTag->geometry(), twipsRect(120, 600, 615, 375));
    QCOMPARE(window->titleLabel->geometry(), twipsRect(840, 600, 5295, 375));
    QVERIFY(window->suffixHint->isVisible());
    QCOMPARE(state.person, 2);
    QCOMPARE(window->messageTitle(), app().msgTitle + u": 1b."_s);
}

void TestRecordWindows::reviewEndsWithPlusOrAVariantButton_data()
{
    QTest::addColumn<bool>("plus");
    QTest::newRow("Plus") << true;
    QTest::newRow("the 1c button") << false;
}

void TestRecordWindows::reviewEndsWithPlusOrAVariantButton()
{
    QFETCH(bool, plus);
    QVERIFY(openRecord());
    writeHistory();
    auto *window = openExercise<DrillWindow>(Destination::Exercise1a);
    QVERIFY(window);
    window->optionsMenu->popup(window->mapToGlobal(QPoint(0, 0)));
    window->optionsMenu->hide();
    window->reviewAction->trigger();
    answerDrill(window, session().drill.expectedAnswer);
    QVERIFY(window->itemOnShow());
    QVERIFY(!window->historyBox->toPlainText().isEmpty());

    QTest::mouseClick(plus ? window->plusButton : window->gridButton(Grid1c), Qt::LeftButton);
    QVERIFY(!window->itemOnShow());
    QVERIFY(window->historyBox->toPlainText().isEmpty());
    QVERIFY(window->startButton->isEnabled());
    QCOMPARE(window->startButton->text(), u"&Start"_s);
    QCOMPARE(window->variantTag->text(), plus ? u"1a."_s : u"1c."_s);
    QCOMPARE(window->variantTag->geometry(), twipsRect(120, 600, 615, 375));
    QCOMPARE(window->titleLabel->geometry(), twipsRect(840, 600, 5295, 375));
    QVERIFY(window->suffixHint->isVisible());
    QVERIFY(!window->personPicture->isVisible());
    // The review's run was given up; Start runs the window's variant.
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    QCOMPARE(session().drill.person, plus ? 1 : 3);
    QCOMPARE(session().drill.itemTotal, plus ? NounRowCount : CoreRowCount);
}

void TestRecordWindows::reviewIsOfferedOnlyWhenItemsAreDue_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no record")
        << u"none"_s << u"Nothing is recorded this time, so there are no mistakes to review."_s;
    QTest::newRow("nothing due")
        << u"empty"_s
        << u"No item is due for review. An item you answer wrong comes back here until it has "
           u"been right at its first showing in two runs."_s;
    QTest::newRow("three due")
        << u"history"_s << u"Items due for review: 3. Each comes back until it is right at once."_s;
}

void TestRecordWindows::reviewIsOfferedOnlyWhenItemsAreDue()
{
    QFETCH(QString, record);
    QFETCH(QString, reason);
    if (record != u"none"_s)
        QVERIFY(openRecord());
    auto *window = openExercise<DrillWindow>(Destination::Exercise1a);
    QVERIFY(window);
    // The set due is asked for each time the menu is about to show.
    if (record == u"history"_s)
        writeHistory();
    window->optionsMenu->popup(window->mapToGlobal(QPoint(0, 0)));
    QAction *review = window->reviewAction;
    QCOMPARE(review->text(), u"&Review my mistakes"_s);
    QCOMPARE(review->isEnabled(), record == u"history"_s);
    QCOMPARE(review->toolTip(), reason);
    QCOMPARE(review->statusTip(), reason);
    // A screen reader hears the reason as the item's description, on this platform too.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(review);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), u"Review my mistakes"_s);
    QCOMPARE(spoken->text(QAccessible::Description), reason);
    QCOMPARE(spoken->state().disabled, record != u"history"_s);
    window->optionsMenu->hide();

    // A disabled item starts nothing.
    review->trigger();
    QCOMPARE(window->itemOnShow(), record == u"history"_s);
}

void TestRecordWindows::progressShowsTheFiguresOfTheRecord()
{
    QVERIFY(openRecord());
    writeHistory();
    auto *menu = qobject_cast<MainMenu *>(showMainMenu());
    QVERIFY(menu);
    QCOMPARE(menu->progressMenu->title(), u"&Progress"_s);
    // Before Help.
    QCOMPARE(menu->menuBar()->actions().indexOf(menu->progressMenu->menuAction()) + 1,
        menu->menuBar()->actions().indexOf(menu->helpMenu->menuAction()));
    QCOMPARE(menu->progressAction->text(), u"&My progress\u2026"_s);
    menu->progressAction->trigger();
    ProgressWindow *progress = ProgressWindow::instance();
    QVERIFY(progress);
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    QCOMPARE(progress->windowTitle(), app().msgTitle + u": My progress"_s);
    QVERIFY(!progress->noRecordLabel->isVisible());

    // By hand: each item's first answer at its first showing in a run, for each of its rules.
    // Day 1: ház wrong, kert and iskola right. Day 2: ház right, iskola wrong. Day 3: ház
    // right, kert/3 and város/2 wrong.
    const QList<QStringList> figures{
        {u"Vowel harmony"_s, u"2024-03-04"_s, u"2"_s, u"1"_s, u"50 %"_s},
        {u"Vowel harmony"_s, u"2024-03-05"_s, u"1"_s, u"1"_s, u"100 %"_s},
        {u"Vowel harmony"_s, u"2024-03-06"_s, u"3"_s, u"1"_s, u"33 %"_s},
        {u"The j of the 3rd person"_s, u"2024-03-06"_s, u"1"_s, u"0"_s, u"0 %"_s},
        {u"The long á or é at the end of the stem"_s, u"2024-03-04"_s, u"1"_s, u"1"_s, u"100 %"_s},
        {u"The long á or é at the end of the stem"_s, u"2024-03-05"_s, u"1"_s, u"0"_s, u"0 %"_s},
        {u"The linking vowel"_s, u"2024-03-06"_s, u"1"_s, u"0"_s, u"0 %"_s},
        {u"The person of the suffix"_s, u"2024-03-04"_s, u"3"_s, u"2"_s, u"67 %"_s},
        {u"The person of the suffix"_s, u"2024-03-05"_s, u"2"_s, u"1"_s, u"50 %"_s},
        {u"The person of the suffix"_s, u"2024-03-06"_s, u"3"_s, u"1"_s, u"33 %"_s},
    };
    QCOMPARE(rowsOf(progress->figuresModel), figures);
    // Each wrong answer once; the latest miss first.
    const QList<QStringList> missed{
        {u"város"_s, u"2nd person plural"_s, u"1"_s, u"2024-03-06 18:00"_s},
        {u"kert"_s, u"3rd person plural"_s, u"1"_s, u"2024-03-06 18:00"_s},
        {u"iskola"_s, u"1st person plural"_s, u"1"_s, u"2024-03-05 10:30"_s},
        {u"ház"_s, u"1st person plural"_s, u"1"_s, u"2024-03-04 09:00"_s},
    };
    QCOMPARE(rowsOf(progress->missedModel), missed);

    // The chart shows the same: a line per rule over the three days.
    const ProgressChart *chart = progress->chart;
    QCOMPARE(chart->dayLabels(), (QStringList{u"03-04"_s, u"03-05"_s, u"03-06"_s}));
    QCOMPARE(chart->series().size(), 5);
    QCOMPARE(chart->series().at(0).name, u"Vowel harmony"_s);
    QCOMPARE(chart->series().at(0).shares, (QList<std::optional<double>>{0.5, 1.0, 1.0 / 3}));
    QCOMPARE(chart->series().at(1).name, u"The j of the 3rd person"_s);
    QCOMPARE(chart->series().at(1).shares,
        (QList<std::optional<double>>{std::nullopt, std::nullopt, 0.0}));

    // Every control is named and reached by the keyboard; Escape closes the window.
    for (QWidget *control :
        std::initializer_list<QWidget *>{progress->figuresTable, progress->missedTable,
            progress->exportButton, progress->forgetButton, progress->closeButton}) {
        QVERIFY(!control->objectName().isEmpty());
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
        QVERIFY(spoken && !spoken->text(QAccessible::Name).isEmpty());
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
    }
    QVERIFY(!progress->chart->accessibleName().isEmpty());
    QTest::keyClick(progress, Qt::Key_Escape);
    settle();
    QVERIFY(!ProgressWindow::instance());
}

void TestRecordWindows::progressWithoutARecordSaysSo()
{
    ProgressWindow *progress = ProgressWindow::showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    QVERIFY(progress->noRecordLabel->isVisible());
    QCOMPARE(progress->noRecordLabel->text(), ProgressWindow::NoRecordText);
    // The keyboard reaches the text, and with it a screen reader.
    QVERIFY(progress->noRecordLabel->focusPolicy() & Qt::TabFocus);
    QVERIFY(!progress->chart->isVisible());
    QVERIFY(!progress->figuresTable->isVisible());
    QVERIFY(!progress->missedTable->isVisible());
    QVERIFY(!progress->exportButton->isEnabled());
    QVERIFY(!progress->forgetButton->isEnabled());
    QVERIFY(progress->closeButton->isEnabled());
    QTest::mouseClick(progress->closeButton, Qt::LeftButton);
    settle();
    QVERIFY(!ProgressWindow::instance());
}

void TestRecordWindows::forgetAsksFirst()
{
    QVERIFY(openRecord());
    writeHistory();
    ProgressWindow *progress = ProgressWindow::showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    QCOMPARE(progress->figuresModel->rowCount(), 10);

    m_recorder->replies = {Reply::No};
    QTest::mouseClick(progress->forgetButton, Qt::LeftButton);
    QCOMPARE(m_recorder->questionsOnly().size(), 1);
    const MessageRecorder::Entry question = m_recorder->questionsOnly().constFirst();
    QCOMPARE(question.title, app().msgTitle);
    QCOMPARE(question.text, u"Forget your record?"_s);
    QCOMPARE(question.informativeText,
        u"Every answer recorded so far, in every exercise, is deleted. This cannot be undone."_s);
    QCOMPARE(progress->figuresModel->rowCount(), 10);
    QVERIFY(m_store->dueItems()->size() == 3);

    m_recorder->replies = {Reply::Yes};
    QTest::mouseClick(progress->forgetButton, Qt::LeftButton);
    QCOMPARE(m_recorder->questionsOnly().size(), 2);
    QCOMPARE(progress->figuresModel->rowCount(), 0);
    QCOMPARE(progress->missedModel->rowCount(), 0);
    QVERIFY(m_store->dueItems()->isEmpty());
    QCOMPARE(m_store->progress()->days.size(), 0);
    // The file stays a record, which goes on recording.
    QVERIFY(m_store->isOpen());
    QVERIFY(QFile::exists(m_folder->filePath(u"record.sqlite"_s)));
    QCOMPARE(m_recorder->messagesOnly().size(), 0);
}

void TestRecordWindows::exportWritesTheChosenFile()
{
    QVERIFY(openRecord());
    writeHistory();
    ProgressWindow *progress = ProgressWindow::showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    const QString csv = m_folder->filePath(u"for the teacher.csv"_s);
    progress->chooseCsvFile = [&](QWidget *) { return csv; };
    QTest::mouseClick(progress->exportButton, Qt::LeftButton);
    QCOMPARE(m_recorder->lastMessage().text,
        u"12 answers written to %1."_s.arg(QDir::toNativeSeparators(csv)));
    QCOMPARE(m_recorder->lastMessage().icon, MessageIcon::Information);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(
        lines.constFirst(), "time,exercise,variant,item,person,typed,verdict,kinds,rules\r"_qba);
    // The header, twelve answers and the end of the last line.
    QCOMPARE(lines.size(), 14);

    // Cancelled in the dialog: nothing is written, nothing said.
    m_recorder->clear();
    progress->chooseCsvFile = [](QWidget *) { return QString(); };
    QTest::mouseClick(progress->exportButton, Qt::LeftButton);
    QVERIFY(m_recorder->entries.isEmpty());
}

QTEST_MAIN(TestRecordWindows)
#include "tst_record_windows.moc"
