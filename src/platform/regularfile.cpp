/*
 * Opens a path and reports the outcome as a FileOpening. Resource paths go through QFile alone;
 * other paths are opened as a raw descriptor, checked, and then handed to the QFile, which reads
 * from that same descriptor.
 */
#include "regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileOpening failed(FileOpening::Failure failure, const QString &reason = QString())
{
    return {failure, reason};
}

FileOpening openResource(QFile &file, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return failed(FileOpening::Missing);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(FileOpening::Unreadable, file.errorString());
    return {};
}

} // namespace

FileOpening openRegularFile(QFile &file, const QString &path)
{
    // A leading ":" marks a Qt resource, which the system's open() cannot reach.
    if (path.startsWith(QLatin1Char(':')))
        return openResource(file, path);
    if (path.isEmpty())
        return failed(FileOpening::Missing);
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR means a parent in the path is itself a file, as in "job.nc/x", so nothing can
        // exist there.
        if (error == ENOENT || error == ENOTDIR)
            return failed(FileOpening::Missing);
        return failed(FileOpening::Unreadable, qt_error_string(error));
    }
    struct stat status;
    // A folder can be opened read-only without an error, so it is this check that turns it away.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return failed(FileOpening::NotAFile);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    // After a successful open the QFile owns the descriptor and closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(FileOpening::Unreadable, file.errorString());
    }
    return {};
}
