#pragma once

// Looks into a record file from outside the store, through a connection of its own, as
// another reader would: SQLite's integrity check and plain queries. Only the tests do this.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zumpo::test
{

// "ok", or what the integrity check found (or why the file could not be read).
QString integrityCheck(const QString &path);

// The rows of a query, each value as text ("" for NULL).
QList<QStringList> queryRows(const QString &path, const QString &sql);

// Runs statements (separated by ";" at line ends) on a file, creating it when missing.
bool runScript(const QString &path, const QString &script);

QByteArray fileBytes(const QString &path);

// Files SQLite leaves beside a database while it is open or after a crash.
QStringList sideFiles(const QString &path);

} // namespace zumpo::test
