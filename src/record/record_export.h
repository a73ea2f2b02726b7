#pragma once

// zumpo --export-record FILE.csv: the record written out for a teacher, without a display.

#include <QString>

namespace zumpo
{

struct ExportCommandOutcome {
    int exitStatus = 0; // 0, or 2 when nothing was written
    QString standardOutput;
    QString standardError;
};

// Reads the record at recordPath (it must exist) and writes csvPath, which must not.
ExportCommandOutcome exportRecordCommand(const QString &recordPath, const QString &csvPath);

} // namespace zumpo
