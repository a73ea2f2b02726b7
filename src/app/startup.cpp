/*
 * Names the application for Qt and opens the first window. The name is part of the AppDataLocation
 * path, so it must be set before defaultRecordPath() is called.
 */
#include "app/startup.h"

#include "app/about_window.h"
#include "app/window_icon.h"
#include "core/command_line.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

void describeApplication()
{
    QApplication::setApplicationName(u"zumpo"_s);
    QApplication::setApplicationVersion(programVersion());
    QGuiApplication::setDesktopFileName(u"org.example.zumpo"_s);
}

void startProgram()
{
    installWindowIcon();
    AboutWindow::showWindow();
}

} // namespace zumpo
