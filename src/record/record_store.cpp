#include "record/record_store.h"

#include "record/record_csv.h"
#include "record/record_file.h"
#include "record/record_schema.h"
#include "record/run_owner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// A second program may hold the write lock for the length of one answer's commit.
const QString ConnectOptions = u"QSQLITE_BUSY_TIMEOUT=10000"_s;

constexpr int DueLimit = 20;
constexpr int ProgressDays = 30;
constexpr int MostMissedLimit = 10;
constexpr int SummaryKinds = 3;

// The local time with its offset from UTC, as the rows keep it: 2024-03-01T10:00:05+01:00.
QString isoWithOffset(const QDateTime &time)
{
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return time.toString(u"yyyy-MM-dd'T'HH:mm:ss"_s) + (offset < 0 ? u'-' : u'+')
        + u"%1:%2"_s.arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString itemKey(const RecordItem &item)
{
    return u"%1|%2|%3"_s.arg(item.number).arg(item.person).arg(item.text);
}

QVariant nullWhenZero(int value)
{
    return value == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(value);
}

// A null QString would be bound as NULL; every text column holds text, if only "".
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(u""_s) : QVariant(value);
}

QStringList keys(const QString &joined)
{
    return joined.split(u' ', Qt::SkipEmptyParts);
}

bool isVerdictKey(const QString &verdict)
{
    return verdict == VerdictKey::Rejected || verdict == VerdictKey::Accepted
        || verdict == VerdictKey::AcceptedAfterWrongTry;
}

// SQLite's primary result code from the driver's extended one.
int sqliteCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

QString writeFailureReason(const QSqlError &error)
{
    switch (sqliteCode(error)) {
    case 13: // SQLITE_FULL
        return u"the disk is full"_s;
    case 8: // SQLITE_READONLY
        return u"it can no longer be written"_s;
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return u"another program kept it locked"_s;
    case 10: // SQLITE_IOERR
        return u"the disk reported an error"_s;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return u"it is damaged"_s;
    default:
        return u"writing failed (%1)"_s.arg(error.text());
    }
}

} // namespace

RecordStore::RecordStore(QString path, Clock clock)
    : m_path(QFileInfo(path).absoluteFilePath()),
      m_clock(std::move(clock)),
      m_connectionName(u"zumpo-record-%1"_s.arg(quintptr(this)))
{
}

RecordStore::~RecordStore()
{
    if (m_state == State::Open && m_runId != 0)
        endRun(u"abandoned"_s);
    disconnect();
}

bool RecordStore::isOpen() const
{
    return m_state == State::Open;
}

QDateTime RecordStore::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

// The connection is closed by the caller once its queries are gone (open(), write()).
bool RecordStore::fail(const QString &reason)
{
    m_state = State::Failed;
    if (!m_fault) {
        m_fault = RecordFault{QDir::toNativeSeparators(m_path), reason};
        m_faultTaken = false;
    }
    return false;
}

bool RecordStore::failWrite(const QSqlError &error)
{
    return fail(writeFailureReason(error));
}

std::optional<RecordFault> RecordStore::takeFault()
{
    if (!m_fault || m_faultTaken)
        return std::nullopt;
    m_faultTaken = true;
    return m_fault;
}

bool RecordStore::connect()
{
    m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
    if (!m_db.isValid())
        return fail(u"Qt's SQLite driver is not installed"_s);
    m_db.setDatabaseName(m_path);
    m_db.setConnectOptions(ConnectOptions);
    if (!m_db.open())
        return fail(u"it cannot be opened (%1)"_s.arg(m_db.lastError().text()));
    return true;
}

void RecordStore::disconnect()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool RecordStore::open(Opening opening)
{
    if (m_state != State::Closed)
        return m_state == State::Open;
    if (openFile(opening))
        return true;
    // Closed at once, so that nothing of SQLite's stays beside a file that is not used.
    disconnect();
    return false;
}

