#pragma once

namespace zumpo
{

// The program's start: the window icon, then the splash, whose timer opens the main menu.
void startProgram();

} // namespace zumpo
