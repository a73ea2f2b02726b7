#pragma once

// The tables of a record and the steps that bring an older record up to date. A new record
// takes every step from version 0, so the path an old record takes is the one every record
// has taken.
//
// runs: one row per run, from its start to its completion or abandonment, with the program
//   that holds it open.
// answers: one row per checked answer, in words and keys, never in indexes into the material.

#include <QString>

class QSqlDatabase;

namespace zumpo::record
{

inline constexpr int SchemaVersion = 2;

// Inside the caller's write transaction: takes the record from version `from` to
// SchemaVersion and writes application_id and user_version. False with error on a failure.
bool migrateSchema(QSqlDatabase &db, int from, QString *error);

// Both tables are there (a file with our header but no tables is damaged).
bool hasRecordTables(QSqlDatabase &db);

} // namespace zumpo::record
