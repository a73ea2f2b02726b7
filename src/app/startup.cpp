#include "app/startup.h"

#include "app/about_window.h"
#include "app/window_icon.h"

namespace zumpo
{

void startProgram()
{
    installWindowIcon();
    AboutWindow::showWindow();
}

} // namespace zumpo
