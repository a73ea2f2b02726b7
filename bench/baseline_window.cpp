// The floor for start-up: one bare Qt Widgets window, quitting as soon as it is exposed.
//   bench_baseline_window        the bare window
//   bench_baseline_window text   the same with one line of text, which pays for loading
//                                the font database as every window with text does
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <QWindow>

namespace
{

class QuitOnExpose : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            // The first expose may come inside show(), before the event loop runs.
            if (window && window->isExposed())
                QMetaObject::invokeMethod(
                    qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QuitOnExpose quit;
    application.installEventFilter(&quit);
    QWidget window;
    window.resize(363, 227);
    window.setWindowTitle(QStringLiteral("baseline"));
    if (argc > 1 && QByteArray(argv[1]) == "text")
        (new QLabel(QStringLiteral("Magyar mint idegen nyelv"), &window))->move(10, 10);
    window.show();
    return QApplication::exec();
}
