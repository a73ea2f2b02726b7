// Memory over many openings of the real windows (offscreen platform): each window opened,
// painted and closed again, a message box shown, painted and closed again; the heap in use
// (glibc's mallinfo2) after the first 200 cycles and after the last. A window that is closed
// gives back what it took, so the heap grows no more after the warm-up.
//   bench_memory menu|d1|d4|d5|box|tour
// BENCH_MEMORY_CYCLES sets the number of cycles (2000 unless set). bench.sh runs each in a
// process of its own, so that one's caches do not fill the next one's.
#include "bench_report.h"

#include "app/main_menu.h"
#include "app/navigation.h"
#include "app/session.h"
#include "core/app_values.h"
#include "core/random_choice.h"
#include "ui/message_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <malloc.h>

using namespace zumpo;
using namespace Qt::Literals::StringLiterals;

namespace
{

double heapKilobytes()
{
    return double(mallinfo2().uordblks) / 1024.0;
}

// Lets the window be exposed and painted, and deferred deletes run, as the event loop would.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void openPaintAndClose(QWidget *window)
{
    settle();
    window->repaint();
    window->close();
    settle();
}

// Presses OK of the box once it has been painted.
void closeBoxWhenShown()
{
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QCoreApplication::processEvents();
        box->repaint();
        box->button(QMessageBox::Ok)->click();
    });
}

// The main menu that Exit has just opened.
QWidget *visibleMenu()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->objectName() == u"alap"_s)
            return window;
    }
    std::abort();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int cycles = qEnvironmentVariableIsSet("BENCH_MEMORY_CYCLES")
        ? qEnvironmentVariableIntValue("BENCH_MEMORY_CYCLES")
        : 2000;
    seedRandom(20261222);
    resetAppValues();
    resetSession();
    // The first menu's Load sets the message title and shows the background, as at start.
    openPaintAndClose(showMainMenu());

    static const Destination drillVariants[] = {Destination::Exercise1a, Destination::Exercise1b,
        Destination::Exercise1c, Destination::Exercise1ac};
    static const Destination sentenceCodes[] = {Destination::Exercise2, Destination::Exercise3};
    std::function<void(int)> cycle;
    const char *label = nullptr;
    QWidget *boxOwner = nullptr;
    if (which == u"menu"_s) {
        label = "memory: main menu opened and closed, per cycle";
        cycle = [](int) { openPaintAndClose(showMainMenu()); };
    } else if (which == u"d1"_s) {
        label = "memory: exercise 1 opened and closed, per cycle";
        cycle = [](int i) { openPaintAndClose(goToExercise(drillVariants[i % 4], nullptr)); };
    } else if (which == u"d4"_s) {
        label = "memory: exercise 2 opened and closed, per cycle";
        cycle = [](int i) { openPaintAndClose(goToExercise(sentenceCodes[i % 2], nullptr)); };
    } else if (which == u"d5"_s) {
        label = "memory: exercise 4 opened and closed, per cycle";
        cycle = [](int) { openPaintAndClose(goToExercise(Destination::Exercise4, nullptr)); };
    } else if (which == u"box"_s) {
        label = "memory: message box shown and closed, per cycle";
        boxOwner = goToExercise(Destination::Exercise1a, nullptr);
        settle();
        cycle = [boxOwner](int) {
            closeBoxWhenShown();
            if (!messages().showMessage(
                    boxOwner, app().msgTitle, app().msgWrong, MessageIcon::Exclamation))
                std::abort();
            settle();
        };
    } else if (which == u"tour"_s) {
        // The learner's round: an exercise from the menu, a wrong answer's box, Exit.
        label = "memory: menu, exercise, box, Exit: per round";
        static const Destination everyExercise[] = {Destination::Exercise1a,
            Destination::Exercise1b, Destination::Exercise1c, Destination::Exercise1ac,
            Destination::Exercise2, Destination::Exercise3, Destination::Exercise4};
        QWidget *menu = showMainMenu();
        settle();
        cycle = [menu](int i) mutable {
            QWidget *exercise = goToExercise(everyExercise[i % 7], menu);
            settle();
            exercise->repaint();
            closeBoxWhenShown();
            if (!messages().showMessage(
                    exercise, app().msgTitle, app().msgWrong, MessageIcon::Exclamation))
                std::abort();
            exitToMenu(exercise);
            settle();
            menu = visibleMenu();
            menu->repaint();
        };
    } else {
        std::fprintf(stderr, "usage: %s menu|d1|d4|d5|box|tour\n", argv[0]);
        return 2;
    }

    double heapAt200 = 0;
    for (int i = 1; i <= cycles; ++i) {
        cycle(i);
        if (i == 200)
            heapAt200 = heapKilobytes();
    }
    const double heapAtEnd = heapKilobytes();
    const double perCycle = cycles > 200 ? (heapAtEnd - heapAt200) / (cycles - 200) : 0;
    const bool ok = bench::report(label, perCycle, "kB", 0.5);
    std::printf("%-52s %12.0f kB after 200, %.0f kB after %d\n", "        heap in use", heapAt200,
        heapAtEnd, cycles);
    return ok ? 0 : 1;
}
