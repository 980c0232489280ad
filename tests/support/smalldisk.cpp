/*
 * Mounts a tmpfs of limited size over a temporary folder, so that writes there run out of room.
 * The constructor mounts and the destructor unmounts, both through run(). The file helpers work on
 * plain paths in the folder and do not check that the mount succeeded.
 */
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace {

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The exit code means something only after a normal exit. A program that cannot start, or
    // outlasts the default wait of 30 seconds, gives false too.
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

SmallDisk::SmallDisk(int kilobytes)
{
    if (geteuid() != 0 || !m_dir.isValid())
        return;
    m_mounted = run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"),
                                              m_dir.path()});
}

SmallDisk::~SmallDisk()
{
    // This body runs before m_dir is destroyed, so the unmount comes before QTemporaryDir removes
    // the folder.
    if (m_mounted)
        run(QStringLiteral("umount"), {m_dir.path()});
}

QStringList SmallDisk::entries() const
{
    return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

void SmallDisk::fill() const
{
    QFile filler(filePath(QStringLiteral("filler")));
    if (filler.open(QIODevice::WriteOnly))
        filler.write(moreThanASmallDiskHolds());
}

QString SmallDisk::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

QByteArray SmallDisk::read(const QString &name) const
{
    QFile file(filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray moreThanASmallDiskHolds()
{
    QByteArray bytes;
    // The line has 31 bytes: 33,825 of them make 1,048,575, one short of 1 << 20, so the loop ends
    // at 33,826 lines or 1,048,606 bytes.
    while (bytes.size() < 1 << 20)
        bytes += "G1 X12.345 Y67.890 S1000 F3000\n";
    return bytes;
}
