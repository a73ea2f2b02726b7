#pragma once

// The command line: --help and --version answer without a display, an unknown option is an
// error, and Qt's own options (-platform, -style, -display ...) pass on to QApplication.
// It is read from the raw arguments before any application object exists, so that a
// request for help never needs a window system.

#include <QString>
#include <QStringList>

namespace zumpo
{

struct CommandLineResult {
    enum class Action {
        StartProgram, // nothing for us: QApplication gets the arguments as they are
        Exit, // print and exit with exitStatus
    };
    Action action = Action::StartProgram;
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
};

// The exit status of a command line the program does not understand.
inline constexpr int UsageErrorStatus = 2;

// arguments: the program's name, then its arguments, as main() received them.
CommandLineResult readCommandLine(const QStringList &arguments);

QString programVersion();

} // namespace zumpo
