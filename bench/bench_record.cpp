// The learner's record with 100,000 answers in it, in a file on the disk of the build folder:
// recording one more answer (its commit and sync included), the figures of My progress, the
// review's due items, and opening the record.
//   bench_record FOLDER
#include "bench_report.h"

#include "core/learner_record.h"
#include "record/record_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

constexpr int Answers = 100000;
const QStringList Nouns{u"ház"_s, u"kert"_s, u"pohár"_s, u"alma"_s, u"iskola"_s, u"asztal"_s,
    u"autó"_s, u"család"_s, u"szék"_s, u"könyv"_s, u"ablak"_s, u"kutya"_s, u"öröm"_s, u"tükör"_s,
    u"madár"_s, u"kenyér"_s, u"levél"_s, u"toll"_s, u"bőrönd"_s, u"füzet"_s};
const QStringList Rules{
    u"harmony"_s, u"linking-vowel"_s, u"j"_s, u"stem-change"_s, u"lengthening"_s};

// The n-th answer of a learner who practises every day, about 500 answers a day, a run of 24
// answers at a time, and misses about one answer in four.
RecordedAnswer answer(int n)
{
    const RecordItem item{Nouns.at(n % Nouns.size()), 0, 1 + (n / 7) % 3};
    const bool wrong = (n * 7919) % 4 == 0;
    return {u"1"_s, u"1a-c"_s, item, item.text + u"unk"_s,
        wrong ? VerdictKey::Rejected : VerdictKey::Accepted,
        wrong ? QStringList{u"harmony"_s} : QStringList(),
        {Rules.at(n % Rules.size()), Rules.at((n / 3) % Rules.size())}};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString path = folder + u"/bench-record.sqlite"_s;
    for (const QString &suffix : {QString(), u"-wal"_s, u"-shm"_s})
        QFile::remove(path + suffix);

    QDateTime time(QDate(2024, 1, 1), QTime(8, 0));
    const auto clock = [&time] { return time; };
    int n = 0;
    {
        RecordStore store(path, clock);
        if (!store.open(RecordStore::Opening::CreateFile))
            return 1;
        store.setSyncForTest(false);
        for (; n < Answers; ++n) {
            if (n % 24 == 0)
                store.runStarted(u"1"_s, u"1a-c"_s);
            store.answerChecked(answer(n));
            if (n % 24 == 23)
                store.runCompleted();
            time = time.addSecs(n % 500 == 499 ? 86400 - 499 * 20 : 20);
        }
        if (!store.isOpen())
            return 1;
    }

    RecordStore store(path, clock);
    const double open = bench::medianNanoseconds(1, 1, [&] {
        if (!store.open(RecordStore::Opening::CreateFile))
            std::exit(1);
    }) / 1e6;
    store.runStarted(u"1"_s, u"1a-c"_s);
    const double record = bench::medianNanoseconds(201, 1, [&] {
        store.answerChecked(answer(n++));
        time = time.addSecs(5);
    }) / 1e6;
    store.runCompleted();
    qsizetype sink = 0;
    const double progress
        = bench::medianNanoseconds(21, 1, [&] { sink += store.progress()->figures.size(); }) / 1e6;
    const double due
        = bench::medianNanoseconds(21, 1, [&] { sink += store.dueItems()->size(); }) / 1e6;
    const double summary
        = bench::medianNanoseconds(21, 1, [&] { sink += store.lastRunSummary({})->shown; }) / 1e6;
    if (!store.isOpen() || sink == 0)
        return 1;

    bool ok = bench::report("record: one answer, 100,000 in the record", record, "ms", 2);
    // My progress has 150 ms in all, its own drawing included.
    ok = bench::report("record: progress figures, 100,000 answers", progress, "ms", 50) && ok;
    // Asked each time the drill's Options menu is about to show.
    ok = bench::report("record: due items, 100,000 answers", due, "ms", 20) && ok;
    ok = bench::report("record: summary of a run, 100,000 answers", summary, "ms", 20) && ok;
    // After the main menu's first paint, before the learner's first choice.
    ok = bench::report("record: opening it, 100,000 answers", open, "ms", 150) && ok;
    for (const QString &suffix : {QString(), u"-wal"_s, u"-shm"_s})
        QFile::remove(path + suffix);
    return ok ? 0 : 1;
}
