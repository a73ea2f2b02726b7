/*
 * Answers questions about an SQLite file for the tests, as text, bytes or a list of paths. The SQL
 * calls each open a connection of their own and drop it before returning, so nothing is shared
 * between calls; the integrity check is a query run through queryRows. A statement that fails is
 * logged as a warning and gives an empty result or false, so an empty list of rows can also mean
 * failure.
 */
#include "record_file_probe.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace zumpo::test
{

namespace
{

// One connection for one call, closed and removed when it ends.
class Connection
{
public:
    // Qt keeps connections by name for the whole process and replaces one whose name is added
    // again, hence the random name.
    explicit Connection(const QString &path)
        : m_name(u"probe-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        db.setDatabaseName(path);
        // Waits up to 10 seconds for a lock another process holds before failing as busy.
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=10000"_s);
        m_open = db.open();
    }
    // Queries and handles must be gone by now, so callers declare the connection before the query.
    ~Connection() { QSqlDatabase::removeDatabase(m_name); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return m_open; }
    // The false keeps this lookup from opening a connection that failed to open.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
};

} // namespace

QString integrityCheck(const QString &path)
{
    // Must come first: SQLite would create the missing file, and an empty database passes the
    // check.
    if (!QFile::exists(path))
        return u"no file"_s;
    const QList<QStringList> rows = queryRows(path, u"PRAGMA integrity_check"_s);
    if (rows.isEmpty())
        return u"no answer from the integrity check"_s;
    QStringList lines;
    for (const QStringList &row : rows)
        lines += row.join(u' ');
    return lines.join(u'\n');
}

QList<QStringList> queryRows(const QString &path, const QString &sql)
{
    QList<QStringList> rows;
    {
        Connection connection(path);
        if (!connection.isOpen())
            return rows;
        QSqlQuery query(connection.db());
        if (!query.exec(sql)) {
            qWarning(
                "probe: %ls: %ls", qUtf16Printable(sql), qUtf16Printable(query.lastError().text()));
            return rows;
        }
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < query.record().count(); ++i)
                row.append(query.value(i).isNull() ? QString() : query.value(i).toString());
            rows.append(row);
        }
    }
    return rows;
}

bool runScript(const QString &path, const QString &script)
{
    Connection connection(path);
    if (!connection.isOpen())
        return false;
    QSqlQuery query(connection.db());
    // "A;\nB;" gives "A" and "B;". A semicolon inside a line does not split.
    for (const QString &statement : script.split(u";\n"_s, Qt::SkipEmptyParts)) {
        if (statement.trimmed().isEmpty())
            continue;
        if (!query.exec(statement)) {
            qWarning("probe: %ls: %ls", qUtf16Printable(statement),
                qUtf16Printable(query.lastError().text()));
            // Stops at the first failure; no transaction is begun here, so earlier statements may
            // already have taken effect.
            return false;
        }
    }
    return true;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing file and an empty one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList sideFiles(const QString &path)
{
    QStringList found;
    for (const QString &suffix : {u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
        if (QFile::exists(path + suffix))
            found.append(path + suffix);
    }
    return found;
}

} // namespace zumpo::test