bool RecordStore::openFile(Opening opening)
{
    using record::FileKind;
    const QString folder = QFileInfo(m_path).absolutePath();
    record::FileInspection file = record::inspectRecordFile(m_path, record::SchemaVersion);

    if (file.kind == FileKind::Missing) {
        if (opening == Opening::ExistingOnly)
            return fail(u"there is no such file"_s);
        if (opening == Opening::CreateFolderAndFile)
            QDir().mkpath(folder);
        if (!QFileInfo(folder).isDir())
            return fail(u"its folder does not exist"_s);
        if (!record::folderIsWritable(folder))
            return fail(u"its folder cannot be written"_s);
        // Another program may have made it in the meantime; then it is read as it is now.
        if (!record::createPrivateFile(m_path)) {
            file = record::inspectRecordFile(m_path, record::SchemaVersion);
            if (file.kind == FileKind::Missing)
                return fail(u"it cannot be created"_s);
        } else {
            file.kind = FileKind::Empty;
        }
    }
    if (file.kind == FileKind::Unusable)
        return fail(file.reason);
    if (file.kind == FileKind::Empty && opening == Opening::ExistingOnly)
        return fail(u"it is empty: nothing has been recorded in it"_s);
    if (::access(QFile::encodeName(m_path).constData(), R_OK | W_OK) != 0)
        return fail(u"it cannot be written"_s);
    if (!record::folderIsWritable(folder))
        return fail(u"its folder cannot be written"_s);
    if (file.kind == FileKind::Empty) {
        // An empty file becomes the learner's record: readable by them alone, like a new one.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }

    if (!connect())
        return false;
    int version = 0;
    if (file.kind == FileKind::Record && !checkExisting(&version))
        return false;
    if (!prepareFile(version))
        return false;
    m_state = State::Open;
    return abandonLeftRuns() && m_state == State::Open;
}

// Reads only: the header as SQLite sees it (a WAL may hold a newer one) and the pages.
bool RecordStore::checkExisting(int *version)
{
    QSqlQuery query(m_db);
    if (!query.exec(u"PRAGMA application_id"_s) || !query.next())
        return fail(u"it is damaged"_s);
    const int applicationId = query.value(0).toInt();
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next())
        return fail(u"it is damaged"_s);
    *version = query.value(0).toInt();
    // A program killed while it laid out a new record leaves a journal that SQLite has just
    // rolled back: the record is new again.
    if (applicationId == 0 && *version == 0 && query.exec(u"PRAGMA page_count"_s) && query.next()
        && query.value(0).toInt() == 0)
        return true;
    if (applicationId != record::ApplicationId)
        return fail(u"it belongs to another program"_s);
    if (*version > record::SchemaVersion)
        return fail(u"it was written by a newer version of this program"_s);
    if (*version < 1 || !record::hasRecordTables(m_db))
        return fail(u"it is damaged"_s);
    if (!query.exec(u"PRAGMA quick_check"_s) || !query.next()
        || query.value(0).toString() != u"ok"_s)
        return fail(u"it is damaged"_s);
    return true;
}

// The settings of every connection, the schema brought up to date, then WAL.
bool RecordStore::prepareFile(int version)
{
    QSqlQuery query(m_db);
    // FULL: the commit of each answer waits for its sync, so a committed answer survives a
    // power cut as far as the disk keeps its promises.
    if (!query.exec(u"PRAGMA synchronous = FULL"_s))
        return failWrite(query.lastError());
    // Forget means forgotten: deleted rows are overwritten, not left in free pages.
    if (!query.exec(u"PRAGMA secure_delete = ON"_s))
        return failWrite(query.lastError());
    const bool migrating = version < record::SchemaVersion;
    // A new record is laid out before it turns to WAL, so that its file's own header names
    // it ours at once: another program reads that header before it opens the file.
    if (migrating && !migrate())
        return false;
    // WAL: a commit appends to one file and syncs it once, and a second program waits only
    // for one commit, never for a reader.
    if (!query.exec(u"PRAGMA journal_mode = WAL"_s) || !query.next()
        || query.value(0).toString().toLower() != u"wal"_s)
        return fail(u"it cannot be written in WAL mode"_s);
    // The new version into the file's header too, where programs look before opening it.
    if (migrating)
        query.exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    return true;
}

