#include "wholefilewriter.h"

#include <QFileInfo>
#include <QTemporaryFile>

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

} // namespace

bool WholeFileWriter::write(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo target(path);
    if (path.isEmpty() || target.isDir())
        return fail(error, QStringLiteral("not a file path: %1").arg(path));
    QTemporaryFile draft(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                         + QStringLiteral(".XXXXXX"));
    if (!draft.open())
        return fail(error, draft.errorString());
    if (draft.write(bytes) != bytes.size() || !draft.flush())
        return fail(error, draft.errorString());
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
