#include "wholefilewriter.h"

#include "staledrafts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

QFileDevice::Permissions permissionsFor(const QFileInfo &target)
{
    // The "User" flags tell what the running user may do (root may write
    // anything); only the mode bits of owner, group and others are copied.
    const auto modeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (target.exists())
        return target.permissions() & modeBits;
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::ReadOther;
}

QString draftTemplate(const QFileInfo &target)
{
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX");
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Every byte, or false with the system's reason: a full disk takes part of a
// write and then refuses the rest.
bool writeAll(int fd, const QByteArray &bytes, QString *error)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(error, systemError(written < 0 ? errno : ENOSPC));
        data += written;
        left -= written;
    }
    if (::fsync(fd) != 0 && errno != EINVAL)
        return fail(error, systemError(errno));
    return true;
}

} // namespace

bool WholeFileWriter::write(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo target(path);
    if (path.isEmpty() || target.isDir())
        return fail(error, QStringLiteral("not a file path: %1").arg(path));
    // The draft is removed with this object unless it became the target.
    QTemporaryFile draft(draftTemplate(target));
    if (!draft.open())
        return fail(error, draft.errorString());
    if (!writeAll(draft.handle(), bytes, error))
        return false;
    draft.close();
    if (!QFile::setPermissions(draft.fileName(), permissionsFor(target)))
        return fail(error, QStringLiteral("cannot set the permissions of %1").arg(draft.fileName()));
    // rename(2) replaces the target in one step, whatever the target's own mode.
    const QByteArray from = QFile::encodeName(draft.fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    if (std::rename(from.constData(), to.constData()) != 0)
        return fail(error, QString::fromLocal8Bit(std::strerror(errno)));
    draft.setAutoRemove(false);
    return true;
}

int WholeFileWriter::removeStaleDrafts(const QString &path)
{
    const QFileInfo target(path);
    if (path.isEmpty() || !target.absoluteDir().exists())
        return 0;
    const QString prefix = QStringLiteral(".") + target.fileName() + QStringLiteral(".");
    return ::removeStaleDrafts(target.absoluteDir(), [&prefix](const QString &name) {
        return name.size() == prefix.size() + 6 && name.startsWith(prefix);
    });
}
