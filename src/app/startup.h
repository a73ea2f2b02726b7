#pragma once

namespace zumpo
{

// The application's name, version and desktop entry, once the QApplication exists.
void describeApplication();

// The program's start: the window icon, then the splash, whose timer opens the main menu.
void startProgram();

} // namespace zumpo
