#pragma once

// The learner's record in one SQLite file, behind the core's LearnerRecord.
//
// The file is the learner's: it is opened only when its header says it is a record of this
// program, of a version this program knows, in a folder it can write; otherwise it is left
// exactly as it was and the store records nothing (takeFault() says why). Each answer is its
// own transaction, committed before the call returns, in WAL mode with a full sync, so that
// a kill loses nothing committed and a second program can record at the same time. A write
// that fails rolls back, leaves the record as it was before it, and stops recording.

#include "core/learner_record.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>

class QSqlError;
class QSqlQuery;

namespace zumpo
{

class RecordStore final : public LearnerRecord
{
public:
    using Clock = std::function<QDateTime()>;

    enum class Opening {
        CreateFolderAndFile, // the default record: its folder is made when it is missing
        CreateFile, // a record the learner named: a missing file is created, not its folder
        ExistingOnly, // reading a record: a missing or empty file is no record
    };

    // clock: the time of each row and the day of the progress figures; the system's local
    // time when empty.
    explicit RecordStore(QString path, Clock clock = {});
    ~RecordStore() override;
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    // Opens the record, creating or updating it as needed. On false nothing has changed on
    // disk and takeFault() gives the reason; the store then records nothing.
    bool open(Opening opening);
    bool isOpen() const;
    QString path() const { return m_path; }

    // Test hooks. The store's file may grow by `pages` more pages only, so that a write
    // beyond meets a full disk (SQLITE_FULL).
    bool limitGrowthForTest(int pages);
    // Without the sync at each commit, to fill a large record quickly.
    void setSyncForTest(bool sync);

    void runStarted(const QString &exercise, const QString &variant) override;
    void runCompleted() override;
    void runAbandoned() override;
    void itemShown(const RecordItem &item) override;
    void answerChecked(const RecordedAnswer &answer) override;
    std::optional<RecordFault> takeFault() override;
    std::optional<RunSummary> lastRunSummary(const QStringList &kindOrder) override;
    std::optional<QList<DueItem>> dueItems() override;
    std::optional<ProgressFigures> progress() override;
    ExportOutcome exportCsv(const QString &csvPath, ExistingFile existing) override;
    bool forget() override;

private:
    enum class State { Closed, Open, Failed };
    struct Showing {
        int showings = 0;
        bool answered = false; // at the current showing
    };

    bool fail(const QString &reason);
    bool failWrite(const QSqlError &error);
    bool openFile(Opening opening);
    bool connect();
    void disconnect();
    bool checkExisting(int *version);
    bool prepareFile(int version);
    bool migrate();
    bool abandonLeftRuns();
    // One write transaction: BEGIN IMMEDIATE, step, COMMIT; on any failure ROLLBACK and stop.
    bool write(const std::function<bool(QSqlQuery &query)> &step);
    bool writeTransaction(const std::function<bool(QSqlQuery &query)> &step);
    void endRun(const QString &outcome);
    QDateTime now() const;

    QString m_path;
    Clock m_clock;
    QString m_connectionName;
    QSqlDatabase m_db;
    State m_state = State::Closed;
    std::optional<RecordFault> m_fault;
    bool m_faultTaken = false;

    qint64 m_runId = 0;
    QString m_runExercise;
    QString m_runVariant;
    QHash<QString, Showing> m_shown; // by item, in the open run
    qint64 m_lastCompletedRun = 0;
};

} // namespace zumpo