bool RecordStore::migrate()
{
    QSqlQuery query(m_db);
    if (!query.exec(u"BEGIN IMMEDIATE"_s))
        return failWrite(query.lastError());
    // Another program may have brought it up to date while this one waited for the lock.
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next()) {
        const QSqlError error = query.lastError();
        query.exec(u"ROLLBACK"_s);
        return failWrite(error);
    }
    const int current = query.value(0).toInt();
    query.finish();
    if (current > record::SchemaVersion) {
        query.exec(u"ROLLBACK"_s);
        return fail(u"it was written by a newer version of this program"_s);
    }
    QString error;
    if (current < record::SchemaVersion && !record::migrateSchema(m_db, current, &error)) {
        query.exec(u"ROLLBACK"_s);
        return fail(u"it cannot be brought up to date (%1)"_s.arg(error));
    }
    if (!query.exec(u"COMMIT"_s)) {
        const QSqlError commitError = query.lastError();
        query.exec(u"ROLLBACK"_s);
        return failWrite(commitError);
    }
    return true;
}

// Runs left open by a program that was killed, or by a machine that went down, are
// abandoned; those of a program still recording are not.
bool RecordStore::abandonLeftRuns()
{
    const QDateTime time = now();
    return write([&](QSqlQuery &query) {
        if (!query.exec(u"SELECT id, owner_host, owner_boot, owner_pid, owner_start FROM runs"
                        " WHERE outcome IS NULL"_s))
            return false;
        QList<qint64> gone;
        while (query.next()) {
            const record::RunOwner owner{query.value(1).toString(), query.value(2).toString(),
                query.value(3).toLongLong(), query.value(4).toLongLong()};
            if (!record::mayBeRunning(owner))
                gone.append(query.value(0).toLongLong());
        }
        if (!query.prepare(u"UPDATE runs SET ended = ?, ended_ms = ?, outcome = 'abandoned'"
                           " WHERE id = ?"_s))
            return false;
        for (const qint64 id : std::as_const(gone)) {
            query.addBindValue(isoWithOffset(time));
            query.addBindValue(time.toMSecsSinceEpoch());
            query.addBindValue(id);
            if (!query.exec())
                return false;
        }
        return true;
    });
}

bool RecordStore::write(const std::function<bool(QSqlQuery &query)> &step)
{
    if (m_state != State::Open)
        return false;
    if (writeTransaction(step))
        return true;
    disconnect();
    return false;
}

bool RecordStore::writeTransaction(const std::function<bool(QSqlQuery &query)> &step)
{
    QSqlQuery query(m_db);
    if (!query.exec(u"BEGIN IMMEDIATE"_s))
        return failWrite(query.lastError());
    if (!step(query)) {
        const QSqlError error = query.lastError();
        query.finish();
        QSqlQuery(m_db).exec(u"ROLLBACK"_s);
        return failWrite(error);
    }
    query.finish();
    if (!query.exec(u"COMMIT"_s)) {
        const QSqlError error = query.lastError();
        QSqlQuery(m_db).exec(u"ROLLBACK"_s);
        return failWrite(error);
    }
    return true;
}

bool RecordStore::limitGrowthForTest(int pages)
{
    QSqlQuery query(m_db);
    if (!query.exec(u"PRAGMA page_count"_s) || !query.next())
        return false;
    const qint64 limit = query.value(0).toLongLong() + pages;
    return query.exec(u"PRAGMA max_page_count = %1"_s.arg(limit)) && query.next()
        && query.value(0).toLongLong() == limit;
}

void RecordStore::setSyncForTest(bool sync)
{
    QSqlQuery(m_db).exec(sync ? u"PRAGMA synchronous = FULL"_s : u"PRAGMA synchronous = OFF"_s);
}

