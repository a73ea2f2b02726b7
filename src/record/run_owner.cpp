#include "record/run_owner.h"

#include <QFile>
#include <QSysInfo>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace zumpo::record
{

namespace
{

QString bootId()
{
    QFile file(u"/proc/sys/kernel/random/boot_id"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll().trimmed());
}

// Field 22 of /proc/PID/stat, the start time in clock ticks since boot; 0 when there is no
// such process. The command name (field 2) may hold spaces and parentheses: read after its
// last ')'.
qint64 startTicksOf(qint64 pid)
{
    QFile file(u"/proc/%1/stat"_s.arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    const qsizetype end = stat.lastIndexOf(')');
    if (end < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    // fields[0] is field 3 (the state), so field 22 is fields[19].
    return fields.size() > 19 ? fields.at(19).toLongLong() : 0;
}

} // namespace

RunOwner thisProgram()
{
    static const RunOwner self{
        QSysInfo::machineHostName(), bootId(), qint64(::getpid()), startTicksOf(::getpid())};
    return self;
}

bool mayBeRunning(const RunOwner &owner)
{
    // A run written without its owner (by an older schema) has nobody to wait for.
    if (owner.pid <= 0)
        return false;
    const RunOwner self = thisProgram();
    if (owner.host != self.host)
        return true;
    if (owner.boot != self.boot)
        return false;
    const qint64 ticks = startTicksOf(owner.pid);
    return ticks != 0 && ticks == owner.startTicks;
}

} // namespace zumpo::record
