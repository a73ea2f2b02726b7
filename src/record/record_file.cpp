#include "record/record_file.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace zumpo::record
{

namespace
{

constexpr char SqliteMagic[] = "SQLite format 3";
constexpr qsizetype HeaderSize = 100;
constexpr qsizetype UserVersionOffset = 60;
constexpr qsizetype ApplicationIdOffset = 68;

std::int32_t bigEndianAt(const QByteArray &header, qsizetype offset)
{
    return qFromBigEndian<std::int32_t>(header.constData() + offset);
}

FileInspection unusable(const QString &reason)
{
    return {FileKind::Unusable, 0, reason};
}

} // namespace

FileInspection inspectRecordFile(const QString &path, int newestVersion)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {FileKind::Missing, 0, {}};
    if (info.isDir())
        return unusable(u"it is a folder"_s);
    if (!info.exists())
        return unusable(u"it is a link to nothing"_s);
    if (!info.isFile())
        return unusable(u"it is not a file"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unusable(u"it cannot be read"_s);
    const QByteArray header = file.read(HeaderSize);
    if (header.isEmpty())
        return {FileKind::Empty, 0, {}};
    // The magic includes its terminating zero byte.
    if (header.size() < HeaderSize
        || !header.startsWith(QByteArray(SqliteMagic, sizeof SqliteMagic)))
        return unusable(u"it is not a record of this program"_s);
    if (bigEndianAt(header, ApplicationIdOffset) != ApplicationId)
        return unusable(u"it belongs to another program"_s);
    const std::int32_t version = bigEndianAt(header, UserVersionOffset);
    if (version > newestVersion)
        return unusable(u"it was written by a newer version of this program"_s);
    if (version < 1)
        return unusable(u"it is damaged"_s);
    return {FileKind::Record, int(version), {}};
}

bool folderIsWritable(const QString &folder)
{
    // access() asks the kernel with the real user's rights, as SQLite's open() will meet them.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

bool createPrivateFile(const QString &path)
{
    // Created with its final mode, so that it is never readable by others, not even briefly.
    const int fd = ::open(QFile::encodeName(path).constData(),
        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace zumpo::record
