// The floor for memory: a bare Qt Widgets window, 12 push buttons and a scroll bar, opened,
// painted and deleted again and again offscreen; the heap in use after 200 openings and
// after the last. It uses nothing of the program, so its figures are Qt's own.
//   bench_bare_window_memory plain    no palette of its own: the floor
//   bench_bare_window_memory palette  the window sets a palette of its own (one colour)
//   bench_bare_window_memory shared   the same colours, every widget holding a copy of one
//                                     fully resolved palette that lives for the whole run
// BENCH_MEMORY_CYCLES sets the number of openings (2000 unless set).
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <malloc.h>

namespace
{

double heapKilobytes()
{
    return double(mallinfo2().uordblks) / 1024.0;
}

// Every colour role of every group set, so that no widget resolves it against another.
QPalette fullyResolved(const QPalette &palette)
{
    QPalette full = palette;
    for (int group = 0; group < int(QPalette::NColorGroups); ++group) {
        for (int role = 0; role < int(QPalette::NColorRoles); ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            full.setBrush(g, r, palette.brush(g, r));
        }
    }
    return full;
}

const char *label(const char *mode)
{
    if (std::strcmp(mode, "palette") == 0)
        return "memory: bare window, a palette of its own, per cycle";
    if (std::strcmp(mode, "shared") == 0)
        return "memory: bare window, one shared palette, per cycle";
    return "memory: bare window (the floor), per cycle";
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "plain";
    if (std::strcmp(mode, "plain") != 0 && std::strcmp(mode, "palette") != 0
        && std::strcmp(mode, "shared") != 0) {
        std::fprintf(stderr, "usage: %s [plain|palette|shared]\n", argv[0]);
        return 2;
    }
    const int cycles = qEnvironmentVariableIsSet("BENCH_MEMORY_CYCLES")
        ? qEnvironmentVariableIntValue("BENCH_MEMORY_CYCLES")
        : 2000;

    QPalette own = QApplication::palette();
    own.setColor(QPalette::Window, QColor(0, 128, 128));
    const QPalette shared = fullyResolved(own);

    double heapAt200 = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        auto *window = new QWidget;
        if (std::strcmp(mode, "palette") == 0)
            window->setPalette(own);
        for (int i = 0; i < 12; ++i) {
            auto *button = new QPushButton(QString::number(i), window);
            button->setGeometry(10 + 60 * (i % 6), 10 + 40 * (i / 6), 55, 30);
        }
        auto *scrollBar = new QScrollBar(Qt::Vertical, window);
        scrollBar->setGeometry(400, 10, 16, 200);
        if (std::strcmp(mode, "shared") == 0) {
            window->setPalette(shared);
            const QList<QWidget *> children = window->findChildren<QWidget *>();
            for (QWidget *child : children)
                child->setPalette(shared);
        }
        window->resize(440, 220);
        window->show();
        QCoreApplication::processEvents(); // exposed and painted
        delete window;
        QCoreApplication::processEvents();
        if (cycle == 200)
            heapAt200 = heapKilobytes();
    }
    const double heapAtEnd = heapKilobytes();
    const double perCycle = cycles > 200 ? (heapAtEnd - heapAt200) / (cycles - 200) : 0;
    std::printf("%-52s %12.3f kB  (heap %.0f kB after 200, %.0f kB after %d)\n", label(mode),
        perCycle, heapAt200, heapAtEnd, cycles);
    return 0;
}
