#include "record/record_export.h"

#include "core/command_line.h"
#include "record/record_store.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

ExportCommandOutcome exportRecordCommand(const QString &recordPath, const QString &csvPath)
{
    const QString csv = QDir::toNativeSeparators(csvPath);
    const auto failure = [](const QString &problem) {
        return ExportCommandOutcome{UsageErrorStatus, QString(), u"zumpo: "_s + problem + u'\n'};
    };
    // Said before the record is opened: a file in the way is the commonest slip.
    if (QFileInfo::exists(csvPath) || QFileInfo(csvPath).isSymLink())
        return failure(u"%1 already exists; the export writes a new file only"_s.arg(csv));

    RecordStore store(recordPath);
    if (!store.open(RecordStore::Opening::ExistingOnly)) {
        const std::optional<RecordFault> fault = store.takeFault();
        return failure(u"no readable record at %1: %2"_s.arg(
            QDir::toNativeSeparators(recordPath), fault ? fault->reason : QString()));
    }
    const ExportOutcome outcome = store.exportCsv(csvPath, ExistingFile::Refuse);
    if (!outcome.written)
        return failure(u"cannot write %1: %2"_s.arg(csv, outcome.problem));
    return {0, u"%1 answers written to %2\n"_s.arg(outcome.answers).arg(csv), QString()};
}

} // namespace zumpo
