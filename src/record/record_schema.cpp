#include "record/record_schema.h"

#include "record/record_file.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace zumpo::record
{

namespace
{

// Version 1: runs and answers, each answer telling whether it came at its item's first
// showing in its run.
const QStringList ToVersion1{
    u"CREATE TABLE runs ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " exercise TEXT NOT NULL, variant TEXT NOT NULL,"
    " started TEXT NOT NULL, started_ms INTEGER NOT NULL,"
    " ended TEXT, ended_ms INTEGER, outcome TEXT)"_s,
    u"CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " run INTEGER,"
    " at TEXT NOT NULL, at_ms INTEGER NOT NULL, day TEXT NOT NULL,"
    " exercise TEXT NOT NULL, variant TEXT NOT NULL,"
    " item TEXT NOT NULL, item_number INTEGER, person INTEGER,"
    " typed TEXT NOT NULL, verdict TEXT NOT NULL,"
    " kinds TEXT NOT NULL DEFAULT '', rules TEXT NOT NULL DEFAULT '',"
    " first_showing INTEGER NOT NULL)"_s,
    u"CREATE INDEX answers_by_run ON answers (run)"_s,
};

// Version 2: the program that holds a run open, so that a second program at the same time
// does not abandon it; the first answer at each item's first showing marked once, at
// writing, and the indexes the review and progress figures read.
const QStringList ToVersion2{
    u"ALTER TABLE runs ADD COLUMN owner_host TEXT"_s,
    u"ALTER TABLE runs ADD COLUMN owner_boot TEXT"_s,
    u"ALTER TABLE runs ADD COLUMN owner_pid INTEGER"_s,
    u"ALTER TABLE runs ADD COLUMN owner_start INTEGER"_s,
    u"ALTER TABLE answers ADD COLUMN first_answer INTEGER NOT NULL DEFAULT 0"_s,
    u"UPDATE answers SET first_answer = 1 WHERE id IN ("
    " SELECT MIN(id) FROM answers WHERE run IS NOT NULL AND first_showing = 1"
    " GROUP BY run, exercise, item, item_number, person)"_s,
    // The review: an item's misses and its right first answers.
    u"CREATE INDEX answers_by_item ON answers"
    " (exercise, item, person, verdict, first_answer, run)"_s,
    // Progress: the days with answers, the first answers per day and rule, the misses of
    // the last days. Each holds what its query reads, so that no row is looked up.
    u"CREATE INDEX answers_by_day ON answers (day)"_s,
    u"CREATE INDEX answers_first_by_day ON answers (first_answer, day, rules, verdict)"_s,
    u"CREATE INDEX answers_missed_by_day ON answers"
    " (exercise, verdict, day, item, person, at_ms)"_s,
};

// Steps[v] takes a record from version v to v + 1.
const QList<const QStringList *> Steps{&ToVersion1, &ToVersion2};

bool run(QSqlDatabase &db, const QString &statement, QString *error)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    *error = query.lastError().text();
    return false;
}

} // namespace

bool migrateSchema(QSqlDatabase &db, int from, QString *error)
{
    for (int version = from; version < SchemaVersion; ++version) {
        for (const QString &statement : *Steps.at(version)) {
            if (!run(db, statement, error))
                return false;
        }
    }
    return run(db, u"PRAGMA application_id = %1"_s.arg(ApplicationId), error)
        && run(db, u"PRAGMA user_version = %1"_s.arg(SchemaVersion), error);
}

bool hasRecordTables(QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(u"SELECT count(*) FROM sqlite_master"
                    " WHERE type = 'table' AND name IN ('runs', 'answers')"_s)
        || !query.next())
        return false;
    return query.value(0).toInt() == 2;
}

} // namespace zumpo::record
