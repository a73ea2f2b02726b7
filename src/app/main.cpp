#include "app/navigation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zumpo"));
    zumpo::ShowMainMenu();
    return QApplication::exec();
}
