#pragma once

// Which program holds a run open. Two programs may record into one file at once, so a run
// left open is abandoned at the next start only when the program that opened it has gone
// (killed, or the machine restarted): the same machine, and no process with its number that
// started when it did.

#include <QString>

namespace zumpo::record
{

struct RunOwner {
    QString host;
    QString boot; // the kernel's boot id: a restart ends every program
    qint64 pid = 0;
    qint64 startTicks = 0; // when that process started, so that a reused number is told apart
};

RunOwner thisProgram();

// False only when the owner surely has gone; an owner on another machine may be alive.
bool mayBeRunning(const RunOwner &owner);

} // namespace zumpo::record
