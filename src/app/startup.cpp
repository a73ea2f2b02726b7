#include "app/startup.h"

#include "app/about_window.h"
#include "app/window_icon.h"

namespace zumpo
{

void StartProgram()
{
    installWindowIcon();
    sobre::showWindow();
}

} // namespace zumpo
