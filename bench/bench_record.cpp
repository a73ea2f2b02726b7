// The learner's record with 100,000 answers in it, in a file on the disk of the build folder:
// recording one more answer (its commit and sync included), the figures of My progress, the
// review's due items, and opening the record.
//   bench_record FOLDER
#include "bench_report.h"
#include "record_fill.h"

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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString path = folder + u"/bench-record.sqlite"_s;

    QDateTime time(QDate(2024, 1, 1), QTime(8, 0));
    const auto clock = [&time] { return time; };
    int n = bench::fillRecord(path, Answers, time);
    if (n < 0)
        return 1;

    RecordStore store(path, clock);
    const double open = bench::medianNanoseconds(1, 1, [&] {
        if (!store.open(RecordStore::Opening::CreateFile))
            std::exit(1);
    }) / 1e6;
    store.runStarted(u"1"_s, u"1a-c"_s);
    const double record = bench::medianNanoseconds(201, 1, [&] {
        store.answerChecked(bench::benchAnswer(n++));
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
    bench::removeRecord(path);
    return ok ? 0 : 1;
}
