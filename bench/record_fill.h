#pragma once

// A learner's record with many answers in it, for the benchmarks: a learner who practises
// every day, about 500 answers a day, a run of 24 answers at a time, and misses about one
// answer in four. Written without a sync at each commit, so that it fills quickly.

#include "core/learner_record.h"
#include "record/record_store.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>

namespace zumpo::bench
{

inline RecordedAnswer benchAnswer(int n)
{
    static const QStringList nouns{QStringLiteral("ház"), QStringLiteral("kert"),
        QStringLiteral("pohár"), QStringLiteral("alma"), QStringLiteral("iskola"),
        QStringLiteral("asztal"), QStringLiteral("autó"), QStringLiteral("család"),
        QStringLiteral("szék"), QStringLiteral("könyv"), QStringLiteral("ablak"),
        QStringLiteral("kutya"), QStringLiteral("öröm"), QStringLiteral("tükör"),
        QStringLiteral("madár"), QStringLiteral("kenyér"), QStringLiteral("levél"),
        QStringLiteral("toll"), QStringLiteral("bőrönd"), QStringLiteral("füzet")};
    static const QStringList rules{QStringLiteral("harmony"), QStringLiteral("linking-vowel"),
        QStringLiteral("j"), QStringLiteral("stem-change"), QStringLiteral("lengthening")};
    const RecordItem item{nouns.at(n % nouns.size()), 0, 1 + (n / 7) % 3};
    const bool wrong = (n * 7919) % 4 == 0;
    return {QStringLiteral("1"), QStringLiteral("1a-c"), item, item.text + QStringLiteral("unk"),
        wrong ? VerdictKey::Rejected : VerdictKey::Accepted,
        wrong ? QStringList{QStringLiteral("harmony")} : QStringList(),
        {rules.at(n % rules.size()), rules.at((n / 3) % rules.size())}};
}

inline void removeRecord(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// Writes `answers` answers into a new record at path, the clock moved on as the learner goes;
// returns the number of the next answer, or -1 when the record could not be written.
inline int fillRecord(const QString &path, int answers, QDateTime &time)
{
    removeRecord(path);
    RecordStore store(path, [&time] { return time; });
    if (!store.open(RecordStore::Opening::CreateFile))
        return -1;
    store.setSyncForTest(false);
    int n = 0;
    for (; n < answers; ++n) {
        if (n % 24 == 0)
            store.runStarted(QStringLiteral("1"), QStringLiteral("1a-c"));
        store.answerChecked(benchAnswer(n));
        if (n % 24 == 23)
            store.runCompleted();
        time = time.addSecs(n % 500 == 499 ? 86400 - 499 * 20 : 20);
    }
    return store.isOpen() ? n : -1;
}

} // namespace zumpo::bench
