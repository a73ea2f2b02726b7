#pragma once

// The learner's record, as the exercises and their windows see it: they tell it when a run
// starts and ends, which item is on show and every checked answer, and they ask it for the
// figures they show (the summary at the end of a run, the items due for review, progress,
// the CSV export). The store behind it lives in src/record; here are only plain values and
// the abstract record, reached through learnerRecord() as the windows reach the message
// service. With no record installed, or once recording has failed, nothing is recorded and
// every query answers that there is no record (std::nullopt).
//
// Everything is carried as text: verdicts, diagnosis kinds and grammar rules by their stable
// keys, items by their words, so that the rows stay readable when the material or the code
// changes.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zumpo
{

// The verdict keys a record takes ("not checked" is never recorded).
namespace VerdictKey
{
inline const QString Rejected = QStringLiteral("rejected");
inline const QString Accepted = QStringLiteral("accepted");
inline const QString AcceptedAfterWrongTry = QStringLiteral("accepted-after-wrong-try");
} // namespace VerdictKey

// One item as the learner met it: exercise 1's noun with its person, exercise 2's sentence
// with its number, exercise 4's gap with its number and its answer.
struct RecordItem {
    QString text; // the noun; the sentence; the gap's expected answer
    int number = 0; // the sentence's or the gap's number; 0 for a noun
    int person = 0; // 1, 2 or 3 (our, your, their) for a noun; 0 otherwise

    bool operator==(const RecordItem &) const = default;
};

// One checked answer.
struct RecordedAnswer {
    QString exercise; // "1", "2", "4"
    QString variant; // "1a", "1b", "1c", "1a-c", "review", "2", "2+" (extended pass), "4"
    RecordItem item;
    QString typed; // exactly as checked
    QString verdict; // a VerdictKey
    QStringList kinds; // the diagnosis's kind keys, in the order the diagnosis found them
    QStringList rules; // the keys of the rules the item's expected form uses
};

// Why the record cannot be used, or why recording stopped.
struct RecordFault {
    QString file;
    QString reason; // a phrase that completes "The record <file> cannot be used: ..."
};

// The text of the box that tells the learner of a fault.
QString recordFaultMessage(const RecordFault &fault);

// "Right at its first showing": the first answer checked at the item's first showing in a
// run was accepted (with or without the star of an earlier run's wrong try).

// The end of a run.
struct RunSummary {
    int shown = 0; // items answered in the run
    int rightAtFirstShowing = 0;
    struct MissedKind {
        QString kind; // a diagnosis kind key
        int findings = 0; // among the run's rejected answers
        QString example; // the learner's latest wrong answer with this kind
        RecordItem exampleItem; // what that answer was for
    };
    QList<MissedKind> missedKinds; // the three missed most, at most; most first
};

// An item of exercise 1 that is due for review.
struct DueItem {
    QString noun;
    int person = 0;

    bool operator==(const DueItem &) const = default;
};

// My progress.
struct RuleDayFigure {
    QString rule;
    QDate day; // local day
    int firstShowings = 0; // items first shown in a run that day whose expected form uses rule
    int rightAtFirstShowing = 0;

    bool operator==(const RuleDayFigure &) const = default;
};

struct MissedItem {
    QString noun;
    int person = 0;
    int misses = 0; // rejected answers in the last 30 calendar days, today included
    QDateTime lastMiss;
};

struct ProgressFigures {
    QList<QDate> days; // the last 30 local days with answers, oldest first
    QList<RuleDayFigure> figures; // by rule key, then by day; only days where the rule was used
    QList<MissedItem> mostMissed; // exercise 1's items missed most, at most ten; ties: the
                                  // latest miss first
};

struct ExportOutcome {
    bool written = false;
    int answers = 0; // rows written, header aside
    QString problem; // why nothing was written
};

enum class ExistingFile { Refuse, Replace };

class LearnerRecord
{
public:
    virtual ~LearnerRecord() = default;

    // A run starts (Start, Restart, a review); a run still open is abandoned first.
    virtual void runStarted(const QString &exercise, const QString &variant) = 0;
    virtual void runCompleted() = 0;
    virtual void runAbandoned() = 0;
    // An item is put on show in the open run; it tells the record the item's first showing
    // from a later one. An answer to an item not shown yet counts as its showing.
    virtual void itemShown(const RecordItem &item) = 0;
    // Committed before it returns. An answer belongs to the open run of its exercise and
    // variant; one given outside such a run is recorded without a run.
    virtual void answerChecked(const RecordedAnswer &answer) = 0;

    // The fault that made the record unusable or stopped recording, given once; later calls
    // return nothing, and nothing more is recorded.
    virtual std::optional<RecordFault> takeFault() = 0;

    // The run this program completed last; none before one has been completed. Ties between
    // kinds go to the one earlier in kindOrder (the diagnosis's order); kinds it does not list
    // come after, by key.
    virtual std::optional<RunSummary> lastRunSummary(const QStringList &kindOrder) = 0;
    // Exercise 1's items due for review, most recently missed first, at most 20. An item is
    // due when it was answered wrong at least once, and since its last wrong answer it has not
    // been right at its first showing in two different runs.
    virtual std::optional<QList<DueItem>> dueItems() = 0;
    virtual std::optional<ProgressFigures> progress() = 0;
    // One row per answer: time, exercise, variant, item, person, typed, verdict, kinds,
    // rules; UTF-8 with a header row, quoted as RFC 4180 says.
    virtual ExportOutcome exportCsv(const QString &csvPath, ExistingFile existing) = 0;
    // Deletes every row in one transaction; the file stays.
    virtual bool forget() = 0;
};

// The record in use; one that records nothing unless one has been installed.
LearnerRecord &learnerRecord();
// Installs a record (not owned); nullptr returns to none.
void setLearnerRecord(LearnerRecord *record);

} // namespace zumpo
