// My progress opened with 100,000 answers in the record, on the offscreen platform: from the
// menu's choice until the chart has been painted with the figures the record computes.
//   bench_progress FOLDER
#include "bench_report.h"
#include "record_fill.h"

#include "app/progress_window.h"
#include "core/app_values.h"
#include "message_recorder.h"
#include "ui/progress_chart.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardItemModel>

#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

constexpr int Answers = 100000;

// Notes the first paint of the chart of a window.
class ChartPainted : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sits on the application, so it sees the events of every widget and picks out
        // the chart by its type. It runs before the chart gets the event, but the flag is read
        // only after processEvents has returned, when the painting is done.
        if (event->type() == QEvent::Paint && qobject_cast<ProgressChart *>(watched))
            painted = true;
        // false lets the event go on to its receiver; true would keep the chart from being
        // painted.
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString path = folder + u"/bench-progress.sqlite"_s;
    QDateTime time(QDate(2024, 1, 1), QTime(8, 0));
    if (bench::fillRecord(path, Answers, time) < 0)
        return 1;
    RecordStore store(path, [&time] { return time; });
    if (!store.open(RecordStore::Opening::CreateFile))
        return 1;
    setLearnerRecord(&store);
    initMessageTexts();
    MessageRecorder quiet;

    ChartPainted watch;
    application.installEventFilter(&watch);
    std::vector<double> samples;
    bool shown = true;
    for (int run = 0; run < 11; ++run) {
        // Cleared before each opening, or the paint of the run before would end the wait at once.
        watch.painted = false;
        QElapsedTimer timer;
        timer.start();
        ProgressWindow *window = ProgressWindow::showWindow();
        // Gives up after 5 seconds, so a chart that is never painted ends in exit code 1 and not
        // in an endless loop.
        while (!watch.painted && timer.elapsed() < 5000)
            QCoreApplication::processEvents();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        shown = shown && watch.painted && window->figuresModel->rowCount() > 0;
        delete window;
        QCoreApplication::processEvents();
    }
    std::sort(samples.begin(), samples.end());
    // The store is a local of main, so the pointer to it is taken back before it goes out of
    // scope.
    setLearnerRecord(nullptr);
    bench::removeRecord(path);
    if (!shown)
        return 1;
    return bench::report(
               "My progress opened, 100,000 answers", samples[samples.size() / 2], "ms", 150)
        ? 0
        : 1;
}
