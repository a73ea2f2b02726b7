#pragma once

// What the record's file is before SQLite may open it. The header of an SQLite file says
// whose it is (application_id) and which schema it holds (user_version), so a file that is
// not ours, or is newer than this program, is refused from its first hundred bytes and never
// handed to SQLite, which could leave a journal or WAL file beside it.

#include <QString>
#include <cstdint>

namespace zumpo::record
{

// PRAGMA application_id of every record: "ZUMP".
inline constexpr std::int32_t ApplicationId = 0x5A554D50;

enum class FileKind {
    Missing,
    Empty, // 0 bytes: a new record
    Record, // our header; schemaVersion says which schema
    Unusable, // reason says why
};

struct FileInspection {
    FileKind kind = FileKind::Missing;
    int schemaVersion = 0;
    QString reason;
};

// Reads the header only; changes nothing. newestVersion is the schema this program knows.
FileInspection inspectRecordFile(const QString &path, int newestVersion);

// The folder can take new files (SQLite's WAL and shared-memory files go beside the record).
bool folderIsWritable(const QString &folder);

// Creates the file, empty, readable and writable by its owner alone. False if it exists.
bool createPrivateFile(const QString &path);

} // namespace zumpo::record
