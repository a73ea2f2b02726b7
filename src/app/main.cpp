#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zumpo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zumpo"));
    zumpo::startProgram();
    return QApplication::exec();
}
