// The program's real start-up, watched from inside the process.
//   startup_probe splash   quits as soon as the splash window is exposed
//   startup_probe menu     prints the milliseconds from the splash timer firing to the
//                          main menu being exposed, then quits
// Under callgrind the menu mode also counts the instructions from the splash timer to the
// main menu painted: the counts are zeroed when the timer fires and dumped once the menu's
// first expose has been painted (callgrind.PID.1). Outside valgrind those requests do nothing.
#include "app/program_record.h"
#include "app/startup.h"
#include "core/command_line.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <valgrind/callgrind.h>

namespace
{

class Watcher : public QObject
{
public:
    explicit Watcher(bool untilMenu) : m_untilMenu(untilMenu) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Until the splash shows, its timers have nothing to do; keeping them quiet keeps a
        // slow run (under valgrind) from opening the menu first, and the menu mode from
        // counting the splash's own first paint.
        const bool splashTimer = event->type() == QEvent::Timer
            && watched->objectName().startsWith(QStringLiteral("Timer"));
        if (splashTimer && (!m_untilMenu || !m_splashShown))
            return true;
        if (m_untilMenu && splashTimer && !m_timer.isValid()
            && watched->objectName() == QStringLiteral("Timer1")) {
            CALLGRIND_ZERO_STATS;
            m_timer.start();
        }
        if (event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed())
                exposed(window);
        }
        return false;
    }

private:
    void exposed(QWindow *window)
    {
        const QWidgetList all = QApplication::topLevelWidgets();
        for (QWidget *w : all) {
            if (w->windowHandle() != window)
                continue;
            if (w->objectName() == QStringLiteral("sobre")) {
                if (!m_untilMenu)
                    quitSoon();
                // The splash's first expose is painted before the timers are let through.
                QMetaObject::invokeMethod(
                    this, [this] { m_splashShown = true; }, Qt::QueuedConnection);
            }
            if (m_untilMenu && m_timer.isValid() && w->objectName() == QStringLiteral("alap")) {
                if (!m_done) {
                    std::printf("%.3f\n", double(m_timer.nsecsElapsed()) / 1e6);
                    // Queued: the dump follows the paint of this expose.
                    QMetaObject::invokeMethod(
                        this, [] { CALLGRIND_DUMP_STATS; }, Qt::QueuedConnection);
                }
                m_done = true;
                quitSoon();
            }
        }
    }

    // The first expose may come inside show(), before the event loop runs. exit(), not
    // quit(): quit() asks every window to close first, and the splash refuses.
    static void quitSoon()
    {
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }

    bool m_untilMenu;
    bool m_splashShown = false;
    bool m_done = false;
    QElapsedTimer m_timer;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    zumpo::describeApplication();
    // The program's own record, in the world's fresh home, made as the program makes it.
    const zumpo::ProgramRecord record(zumpo::defaultRecordPath());
    const bool untilMenu = argc > 1 && QByteArray(argv[1]) == "menu";
    Watcher watcher(untilMenu);
    application.installEventFilter(&watcher);
    zumpo::startProgram();
    return QApplication::exec();
}
