#pragma once

// The command line: --help and --version answer without a display, an unknown option is an
// error, and Qt's own options (-platform, -style, -display ...) pass on to QApplication.
// --record FILE and --no-record choose the learner's record; --export-record FILE.csv
// writes it out without a display.
// It is read from the raw arguments before any application object exists, so that a
// request for help never needs a window system.

#include <QString>
#include <QStringList>

namespace zumpo
{

struct CommandLineResult {
    enum class Action {
        StartProgram, // QApplication gets the arguments as they are
        Exit, // print and exit with exitStatus
        ExportRecord, // write the record to exportFile and exit
    };
    Action action = Action::StartProgram;
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
    // The record's file, absolute: defaultRecordPath() unless --record; empty with
    // --no-record, when nothing is read or written.
    QString recordFile;
    QString exportFile; // absolute
};

// The learner's record when the command line names none: in the user's data folder.
QString defaultRecordPath();

// The exit status of a command line the program does not understand.
inline constexpr int UsageErrorStatus = 2;

// arguments: the program's name, then its arguments, as main() received them.
CommandLineResult readCommandLine(const QStringList &arguments);

QString programVersion();

} // namespace zumpo
