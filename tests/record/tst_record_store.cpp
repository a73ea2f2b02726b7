// The learner's record against a temporary file: a row per answer, runs, the review rule,
// the summary and progress figures on hand-written histories, the CSV read back, the
// schema's version and migration, files that are not records left untouched, a full disk,
// and forgetting.

#include "core/learner_record.h"
#include "learner_record_double.h"
#include "record/record_store.h"
#include "record_file_probe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::test;

namespace
{

const QStringList DiagnosisOrder{u"stem-change"_s, u"lengthening"_s, u"j"_s, u"harmony"_s,
    u"linking-vowel"_s, u"other-person"_s, u"pronoun-agreement"_s, u"accents"_s, u"capitals"_s};

// The time the store is told, an hour ahead of UTC whatever the machine's zone.
struct TestClock {
    QDateTime time{QDate(2024, 3, 4), QTime(9, 0), Qt::OffsetFromUTC, 3600};
    RecordStore::Clock function()
    {
        return [this] { return time; };
    }
    void set(const QString &localTime)
    {
        time = QDateTime(QDateTime::fromString(localTime, u"yyyy-MM-dd'T'HH:mm"_s).date(),
            QDateTime::fromString(localTime, u"yyyy-MM-dd'T'HH:mm"_s).time(), Qt::OffsetFromUTC,
            3600);
    }
};

// "ház/1": a noun with its person; "8:Nektek van": a numbered sentence or gap.
RecordItem parseItem(const QString &token)
{
    const qsizetype colon = token.indexOf(u':');
    if (colon > 0)
        return RecordItem{token.mid(colon + 1), token.left(colon).toInt(), 0};
    const qsizetype slash = token.lastIndexOf(u'/');
    return RecordItem{token.left(slash), 0, token.mid(slash + 1).toInt()};
}

// Plays a history written one event a line:
//   run 1 1a | done | abandon | context 2 2 (answers for another exercise, no run started)
//   at 2024-03-01T10:00 (the clock) | show ház/1
//   ház/1 rejected typed=házünk kinds=harmony,accents rules=harmony
// Each answer comes a second after the one before.
void play(RecordStore &store, TestClock &clock, const QStringList &events)
{
    QString exercise = u"1"_s;
    QString variant = u"1a"_s;
    for (const QString &event : events) {
        const QStringList words = event.split(u' ', Qt::SkipEmptyParts);
        const QString &head = words.at(0);
        if (head == u"run"_s) {
            exercise = words.at(1);
            variant = words.at(2);
            store.runStarted(exercise, variant);
        } else if (head == u"context"_s) {
            exercise = words.at(1);
            variant = words.at(2);
        } else if (head == u"done"_s) {
            store.runCompleted();
        } else if (head == u"abandon"_s) {
            store.runAbandoned();
        } else if (head == u"at"_s) {
            clock.set(words.at(1));
        } else if (head == u"show"_s) {
            store.itemShown(parseItem(words.at(1)));
        } else {
            RecordedAnswer answer{
                exercise, variant, parseItem(head), QString(), words.at(1), {}, {}};
            answer.typed = answer.item.text + u"?"_s;
            for (const QString &word : words.mid(2)) {
                const QString value = word.section(u'=', 1);
                if (word.startsWith(u"typed="_s))
                    answer.typed = value;
                else if (word.startsWith(u"kinds="_s))
                    answer.kinds = value.split(u',');
                else if (word.startsWith(u"rules="_s))
                    answer.rules = value.split(u',');
            }
            store.answerChecked(answer);
            clock.time = clock.time.addSecs(1);
        }
    }
}

// A small RFC 4180 reader: quoted fields with doubled quotes and line breaks, CR LF lines.
QList<QStringList> parseCsv(const QString &text, bool *wellFormed)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    *wellFormed = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty()) {
            quoted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            row.append(field);
            field.clear();
            rows.append(row);
            row.clear();
            ++i;
        } else if (c == u'\n' || c == u'\r' || c == u'"') {
            *wellFormed = false; // a bare line break or quote outside quotes
        } else {
            field += c;
        }
    }
    if (quoted || !field.isEmpty() || !row.isEmpty())
        *wellFormed = false; // the last line did not end in CR LF
    return rows;
}