void RecordStore::runStarted(const QString &exercise, const QString &variant)
{
    if (m_state != State::Open)
        return;
    if (m_runId != 0)
        endRun(u"abandoned"_s);
    const QDateTime time = now();
    const record::RunOwner owner = record::thisProgram();
    qint64 id = 0;
    const bool written = write([&](QSqlQuery &query) {
        query.prepare(u"INSERT INTO runs (exercise, variant, started, started_ms, owner_host,"
                      " owner_boot, owner_pid, owner_start) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s);
        query.addBindValue(text(exercise));
        query.addBindValue(text(variant));
        query.addBindValue(isoWithOffset(time));
        query.addBindValue(time.toMSecsSinceEpoch());
        query.addBindValue(text(owner.host));
        query.addBindValue(text(owner.boot));
        query.addBindValue(owner.pid);
        query.addBindValue(owner.startTicks);
        if (!query.exec())
            return false;
        id = query.lastInsertId().toLongLong();
        return true;
    });
    if (!written)
        return;
    m_runId = id;
    m_runExercise = exercise;
    m_runVariant = variant;
    m_shown.clear();
}

void RecordStore::endRun(const QString &outcome)
{
    const qint64 id = m_runId;
    m_runId = 0;
    m_shown.clear();
    const QDateTime time = now();
    const bool written = write([&](QSqlQuery &query) {
        query.prepare(u"UPDATE runs SET ended = ?, ended_ms = ?, outcome = ? WHERE id = ?"_s);
        query.addBindValue(isoWithOffset(time));
        query.addBindValue(time.toMSecsSinceEpoch());
        query.addBindValue(outcome);
        query.addBindValue(id);
        return query.exec();
    });
    if (written && outcome == u"completed"_s)
        m_lastCompletedRun = id;
}

void RecordStore::runCompleted()
{
    if (m_state == State::Open && m_runId != 0)
        endRun(u"completed"_s);
}

void RecordStore::runAbandoned()
{
    if (m_state == State::Open && m_runId != 0)
        endRun(u"abandoned"_s);
}

void RecordStore::itemShown(const RecordItem &item)
{
    if (m_state != State::Open || m_runId == 0)
        return;
    Showing &showing = m_shown[itemKey(item)];
    ++showing.showings;
    showing.answered = false;
}

void RecordStore::answerChecked(const RecordedAnswer &answer)
{
    if (m_state != State::Open)
        return;
    if (!isVerdictKey(answer.verdict)) {
        qWarning("learner record: no answer recorded with the verdict '%ls'",
            qUtf16Printable(answer.verdict));
        return;
    }
    const bool inRun
        = m_runId != 0 && answer.exercise == m_runExercise && answer.variant == m_runVariant;
    Showing showing;
    const QString key = itemKey(answer.item);
    if (inRun) {
        showing = m_shown.value(key);
        if (showing.showings == 0)
            showing.showings = 1;
    }
    const bool firstShowing = inRun && showing.showings == 1;
    const bool firstAnswer = firstShowing && !showing.answered;
    const QDateTime time = now();
    const bool written = write([&](QSqlQuery &query) {
        query.prepare(u"INSERT INTO answers (run, at, at_ms, day, exercise, variant, item,"
                      " item_number, person, typed, verdict, kinds, rules, first_showing,"
                      " first_answer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
        query.addBindValue(inRun ? QVariant(m_runId) : QVariant(QMetaType::fromType<qint64>()));
        query.addBindValue(isoWithOffset(time));
        query.addBindValue(time.toMSecsSinceEpoch());
        query.addBindValue(time.date().toString(Qt::ISODate));
        query.addBindValue(text(answer.exercise));
        query.addBindValue(text(answer.variant));
        query.addBindValue(text(answer.item.text));
        query.addBindValue(nullWhenZero(answer.item.number));
        query.addBindValue(nullWhenZero(answer.item.person));
        query.addBindValue(text(answer.typed));
        query.addBindValue(text(answer.verdict));
        query.addBindValue(text(answer.kinds.join(u' ')));
        query.addBindValue(text(answer.rules.join(u' ')));
        query.addBindValue(firstShowing ? 1 : 0);
        query.addBindValue(firstAnswer ? 1 : 0);
        return query.exec();
    });
    if (written && inRun) {
        showing.answered = true;
        m_shown.insert(key, showing);
    }
}

std::optional<RunSummary> RecordStore::lastRunSummary(const QStringList &kindOrder)
{
    if (m_state != State::Open || m_lastCompletedRun == 0)
        return std::nullopt;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(u"SELECT item, item_number, person, typed, verdict, kinds, first_answer"
                  " FROM answers WHERE run = ? ORDER BY id"_s);
    query.addBindValue(m_lastCompletedRun);
    if (!query.exec())
        return std::nullopt;

    RunSummary summary;
    QSet<QString> shown;
    QMap<QString, RunSummary::MissedKind> missed;
    while (query.next()) {
        const RecordItem item{
            query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt()};
        const QString verdict = query.value(4).toString();
        shown.insert(itemKey(item));
        if (query.value(6).toInt() == 1 && verdict != VerdictKey::Rejected)
            ++summary.rightAtFirstShowing;
        if (verdict != VerdictKey::Rejected)
            continue;
        for (const QString &kind : keys(query.value(5).toString())) {
            RunSummary::MissedKind &entry = missed[kind];
            entry.kind = kind;
            ++entry.findings;
            entry.example = query.value(3).toString();
            entry.exampleItem = item;
        }
    }
    summary.shown = int(shown.size());

    QList<RunSummary::MissedKind> kinds = missed.values();
    const auto rank = [&](const QString &kind) {
        const qsizetype i = kindOrder.indexOf(kind);
        return i < 0 ? kindOrder.size() : i;
    };
    // QMap gives them by key, so kinds outside kindOrder stay by key among themselves.
    std::stable_sort(kinds.begin(), kinds.end(), [&](const auto &a, const auto &b) {
        if (a.findings != b.findings)
            return a.findings > b.findings;
        return rank(a.kind) < rank(b.kind);
    });
    summary.missedKinds = kinds.mid(0, SummaryKinds);
    return summary;
}

std::optional<QList<DueItem>> RecordStore::dueItems()
{
    if (m_state != State::Open)
        return std::nullopt;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // For each item missed, its last miss; it is due unless, after that, it was right at its
    // first showing in two runs.
    query.prepare(u"SELECT w.item, w.person FROM ("
                  "  SELECT item, person, MAX(id) AS last_miss FROM answers"
                  "  WHERE exercise = '1' AND verdict = 'rejected' AND person IS NOT NULL"
                  "  GROUP BY item, person) AS w"
                  " WHERE (SELECT COUNT(DISTINCT a.run) FROM answers AS a"
                  "  WHERE a.exercise = '1' AND a.item = w.item AND a.person = w.person"
                  "   AND a.first_answer = 1 AND a.verdict <> 'rejected'"
                  "   AND a.id > w.last_miss) < 2"
                  " ORDER BY w.last_miss DESC LIMIT ?"_s);
    query.addBindValue(DueLimit);
    if (!query.exec())
        return std::nullopt;
    QList<DueItem> due;
    while (query.next())
        due.append(DueItem{query.value(0).toString(), query.value(1).toInt()});
    return due;
}

std::optional<ProgressFigures> RecordStore::progress()
{
    if (m_state != State::Open)
        return std::nullopt;
    ProgressFigures progress;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);

    query.prepare(u"SELECT DISTINCT day FROM answers ORDER BY day DESC LIMIT ?"_s);
    query.addBindValue(ProgressDays);
    if (!query.exec())
        return std::nullopt;
    QStringList days;
    while (query.next())
        days.prepend(query.value(0).toString());
    for (const QString &day : std::as_const(days))
        progress.days.append(QDate::fromString(day, Qt::ISODate));

    if (!days.isEmpty()) {
        // Each item's first answer at its first showing in a run counts once, for every rule
        // its expected form uses.
        query.prepare(u"SELECT day, rules, COUNT(*), SUM(verdict <> 'rejected') FROM answers"
                      " WHERE day >= ? AND first_answer = 1 AND rules <> ''"
                      " GROUP BY day, rules"_s);
        query.addBindValue(days.constFirst());
        if (!query.exec())
            return std::nullopt;
        QMap<std::pair<QString, QString>, RuleDayFigure> byRuleAndDay;
        while (query.next()) {
            const QString day = query.value(0).toString();
            for (const QString &rule : keys(query.value(1).toString())) {
                RuleDayFigure &figure = byRuleAndDay[{rule, day}];
                figure.rule = rule;
                figure.day = QDate::fromString(day, Qt::ISODate);
                figure.firstShowings += query.value(2).toInt();
                figure.rightAtFirstShowing += query.value(3).toInt();
            }
        }
        progress.figures = byRuleAndDay.values();
    }

    const QDate since = now().date().addDays(-(ProgressDays - 1));
    query.prepare(u"SELECT item, person, COUNT(*) AS misses, MAX(at_ms) AS last_miss"
                  " FROM answers"
                  " WHERE exercise = '1' AND verdict = 'rejected' AND person IS NOT NULL"
                  "  AND day >= ?"
                  " GROUP BY item, person ORDER BY misses DESC, last_miss DESC, MAX(id) DESC"
                  " LIMIT ?"_s);
    query.addBindValue(since.toString(Qt::ISODate));
    query.addBindValue(MostMissedLimit);
    if (!query.exec())
        return std::nullopt;
    while (query.next()) {
        progress.mostMissed.append(MissedItem{query.value(0).toString(), query.value(1).toInt(),
            query.value(2).toInt(), QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong())});
    }
    return progress;
}

