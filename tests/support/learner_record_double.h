#pragma once

// A learner record for the window tests: it keeps every call in order, as text, and answers
// the queries with what the test put in. Installs itself while it lives, as the message
// recorder does.

#include "core/learner_record.h"

#include <QStringList>

namespace zumpo::test
{

class LearnerRecordDouble : public LearnerRecord
{
public:
    LearnerRecordDouble() { setLearnerRecord(this); }
    ~LearnerRecordDouble() override
    {
        if (&learnerRecord() == this)
            setLearnerRecord(nullptr);
    }
    LearnerRecordDouble(const LearnerRecordDouble &) = delete;
    LearnerRecordDouble &operator=(const LearnerRecordDouble &) = delete;

    // "run 1 1a", "shown ház/1", "answer 1 1a ház/1 rejected házünk [harmony] [harmony]",
    // "completed", "abandoned", "export PATH", "forget".
    QStringList calls;
    QList<RecordedAnswer> answers;

    // What the queries answer; std::nullopt is "no record".
    std::optional<RecordFault> fault;
    std::optional<RunSummary> summary;
    std::optional<QList<DueItem>> due = QList<DueItem>();
    std::optional<ProgressFigures> figures = ProgressFigures();
    ExportOutcome exportOutcome{true, 0, {}};
    bool forgetSucceeds = true;

    void runStarted(const QString &exercise, const QString &variant) override
    {
        calls.append(QStringLiteral("run %1 %2").arg(exercise, variant));
    }
    void runCompleted() override { calls.append(QStringLiteral("completed")); }
    void runAbandoned() override { calls.append(QStringLiteral("abandoned")); }
    void itemShown(const RecordItem &item) override
    {
        calls.append(QStringLiteral("shown ") + itemText(item));
    }
    void answerChecked(const RecordedAnswer &answer) override
    {
        answers.append(answer);
        calls.append(
            QStringLiteral("answer %1 %2 %3 %4 %5 [%6] [%7]")
                .arg(answer.exercise, answer.variant, itemText(answer.item), answer.verdict,
                    answer.typed, answer.kinds.join(u' '), answer.rules.join(u' ')));
    }
    std::optional<RecordFault> takeFault() override { return std::exchange(fault, std::nullopt); }
    std::optional<RunSummary> lastRunSummary(const QStringList &) override { return summary; }
    std::optional<QList<DueItem>> dueItems() override { return due; }
    std::optional<ProgressFigures> progress() override { return figures; }
    ExportOutcome exportCsv(const QString &csvPath, ExistingFile) override
    {
        calls.append(QStringLiteral("export ") + csvPath);
        return exportOutcome;
    }
    bool forget() override
    {
        calls.append(QStringLiteral("forget"));
        return forgetSucceeds;
    }

    // "ház/1" for a noun and its person, "8:Nekünk ..." for a numbered sentence or gap.
    static QString itemText(const RecordItem &item)
    {
        return item.number ? QStringLiteral("%1:%2").arg(item.number).arg(item.text)
                           : QStringLiteral("%1/%2").arg(item.text).arg(item.person);
    }
};

} // namespace zumpo::test