mode_t fileMode(const QString &path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

ino_t inodeOf(const QString &path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A record made by the store and closed again.
void makeRecord(const QString &path, int answers)
{
    TestClock clock;
    RecordStore store(path, clock.function());
    QVERIFY(store.open(RecordStore::Opening::CreateFile));
    store.runStarted(u"1"_s, u"1a"_s);
    for (int i = 0; i < answers; ++i) {
        store.answerChecked({u"1"_s, u"1a"_s, {u"szó%1"_s.arg(i), 0, 1},
            u"szavunk %1 "_s.arg(i).repeated(12), VerdictKey::Rejected, {u"harmony"_s}, {}});
    }
    store.runCompleted();
}

QStringList dueTokens(RecordStore &store)
{
    QStringList tokens;
    const auto due = store.dueItems();
    if (!due)
        return {u"no record"_s};
    for (const DueItem &item : *due)
        tokens.append(u"%1/%2"_s.arg(item.noun).arg(item.person));
    return tokens;
}

} // namespace

class TestRecordStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_fileCount = 0;

    QString newPath() { return m_dir.filePath(u"record-%1.sqlite"_s.arg(++m_fileCount)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void withoutRecordNothingIsKept()
    {
        setLearnerRecord(nullptr);
        LearnerRecord &none = learnerRecord();
        none.runStarted(u"1"_s, u"1a"_s);
        none.answerChecked(
            {u"1"_s, u"1a"_s, {u"ház"_s, 0, 1}, u"házunk"_s, VerdictKey::Accepted, {}, {}});
        QVERIFY(!none.takeFault());
        QVERIFY(!none.lastRunSummary(DiagnosisOrder));
        QVERIFY(!none.dueItems());
        QVERIFY(!none.progress());
        QVERIFY(!none.exportCsv(m_dir.filePath(u"none.csv"_s), ExistingFile::Refuse).written);
        QVERIFY(!QFile::exists(m_dir.filePath(u"none.csv"_s)));

        // An installed record takes the calls, and its going leaves none again.
        {
            LearnerRecordDouble record;
            QCOMPARE(&learnerRecord(), &record);
            learnerRecord().runStarted(u"1"_s, u"review"_s);
            learnerRecord().itemShown({u"ház"_s, 0, 2});
            QCOMPARE(record.calls, (QStringList{u"run 1 review"_s, u"shown ház/2"_s}));
        }
        QVERIFY(!learnerRecord().dueItems());
    }

    void aRowPerAnswer_data()
    {
        QTest::addColumn<RecordedAnswer>("answer");
        QTest::addColumn<QStringList>("row");
        // Columns read back: exercise, variant, item, item_number, person, typed, verdict,
        // kinds, rules, at, day.
        const QStringList when{u"2024-03-04T09:00:00+01:00"_s, u"2024-03-04"_s};
        QTest::newRow("drill, rejected, two kinds")
            << RecordedAnswer{u"1"_s, u"1a-c"_s, {u"ház"_s, 0, 3}, u" hazük "_s,
                   VerdictKey::Rejected, {u"harmony"_s, u"accents"_s}, {u"harmony"_s, u"j"_s}}
            << QStringList{u"1"_s, u"1a-c"_s, u"ház"_s, QString(), u"3"_s, u" hazük "_s,
                   u"rejected"_s, u"harmony accents"_s, u"harmony j"_s}
                + when;
        QTest::newRow("review, accepted")
            << RecordedAnswer{u"1"_s, u"review"_s, {u"pohár"_s, 0, 1}, u"poharunk"_s,
                   VerdictKey::Accepted, {}, {u"stem-change"_s}}
            << QStringList{u"1"_s, u"review"_s, u"pohár"_s, QString(), u"1"_s, u"poharunk"_s,
                   u"accepted"_s, QString(), u"stem-change"_s}
                + when;
        QTest::newRow("sentence, accepted after a wrong try")
            << RecordedAnswer{u"2"_s, u"2+"_s, {u"Nektek van szép ___ ."_s, 8, 0}, u"Nektek"_s,
                   VerdictKey::AcceptedAfterWrongTry, {}, {}}
            << QStringList{u"2"_s, u"2+"_s, u"Nektek van szép ___ ."_s, u"8"_s, QString(),
                   u"Nektek"_s, u"accepted-after-wrong-try"_s, QString(), QString()}
                + when;
        QTest::newRow("gap, rejected, capitals")
            << RecordedAnswer{u"4"_s, u"4"_s, {u"Budapesten"_s, 1, 0}, u"budapesten"_s,
                   VerdictKey::Rejected, {u"capitals"_s}, {}}
            << QStringList{u"4"_s, u"4"_s, u"Budapesten"_s, u"1"_s, QString(), u"budapesten"_s,
                   u"rejected"_s, u"capitals"_s, QString()}
                + when;
    }

    void aRowPerAnswer()
    {
        QFETCH(RecordedAnswer, answer);
        QFETCH(QStringList, row);
        TestClock clock;
        const QString path = newPath();
        RecordStore store(path, clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        store.runStarted(answer.exercise, answer.variant);
        store.answerChecked(answer);
        // Committed before the call returned: another connection sees it.
        const QList<QStringList> rows = queryRows(path,
            u"SELECT exercise, variant, item, item_number, person, typed, verdict, kinds, rules,"
            " at, day FROM answers"_s);
        QCOMPARE(rows, QList<QStringList>{row});
        QVERIFY(!store.takeFault());
    }

    void onlyTheThreeVerdictsAreRecorded()
    {
        TestClock clock;
        const QString path = newPath();
        RecordStore store(path, clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        for (const QString &verdict : {u"not-checked"_s, QString(), u"Accepted"_s}) {
            QTest::ignoreMessage(QtWarningMsg,
                qPrintable(
                    u"learner record: no answer recorded with the verdict '%1'"_s.arg(verdict)));
            store.answerChecked({u"1"_s, u"1a"_s, {u"ház"_s, 0, 1}, u"házunk"_s, verdict, {}, {}});
        }
        QCOMPARE(queryRows(path, u"SELECT count(*) FROM answers"_s).value(0).value(0), u"0"_s);
        QVERIFY(!store.takeFault());
        QVERIFY(store.isOpen());
    }

    void runsAreRows()
    {
        TestClock clock;
        const QString path = newPath();
        {
            RecordStore store(path, clock.function());
            QVERIFY(store.open(RecordStore::Opening::CreateFile));
            play(store, clock,
                {u"run 1 1a"_s, u"ház/1 accepted"_s, u"done"_s, u"run 1 1b"_s, u"ház/2 rejected"_s,
                    u"abandon"_s, u"run 2 2"_s, u"run 4 4"_s, u"1:Budapesten accepted"_s});
            // The last run is still open when the store goes: the program ends, the run with it.
        }
        const QList<QStringList> runs = queryRows(path,
            u"SELECT exercise, variant, outcome, ended IS NOT NULL FROM runs"
            " ORDER BY id"_s);
        const QList<QStringList> expected{{u"1"_s, u"1a"_s, u"completed"_s, u"1"_s},
            {u"1"_s, u"1b"_s, u"abandoned"_s, u"1"_s},
            {u"2"_s, u"2"_s, u"abandoned"_s, u"1"_s}, // a new start abandons it
            {u"4"_s, u"4"_s, u"abandoned"_s, u"1"_s}};
        QCOMPARE(runs, expected);
        const QList<QStringList> answers = queryRows(path,
            u"SELECT a.item, r.variant FROM answers a JOIN runs r ON r.id = a.run ORDER BY a.id"_s);
        const QList<QStringList> expectedAnswers{
            {u"ház"_s, u"1a"_s}, {u"ház"_s, u"1b"_s}, {u"Budapesten"_s, u"4"_s}};
        QCOMPARE(answers, expectedAnswers);
    }

    void summary_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("right");
        QTest::addColumn<QStringList>("missed"); // kind:findings:example

        QTest::newRow("all right at once") << QStringList{u"run 1 1a"_s, u"show ház/1"_s,
            u"ház/1 accepted"_s, u"show kert/1"_s, u"kert/1 accepted"_s, u"done"_s}
                                           << 2 << 2 << QStringList();
        QTest::newRow("a wrong try, then right at a later showing") << QStringList{u"run 1 1a"_s,
            u"show ház/1"_s, u"ház/1 rejected typed=házünk kinds=harmony"_s,
            u"ház/1 accepted-after-wrong-try"_s, u"show kert/1"_s, u"kert/1 accepted"_s,
            u"show ház/1"_s, u"ház/1 accepted"_s,
            u"done"_s} << 2 << 1 << QStringList{u"harmony:1:házünk"_s};
        // The star of a wrong try in an earlier run is not a miss in this one.
        QTest::newRow("star carried over from the run before")
            << QStringList{u"run 1 1a"_s, u"show ház/1"_s, u"ház/1 rejected"_s, u"run 1 1a"_s,
                   u"show ház/1"_s, u"ház/1 accepted-after-wrong-try"_s, u"done"_s}
            << 1 << 1 << QStringList();
        QTest::newRow("an answer to an item not announced is its first showing")
            << QStringList{u"run 1 1b"_s, u"ház/2 accepted"_s, u"ház/2 accepted"_s, u"done"_s} << 1
            << 1 << QStringList();
        QTest::newRow("persons are items of their own")
            << QStringList{u"run 1 1a-c"_s, u"show ház/1"_s, u"ház/1 accepted"_s, u"show ház/3"_s,
                   u"ház/3 rejected kinds=j"_s, u"ház/3 accepted-after-wrong-try"_s, u"done"_s}
            << 2 << 1 << QStringList{u"j:1:ház?"_s};
        QTest::newRow("ties go to the earlier kind, the example is the latest wrong answer")
            << QStringList{u"run 1 1a"_s, u"show ház/1"_s,
                   u"ház/1 rejected typed=hazunk kinds=accents"_s,
                   u"ház/1 rejected typed=házünk kinds=harmony"_s,
                   u"ház/1 rejected typed=hazünk kinds=harmony,accents"_s,
                   u"ház/1 accepted-after-wrong-try"_s, u"show kert/1"_s,
                   u"kert/1 rejected typed=kertetek kinds=other-person"_s,
                   u"kert/1 rejected typed=kertjünk kinds=j"_s,
                   u"kert/1 accepted-after-wrong-try"_s, u"done"_s}
            << 2 << 0
            << QStringList{u"harmony:2:hazünk"_s, u"accents:2:hazünk"_s, u"j:1:kertjünk"_s};
        QTest::newRow("a kind outside the order comes after the known ones")
            << QStringList{u"run 1 1a"_s, u"ház/1 rejected typed=a kinds=zz-new"_s,
                   u"ház/1 rejected typed=b kinds=aa-new"_s,
                   u"ház/1 rejected typed=c kinds=capitals"_s, u"ház/1 accepted-after-wrong-try"_s,
                   u"done"_s}
            << 1 << 0 << QStringList{u"capitals:1:c"_s, u"aa-new:1:b"_s, u"zz-new:1:a"_s};
        QTest::newRow("only the run's own answers") << QStringList{u"run 1 1a"_s,
            u"ház/1 rejected kinds=harmony"_s, u"run 1 1a"_s, u"context 2 2"_s,
            u"8:Nekünk rejected kinds=pronoun-agreement"_s, u"context 1 1a"_s, u"kert/1 accepted"_s,
            u"done"_s} << 1 << 1 << QStringList();
        QTest::newRow("a sentence pass") << QStringList{u"run 2 2"_s, u"show 3:Nekünk"_s,
            u"3:Nekünk rejected typed=kertünk kinds=harmony"_s,
            u"3:Nekünk accepted-after-wrong-try"_s, u"show 5:Nekik"_s, u"5:Nekik accepted"_s,
            u"done"_s} << 2 << 1 << QStringList{u"harmony:1:kertünk"_s};
    }

    void summary()
    {
        QFETCH(QStringList, events);
        QFETCH(int, shown);
        QFETCH(int, right);
        QFETCH(QStringList, missed);
        TestClock clock;
        RecordStore store(newPath(), clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        QVERIFY(!store.lastRunSummary(DiagnosisOrder)); // no run completed yet
        play(store, clock, events);
        const std::optional<RunSummary> summary = store.lastRunSummary(DiagnosisOrder);
        QVERIFY(summary);
        QCOMPARE(summary->shown, shown);
        QCOMPARE(summary->rightAtFirstShowing, right);
        QStringList kinds;
        for (const RunSummary::MissedKind &kind : summary->missedKinds)
            kinds.append(u"%1:%2:%3"_s.arg(kind.kind).arg(kind.findings).arg(kind.example));
        QCOMPARE(kinds, missed);
    }

    void summaryExampleNamesItsItem()
    {
        TestClock clock;
        RecordStore store(newPath(), clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        play(store, clock,
            {u"run 1 1a-c"_s, u"pohár/3 rejected typed=pohárjuk kinds=stem-change"_s,
                u"pohár/3 accepted-after-wrong-try"_s, u"done"_s});
        const auto summary = store.lastRunSummary(DiagnosisOrder);
        QVERIFY(summary);
        QCOMPARE(summary->missedKinds.size(), 1);
        QCOMPARE(summary->missedKinds.at(0).exampleItem, (RecordItem{u"pohár"_s, 0, 3}));
    }

    void dueRule_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("due");

        QTest::newRow("never wrong")
            << QStringList{u"run 1 1a"_s, u"ház/1 accepted"_s, u"done"_s} << QStringList();
        QTest::newRow("wrong once") << QStringList{u"run 1 1a"_s, u"ház/1 rejected"_s,
            u"ház/1 accepted-after-wrong-try"_s, u"done"_s}
                                    << QStringList{u"ház/1"_s};
        QTest::newRow("then right at first showing in one run") << QStringList{u"run 1 1a"_s,
            u"ház/1 rejected"_s, u"run 1 1a"_s, u"ház/1 accepted"_s, u"done"_s}
                                                                << QStringList{u"ház/1"_s};
        QTest::newRow("then right at first showing in two runs") << QStringList{u"run 1 1a"_s,
            u"ház/1 rejected"_s, u"run 1 1a"_s, u"ház/1 accepted"_s, u"done"_s, u"run 1 1a"_s,
            u"ház/1 accepted"_s, u"abandon"_s} << QStringList();
        QTest::newRow("the star of an earlier run does not hold it back") << QStringList{
            u"run 1 1a"_s, u"ház/1 rejected"_s, u"run 1 1a"_s, u"ház/1 accepted-after-wrong-try"_s,
            u"run 1 review"_s, u"ház/1 accepted"_s} << QStringList();
        QTest::newRow("a later showing in the same run does not count") << QStringList{
            u"run 1 1a"_s, u"show ház/1"_s, u"ház/1 rejected"_s,
            u"ház/1 accepted-after-wrong-try"_s, u"show ház/1"_s, u"ház/1 accepted"_s,
            u"run 1 1a"_s, u"ház/1 accepted"_s} << QStringList{u"ház/1"_s};
        QTest::newRow("wrong again after two right runs")
            << QStringList{u"run 1 1a"_s, u"ház/1 rejected"_s, u"run 1 1a"_s, u"ház/1 accepted"_s,
                   u"run 1 1a"_s, u"ház/1 accepted"_s, u"run 1 1a"_s, u"ház/1 rejected"_s}
            << QStringList{u"ház/1"_s};
        QTest::newRow("a wrong try in a right run's later showing") << QStringList{u"run 1 1a"_s,
            u"ház/1 rejected"_s, u"run 1 1a"_s, u"show ház/1"_s, u"ház/1 accepted"_s,
            u"show ház/1"_s, u"ház/1 rejected"_s, u"run 1 1a"_s, u"ház/1 accepted"_s}
                                                                    << QStringList{u"ház/1"_s};
        QTest::newRow("each person is its own item") << QStringList{u"run 1 1a-c"_s,
            u"ház/2 rejected"_s, u"ház/1 accepted"_s, u"run 1 1a-c"_s, u"ház/1 rejected"_s,
            u"run 1 1b"_s, u"ház/2 accepted"_s, u"run 1 1b"_s, u"ház/2 accepted"_s}
                                                     << QStringList{u"ház/1"_s};
        QTest::newRow("answers outside a run never clear it") << QStringList{u"ház/1 rejected"_s,
            u"context 1 1a"_s, u"ház/1 accepted"_s, u"ház/1 accepted"_s}
                                                              << QStringList{u"ház/1"_s};
        QTest::newRow("other exercises are not due") << QStringList{u"run 2 2"_s,
            u"3:kertünk rejected"_s, u"run 4 4"_s, u"7:házuk rejected"_s}
                                                     << QStringList();
        QTest::newRow("most recently missed first") << QStringList{u"run 1 1a"_s,
            u"ház/1 rejected"_s, u"kert/1 rejected"_s, u"alma/1 rejected"_s,
            u"ház/1 rejected"_s} << QStringList{u"ház/1"_s, u"alma/1"_s, u"kert/1"_s};
    }

    void dueRule()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, due);
        TestClock clock;
        RecordStore store(newPath(), clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        play(store, clock, events);
        QCOMPARE(dueTokens(store), due);
    }

    void atMostTwentyDue()
    {
        TestClock clock;
        RecordStore store(newPath(), clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        QStringList events{u"run 1 1a"_s};
        QStringList latest;
        for (int i = 0; i < 23; ++i) {
            events.append(u"szó%1/1 rejected"_s.arg(i));
            if (i >= 3)
                latest.prepend(u"szó%1/1"_s.arg(i));
        }
        play(store, clock, events);
        QCOMPARE(dueTokens(store), latest);
    }

    void progressFigures()
    {
        TestClock clock;
        RecordStore store(newPath(), clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        play(store, clock,
            {
                // Before the last 30 calendar days, but among the last 30 days with answers.
                u"at 2024-01-15T18:00"_s,
                u"run 1 1a"_s,
                u"alma/1 rejected rules=harmony"_s,
                u"alma/1 rejected rules=harmony"_s,
                u"alma/1 rejected rules=harmony"_s,
                u"abandon"_s,
                u"at 2024-03-01T10:00"_s,
                u"run 1 1a"_s,
                u"ház/1 accepted rules=harmony"_s,
                u"kert/1 rejected rules=harmony"_s,
                u"kert/1 accepted-after-wrong-try rules=harmony"_s,
                u"abandon"_s,
                u"run 1 1a"_s,
                u"kert/1 accepted rules=harmony"_s,
                u"done"_s,
                u"at 2024-03-03T23:58"_s,
                u"run 1 1b"_s,
                u"ház/2 accepted rules=harmony,linking-vowel"_s,
                u"kert/2 rejected rules=harmony,linking-vowel"_s,
                u"kert/2 rejected rules=harmony,linking-vowel"_s,
                u"kert/2 accepted-after-wrong-try rules=harmony,linking-vowel"_s,
                u"asztal/2 rejected rules=linking-vowel"_s,
                u"asztal/2 accepted-after-wrong-try rules=linking-vowel"_s,
                u"done"_s,
                u"at 2024-03-04T08:30"_s,
                u"run 2 2"_s,
                u"8:Nekünk accepted"_s,
                u"3:házatok rejected rules=linking-vowel"_s,
            });
        clock.set(u"2024-03-04T12:00"_s);
        const std::optional<ProgressFigures> progress = store.progress();
        QVERIFY(progress);
        const QList<QDate> days{
            QDate(2024, 1, 15), QDate(2024, 3, 1), QDate(2024, 3, 3), QDate(2024, 3, 4)};
        QCOMPARE(progress->days, days);
        // Worked out by hand: each run's first answer to an item, per rule of the item.
        const QList<RuleDayFigure> figures{
            {u"harmony"_s, QDate(2024, 1, 15), 1, 0},
            {u"harmony"_s, QDate(2024, 3, 1), 3, 2},
            {u"harmony"_s, QDate(2024, 3, 3), 2, 1},
            {u"linking-vowel"_s, QDate(2024, 3, 3), 3, 1},
            {u"linking-vowel"_s, QDate(2024, 3, 4), 1, 0},
        };
        QCOMPARE(progress->figures, figures);
        QStringList missed;
        for (const MissedItem &item : progress->mostMissed) {
            missed.append(
                u"%1/%2 %3 %4"_s.arg(item.noun)
                    .arg(item.person)
                    .arg(item.misses)
                    .arg(item.lastMiss.toOffsetFromUtc(3600).toString(u"yyyy-MM-dd HH:mm:ss"_s)));
        }
        const QStringList expectedMissed{u"kert/2 2 2024-03-03 23:58:02"_s,
            u"asztal/2 1 2024-03-03 23:58:04"_s, u"kert/1 1 2024-03-01 10:00:01"_s};
        QCOMPARE(missed, expectedMissed);
    }

    void progressKeepsTheLastThirtyDaysWithAnswers()
    {
        TestClock clock;
        RecordStore store(newPath(), clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        QStringList events{u"run 1 1a"_s};
        // 31 days with answers, every other calendar day.
        for (int day = 0; day < 31; ++day) {
            events.append(
                u"at %1T10:00"_s.arg(QDate(2024, 1, 1).addDays(2 * day).toString(Qt::ISODate)));
            events.append(u"run 1 1a"_s);
            events.append(u"ház/1 accepted rules=harmony"_s);
        }
        play(store, clock, events);
        const auto progress = store.progress();
        QVERIFY(progress);
        QCOMPARE(progress->days.size(), 30);
        QCOMPARE(progress->days.constFirst(), QDate(2024, 1, 3));
        QCOMPARE(progress->days.constLast(), QDate(2024, 1, 1).addDays(60));
        QCOMPARE(progress->figures.size(), 30);
        QCOMPARE(
            progress->figures.constFirst(), (RuleDayFigure{u"harmony"_s, QDate(2024, 1, 3), 1, 1}));
    }

    void csvReadBack()
    {
        TestClock clock;
        RecordStore store(newPath(), clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        store.runStarted(u"1"_s, u"1a-c"_s);
        store.answerChecked({u"1"_s, u"1a-c"_s, {u"ház"_s, 0, 3}, u" hazük, \"no\"\nújra"_s,
            VerdictKey::Rejected, {u"harmony"_s, u"accents"_s}, {u"harmony"_s, u"j"_s}});
        clock.time = clock.time.addSecs(75);
        store.answerChecked({u"1"_s, u"1a-c"_s, {u"ház"_s, 0, 3}, u"házuk"_s,
            VerdictKey::AcceptedAfterWrongTry, {}, {u"harmony"_s, u"j"_s}});
        store.runStarted(u"2"_s, u"2"_s);
        store.answerChecked({u"2"_s, u"2"_s, {u"Nekünk nincs ___, de van házunk."_s, 12, 0},
            u"kertünk"_s, VerdictKey::Accepted, {}, {}});

        const QString csvPath = m_dir.filePath(u"export.csv"_s);
        const ExportOutcome outcome = store.exportCsv(csvPath, ExistingFile::Refuse);
        QVERIFY2(outcome.written, qPrintable(outcome.problem));
        QCOMPARE(outcome.answers, 3);
        const QByteArray bytes = fileBytes(csvPath);
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        bool wellFormed = false;
        const QList<QStringList> rows = parseCsv(QString::fromUtf8(bytes), &wellFormed);
        QVERIFY(wellFormed);
        const QList<QStringList> expected{
            {u"time"_s, u"exercise"_s, u"variant"_s, u"item"_s, u"person"_s, u"typed"_s,
                u"verdict"_s, u"kinds"_s, u"rules"_s},
            {u"2024-03-04T09:00:00+01:00"_s, u"1"_s, u"1a-c"_s, u"ház"_s, u"3"_s,
                u" hazük, \"no\"\nújra"_s, u"rejected"_s, u"harmony accents"_s, u"harmony j"_s},
            {u"2024-03-04T09:01:15+01:00"_s, u"1"_s, u"1a-c"_s, u"ház"_s, u"3"_s, u"házuk"_s,
                u"accepted-after-wrong-try"_s, QString(), u"harmony j"_s},
            {u"2024-03-04T09:01:15+01:00"_s, u"2"_s, u"2"_s,
                u"12: Nekünk nincs ___, de van házunk."_s, QString(), u"kertünk"_s, u"accepted"_s,
                QString(), QString()},
        };
        QCOMPARE(rows, expected);

        // Never over a file that is there; Replace puts a whole new one in its place.
        QFile::setPermissions(csvPath, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile(csvPath).open(QIODevice::WriteOnly | QIODevice::Truncate));
        const ExportOutcome refused = store.exportCsv(csvPath, ExistingFile::Refuse);
        QVERIFY(!refused.written);
        QCOMPARE(refused.problem, u"it already exists"_s);
        QCOMPARE(fileBytes(csvPath), QByteArray());
        QVERIFY(store.exportCsv(csvPath, ExistingFile::Replace).written);
        QCOMPARE(fileBytes(csvPath), bytes);

        const QString nowhere = m_dir.filePath(u"no such folder/export.csv"_s);
        const ExportOutcome unwritable = store.exportCsv(nowhere, ExistingFile::Refuse);
        QVERIFY(!unwritable.written);
        QVERIFY(!unwritable.problem.isEmpty());
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    void newRecordIsOursAndPrivate_data()
    {
        QTest::addColumn<bool>("emptyFileFirst");
        QTest::newRow("no file") << false;
        QTest::newRow("an empty file") << true;
    }

    void newRecordIsOursAndPrivate()
    {
        QFETCH(bool, emptyFileFirst);
        const QString path = newPath();
        if (emptyFileFirst) {
            QFile empty(path);
            QVERIFY(empty.open(QIODevice::WriteOnly));
            empty.close();
            QVERIFY(QFile::setPermissions(
                path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        {
            RecordStore store(path);
            QVERIFY(store.open(RecordStore::Opening::CreateFile));
            QCOMPARE(fileMode(path), mode_t(0600));
        }
        const QByteArray header = fileBytes(path).left(100);
        QVERIFY(header.startsWith(QByteArray("SQLite format 3\0", 16)));
        QCOMPARE(header.mid(68, 4), QByteArray("ZUMP")); // application_id
        QCOMPARE(queryRows(path, u"PRAGMA user_version"_s).value(0).value(0), u"2"_s);
        QCOMPARE(queryRows(path, u"PRAGMA journal_mode"_s).value(0).value(0), u"wal"_s);
        QCOMPARE(fileMode(path), mode_t(0600));
        QCOMPARE(sideFiles(path), QStringList());
    }

    void createsTheDefaultFolderOnly()
    {
        const QString named = m_dir.filePath(u"not there/record.sqlite"_s);
        RecordStore store(named);
        QVERIFY(!store.open(RecordStore::Opening::CreateFile));
        QCOMPARE(store.takeFault()->reason, u"its folder does not exist"_s);
        QVERIFY(!QFileInfo::exists(m_dir.filePath(u"not there"_s)));

        const QString deep = m_dir.filePath(u"data/zumpo/record.sqlite"_s);
        RecordStore defaultRecord(deep);
        QVERIFY(defaultRecord.open(RecordStore::Opening::CreateFolderAndFile));
        QVERIFY(QFileInfo::exists(deep));
    }

    void readingNeedsARecord_data()
    {
        QTest::addColumn<bool>("emptyFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << false << u"there is no such file"_s;
        QTest::newRow("empty") << true << u"it is empty: nothing has been recorded in it"_s;
    }

    void readingNeedsARecord()
    {
        QFETCH(bool, emptyFile);
        QFETCH(QString, reason);
        const QString path = newPath();
        if (emptyFile)
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        RecordStore store(path);
        QVERIFY(!store.open(RecordStore::Opening::ExistingOnly));
        QCOMPARE(store.takeFault()->reason, reason);
        QCOMPARE(QFileInfo::exists(path), emptyFile);
        QCOMPARE(fileBytes(path), QByteArray());
    }

    void migratesAVersion1Record()
    {
        const QString path = newPath();
        QFile script(QStringLiteral(ZUMPO_FIXTURES "/record_v1.sql"));
        QVERIFY(script.open(QIODevice::ReadOnly));
        QVERIFY(runScript(path, QString::fromUtf8(script.readAll())));
        QCOMPARE(queryRows(path, u"PRAGMA user_version"_s).value(0).value(0), u"1"_s);

        TestClock clock;
        RecordStore store(path, clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        QCOMPARE(queryRows(path, u"PRAGMA user_version"_s).value(0).value(0), u"2"_s);
        // The first answer at each item's first showing in a run, worked out from the old rows.
        const QList<QStringList> firstAnswers
            = queryRows(path, u"SELECT id, first_answer FROM answers ORDER BY id"_s);
        const QList<QStringList> expected{{u"1"_s, u"1"_s}, {u"2"_s, u"0"_s}, {u"3"_s, u"1"_s},
            {u"4"_s, u"0"_s}, {u"5"_s, u"1"_s}, {u"6"_s, u"0"_s}};
        QCOMPARE(firstAnswers, expected);
        // The run an old program left open has no owner to wait for.
        QCOMPARE(queryRows(path, u"SELECT outcome FROM runs ORDER BY id"_s),
            (QList<QStringList>{{u"completed"_s}, {u"abandoned"_s}}));
        // Missed in run 1, right at its first showing in run 2 only.
        QCOMPARE(dueTokens(store), QStringList{u"ház/1"_s});
        play(store, clock, {u"run 1 1a"_s, u"ház/1 accepted"_s});
        QCOMPARE(dueTokens(store), QStringList());
        QCOMPARE(integrityCheck(path), u"ok"_s);
    }

    void filesThatAreNotRecordsStayUntouched_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        const QString notOurs = u"it is not a record of this program"_s;
        QTest::newRow("random bytes") << u"random"_s << notOurs;
        QTest::newRow("a text file") << u"text"_s << notOurs;
        QTest::newRow("an SQLite header cut short") << u"short"_s << notOurs;
        QTest::newRow("another program's database")
            << u"foreign"_s << u"it belongs to another program"_s;
        QTest::newRow("another program's database in WAL mode")
            << u"foreign-wal"_s << u"it belongs to another program"_s;
        QTest::newRow("a record of a newer version")
            << u"newer"_s << u"it was written by a newer version of this program"_s;
        QTest::newRow("a record with damaged pages") << u"damaged"_s << u"it is damaged"_s;
        QTest::newRow("our header without the tables") << u"no tables"_s << u"it is damaged"_s;
    }

    void filesThatAreNotRecordsStayUntouched()
    {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        const QString path = newPath();
        const auto writeBytes = [&](const QByteArray &bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        if (setup == u"random"_s) {
            QByteArray bytes(8192, '\0');
            QRandomGenerator::global()->fillRange(
                reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            writeBytes(bytes);
        } else if (setup == u"text"_s) {
            writeBytes("házunk, kertünk\n");
        } else if (setup == u"short"_s) {
            writeBytes(QByteArray("SQLite format 3\0", 16) + QByteArray(20, '\1'));
        } else if (setup == u"foreign"_s || setup == u"foreign-wal"_s) {
            const QString wal
                = setup == u"foreign-wal"_s ? u"PRAGMA journal_mode = WAL;\n"_s : QString();
            QVERIFY(runScript(path,
                wal
                    + u"CREATE TABLE notes (text TEXT);\n"
                      "INSERT INTO notes VALUES ('bevásárlás');\n"_s));
        } else if (setup == u"newer"_s) {
            makeRecord(path, 3);
            QVERIFY(runScript(path, u"PRAGMA user_version = 3;\n"_s));
        } else if (setup == u"damaged"_s) {
            makeRecord(path, 300);
            QByteArray bytes = fileBytes(path);
            QVERIFY(bytes.size() > 6 * 4096);
            // Page 2 onwards overwritten with noise, the header left as it was.
            for (qsizetype i = 4096; i < 3 * 4096; ++i)
                bytes[i] = char(i * 31 % 251);
            writeBytes(bytes);
        } else if (setup == u"no tables"_s) {
            QVERIFY(runScript(path,
                u"PRAGMA application_id = 1515539792;\n"
                "PRAGMA user_version = 2;\n"_s));
        }
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QCOMPARE(sideFiles(path), QStringList());
        const QByteArray before = fileBytes(path);
        QVERIFY(!before.isEmpty());

        {
            RecordStore store(path);
            QVERIFY(!store.open(RecordStore::Opening::CreateFile));
            const std::optional<RecordFault> fault = store.takeFault();
            QVERIFY(fault);
            QCOMPARE(fault->reason, reason);
            QCOMPARE(fault->file, path);
            QVERIFY(!store.takeFault()); // told once
            QCOMPARE(recordFaultMessage(*fault),
                u"The record "_s + path + u" cannot be used: "_s + reason
                    + u". This time nothing is recorded; the exercises work as always."_s);
            // The exercises go on; nothing reaches the file.
            store.runStarted(u"1"_s, u"1a"_s);
            store.answerChecked(
                {u"1"_s, u"1a"_s, {u"ház"_s, 0, 1}, u"házunk"_s, VerdictKey::Accepted, {}, {}});
            store.runCompleted();
            QVERIFY(!store.dueItems());
            QVERIFY(!store.progress());
            QVERIFY(!store.lastRunSummary(DiagnosisOrder));
            QVERIFY(!store.forget());
            QCOMPARE(sideFiles(path), QStringList());
        }
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(fileMode(path), mode_t(0640));
        QCOMPARE(sideFiles(path), QStringList());
    }

    // A newer program that has just updated the record, still running: the new version is in
    // the WAL, the file's own header says the old one.
    void aNewerVersionStillInTheWal()
    {
        const QString path = newPath();
        makeRecord(path, 2);
        const QString name = u"newer program"_s;
        {
            QSqlDatabase newer = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            newer.setDatabaseName(path);
            QVERIFY(newer.open());
            QSqlQuery query(newer);
            QVERIFY(query.exec(u"PRAGMA wal_autocheckpoint = 0"_s));
            QVERIFY(query.exec(u"PRAGMA user_version = 3"_s));
            QCOMPARE(fileBytes(path).mid(60, 4), QByteArray("\0\0\0\2", 4));
            const QByteArray before = fileBytes(path);
            const QByteArray walBefore = fileBytes(path + u"-wal"_s);

            RecordStore store(path);
            QVERIFY(!store.open(RecordStore::Opening::CreateFile));
            QCOMPARE(
                store.takeFault()->reason, u"it was written by a newer version of this program"_s);
            QCOMPARE(fileBytes(path), before);
            QCOMPARE(fileBytes(path + u"-wal"_s), walBefore);
        }
        QSqlDatabase::removeDatabase(name);
    }

    void aFolderIsNoRecord()
    {
        const QString path = m_dir.filePath(u"a folder"_s);
        QVERIFY(QDir().mkpath(path));
        RecordStore store(path);
        QVERIFY(!store.open(RecordStore::Opening::CreateFolderAndFile));
        QCOMPARE(store.takeFault()->reason, u"it is a folder"_s);
        QVERIFY(QDir(path).isEmpty());
    }

    void aFullDiskStopsRecording()
    {
        TestClock clock;
        const QString path = newPath();
        RecordStore store(path, clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        store.runStarted(u"1"_s, u"1a"_s);
        QVERIFY(store.limitGrowthForTest(2));
        int recorded = 0;
        const QString padding = u"ő"_s.repeated(600);
        for (int i = 0; i < 200 && !store.takeFault(); ++i) {
            store.answerChecked({u"1"_s, u"1a"_s, {u"szó%1"_s.arg(i), 0, 1},
                u"%1 %2"_s.arg(i).arg(padding), VerdictKey::Rejected, {u"harmony"_s}, {}});
            recorded = i;
        }
        // The answer that met the full disk is `recorded`; those before it are all there.
        QVERIFY2(recorded > 0 && recorded < 199, "the disk never filled up");
        QVERIFY(!store.isOpen());
        QVERIFY(!store.takeFault()); // told once
        store.answerChecked(
            {u"1"_s, u"1a"_s, {u"after"_s, 0, 1}, u"after"_s, VerdictKey::Accepted, {}, {}});

        QCOMPARE(integrityCheck(path), u"ok"_s);
        QList<QStringList> expected;
        for (int i = 0; i < recorded; ++i)
            expected.append({u"szó%1"_s.arg(i)});
        QCOMPARE(queryRows(path, u"SELECT item FROM answers ORDER BY id"_s), expected);
        QCOMPARE(sideFiles(path), QStringList());

        // It is a valid record still: the next program records into it.
        RecordStore next(path, clock.function());
        QVERIFY(next.open(RecordStore::Opening::CreateFile));
        play(next, clock, {u"run 1 1a"_s, u"ház/1 accepted"_s});
        QCOMPARE(queryRows(path, u"SELECT count(*) FROM answers"_s).value(0).value(0),
            QString::number(recorded + 1));
    }

    void aFullDiskIsNamed()
    {
        TestClock clock;
        RecordStore store(newPath(), clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        QVERIFY(store.limitGrowthForTest(0));
        std::optional<RecordFault> fault;
        for (int i = 0; i < 200 && !fault; ++i) {
            store.answerChecked({u"1"_s, u"1a"_s, {u"szó"_s, 0, 1}, u"x"_s.repeated(500),
                VerdictKey::Rejected, {}, {}});
            fault = store.takeFault();
        }
        QVERIFY(fault);
        QCOMPARE(fault->reason, u"the disk is full"_s);
    }

    void forgetDeletesEveryRowAndKeepsTheFile()
    {
        TestClock clock;
        const QString path = newPath();
        RecordStore store(path, clock.function());
        QVERIFY(store.open(RecordStore::Opening::CreateFile));
        RecordStore second(path, clock.function());
        QVERIFY(second.open(RecordStore::Opening::CreateFile));
        play(store, clock, {u"run 1 1a"_s, u"ház/1 rejected typed=titok"_s, u"done"_s});
        play(second, clock, {u"run 1 1b"_s, u"kert/2 rejected"_s});
        const ino_t inode = inodeOf(path);

        QVERIFY(store.forget());
        QCOMPARE(queryRows(path, u"SELECT count(*) FROM answers"_s).value(0).value(0), u"0"_s);
        QCOMPARE(queryRows(path, u"SELECT count(*) FROM runs"_s).value(0).value(0), u"0"_s);
        QCOMPARE(inodeOf(path), inode);
        QVERIFY(!fileBytes(path).contains(u"titok"_s.toUtf8()));
        QVERIFY(!fileBytes(path + u"-wal"_s).contains(u"titok"_s.toUtf8()));
        QCOMPARE(dueTokens(store), QStringList());
        QVERIFY(!store.lastRunSummary(DiagnosisOrder));

        // The second program's run goes on in the same file, and both keep recording.
        play(second, clock, {u"context 1 1b"_s, u"kert/2 accepted-after-wrong-try"_s, u"done"_s});
        play(store, clock, {u"run 1 1a"_s, u"alma/1 rejected"_s});
        QVERIFY(!store.takeFault());
        QVERIFY(!second.takeFault());
        QCOMPARE(second.lastRunSummary(DiagnosisOrder)->shown, 1);
        QCOMPARE(dueTokens(store), QStringList{u"alma/1"_s});
        QCOMPARE(integrityCheck(path), u"ok"_s);
        const QList<QStringList> runIds = queryRows(path, u"SELECT DISTINCT run FROM answers"_s);
        QCOMPARE(runIds.size(), 2); // run numbers are never given twice
    }
};

QTEST_GUILESS_MAIN(TestRecordStore)
#include "tst_record_store.moc"
