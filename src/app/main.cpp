#include "app/program_record.h"
#include "app/startup.h"
#include "core/command_line.h"
#include "record/record_export.h"

#include <QApplication>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace
{

void print(const QString &standardOutput, const QString &standardError)
{
    std::fputs(standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(standardError.toLocal8Bit().constData(), stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    // The data folder of the record is named after the program, even before QApplication.
    QCoreApplication::setApplicationName(u"zumpo"_s);
    // Before QApplication, which needs a display: --help, --version and the export do not.
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const zumpo::CommandLineResult command = zumpo::readCommandLine(arguments);
    if (command.action == zumpo::CommandLineResult::Action::Exit) {
        print(command.standardOutput, command.standardError);
        return command.exitStatus;
    }
    if (command.action == zumpo::CommandLineResult::Action::ExportRecord) {
        const QCoreApplication application(argc, argv);
        const zumpo::ExportCommandOutcome outcome
            = zumpo::exportRecordCommand(command.recordFile, command.exportFile);
        print(outcome.standardOutput, outcome.standardError);
        return outcome.exitStatus;
    }

    QApplication application(argc, argv);
    zumpo::describeApplication();
    const zumpo::ProgramRecord record(command.recordFile);
    zumpo::startProgram();
    return QApplication::exec();
}