ExportOutcome RecordStore::exportCsv(const QString &csvPath, ExistingFile existing)
{
    ExportOutcome outcome;
    if (m_state != State::Open) {
        outcome.problem = u"nothing is recorded this time"_s;
        return outcome;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(u"SELECT at, exercise, variant, item, item_number, person, typed, verdict,"
                    " kinds, rules FROM answers ORDER BY id"_s)) {
        outcome.problem = u"the record cannot be read (%1)"_s.arg(query.lastError().text());
        return outcome;
    }

    // Replace: written aside and put in place whole. Refuse: created only if it is not there
    // (O_EXCL), so that nothing that appeared meanwhile is overwritten; removed if it fails.
    std::unique_ptr<QFileDevice> file;
    if (existing == ExistingFile::Replace)
        file = std::make_unique<QSaveFile>(csvPath);
    else
        file = std::make_unique<QFile>(csvPath);
    const QIODevice::OpenMode mode = existing == ExistingFile::Replace
        ? QIODevice::WriteOnly
        : QIODevice::WriteOnly | QIODevice::NewOnly;
    if (!file->open(mode)) {
        outcome.problem = QFileInfo::exists(csvPath) && existing == ExistingFile::Refuse
            ? u"it already exists"_s
            : file->errorString();
        return outcome;
    }
    const auto abandon = [&](const QString &problem) {
        outcome.problem = problem;
        if (auto *save = dynamic_cast<QSaveFile *>(file.get()))
            save->cancelWriting();
        else
            static_cast<QFile *>(file.get())->remove();
        return outcome;
    };

    const QStringList header{u"time"_s, u"exercise"_s, u"variant"_s, u"item"_s, u"person"_s,
        u"typed"_s, u"verdict"_s, u"kinds"_s, u"rules"_s};
    if (file->write(record::csvLine(header).toUtf8()) < 0)
        return abandon(file->errorString());
    int rows = 0;
    while (query.next()) {
        const int number = query.value(4).toInt();
        const QString item = number == 0 ? query.value(3).toString()
                                         : u"%1: %2"_s.arg(number).arg(query.value(3).toString());
        const int person = query.value(5).toInt();
        const QStringList fields{query.value(0).toString(), query.value(1).toString(),
            query.value(2).toString(), item, person == 0 ? QString() : QString::number(person),
            query.value(6).toString(), query.value(7).toString(), query.value(8).toString(),
            query.value(9).toString()};
        if (file->write(record::csvLine(fields).toUtf8()) < 0)
            return abandon(file->errorString());
        ++rows;
    }
    if (query.lastError().isValid())
        return abandon(u"the record cannot be read (%1)"_s.arg(query.lastError().text()));
    if (auto *save = dynamic_cast<QSaveFile *>(file.get())) {
        if (!save->commit()) {
            outcome.problem = save->errorString();
            return outcome;
        }
    } else if (!file->flush() || ::fsync(file->handle()) != 0) {
        return abandon(file->errorString());
    } else {
        file->close();
    }
    outcome.written = true;
    outcome.answers = rows;
    return outcome;
}

bool RecordStore::forget()
{
    const bool written = write([](QSqlQuery &query) {
        return query.exec(u"DELETE FROM answers"_s) && query.exec(u"DELETE FROM runs"_s);
    });
    if (!written)
        return false;
    // The deleted pages' old versions leave the WAL too, as far as no reader still needs them.
    QSqlQuery(m_db).exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    m_runId = 0;
    m_shown.clear();
    m_lastCompletedRun = 0;
    return true;
}

} // namespace zumpo
