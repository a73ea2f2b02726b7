#include "core/learner_record.h"

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// What the program has without a record: nothing is kept, and nothing can be asked.
class NoRecord final : public LearnerRecord
{
public:
    void runStarted(const QString &, const QString &) override { }
    void runCompleted() override { }
    void runAbandoned() override { }
    void itemShown(const RecordItem &) override { }
    void answerChecked(const RecordedAnswer &) override { }
    std::optional<RecordFault> takeFault() override { return std::nullopt; }
    std::optional<RunSummary> lastRunSummary(const QStringList &) override { return std::nullopt; }
    std::optional<QList<DueItem>> dueItems() override { return std::nullopt; }
    std::optional<ProgressFigures> progress() override { return std::nullopt; }
    ExportOutcome exportCsv(const QString &, ExistingFile) override
    {
        return {false, 0, u"nothing is recorded this time"_s};
    }
    bool forget() override { return false; }
};

NoRecord g_noRecord;
LearnerRecord *g_record = nullptr;

} // namespace

QString recordFaultMessage(const RecordFault &fault)
{
    return u"The record %1 cannot be used: %2. This time nothing is recorded; the exercises work "
           "as always."_s.arg(fault.file, fault.reason);
}

LearnerRecord &learnerRecord()
{
    return g_record ? *g_record : g_noRecord;
}

void setLearnerRecord(LearnerRecord *record)
{
    g_record = record;
}

} // namespace zumpo
