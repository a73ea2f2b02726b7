#include "app/about_window.h"
#include "app/window_icon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zumpo"));
    zumpo::installWindowIcon();
    // The splash comes first; its timer opens the main menu.
    zumpo::sobre::showWindow();
    return QApplication::exec();
}
