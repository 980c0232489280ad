#include "instanceguard.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy that starts makes its lock file first and locks it a moment later:
// a file nobody holds that changed this recently may be such a one.
constexpr qint64 kSettleMs = 1000;
// How long a start waits for such a file before it counts as left behind.
constexpr qint64 kPatienceMs = 2500;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

qint64 ageMs(const struct stat &status)
{
    const qint64 changed = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return QDateTime::currentMSecsSinceEpoch() - changed;
}

// The lock file as another start finds it, opened and, when nobody holds it,
// locked by this start until the probe goes. The running copy keeps its lock
// file locked (flock) until it ends, also when the file is empty, garbled or
// read-only: a lock that can be taken is nobody's, whatever the file holds.
class LockProbe
{
public:
    enum State { Missing, Unreadable, Held, Free, Replaced };

    explicit LockProbe(const QString &path)
        : m_path(QFile::encodeName(path))
    {
        m_fd = ::open(m_path.constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0) {
            m_error = errno;
            m_state = m_error == ENOENT ? Missing : Unreadable;
            return;
        }
        if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            m_state = Held;
            return;
        }
        struct stat named {};
        if (::fstat(m_fd, &m_status) != 0 || ::stat(m_path.constData(), &named) != 0
            || named.st_ino != m_status.st_ino || named.st_dev != m_status.st_dev)
            m_state = Replaced;   // a copy that just started put its own file there
        else
            m_state = Free;
    }
    ~LockProbe()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LockProbe(const LockProbe &) = delete;
    LockProbe &operator=(const LockProbe &) = delete;

    State state() const { return m_state; }
    QString error() const { return systemError(m_error); }
    bool recentlyChanged() const { return qAbs(ageMs(m_status)) < kSettleMs; }

    // Removing needs the folder to be writable, not the file.
    bool remove()
    {
        if (::unlink(m_path.constData()) == 0)
            return true;
        m_error = errno;
        return false;
    }

private:
    QByteArray m_path;
    int m_fd = -1;
    int m_error = 0;
    State m_state = Missing;
    struct stat m_status {};
};

} // namespace

InstanceGuard::InstanceGuard(const QString &applicationName, const QString &folder)
    : m_folder(folder)
    , m_path(QDir(folder).filePath(applicationName + QStringLiteral(".lock")))
{
}

InstanceGuard::~InstanceGuard()
{
    release();
}

InstanceGuard::Result InstanceGuard::acquire()
{
    m_failureDetail.clear();
    QDir().mkpath(m_folder);
    QElapsedTimer waited;
    waited.start();
    forever {
        auto lock = std::make_unique<QLockFile>(m_path);
        // The owner is judged by its process only: a running first copy never
        // goes stale however long it runs, a dead one is stale at once.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            return Result::Acquired;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            m_failureDetail = writeProblem();
            return Result::FolderNotWritable;
        }
        if (waited.elapsed() > 4 * kPatienceMs)
            return Result::AlreadyRunning;   // other starts keep remaking the file
        LockProbe probe(m_path);
        switch (probe.state()) {
        case LockProbe::Held:
            return Result::AlreadyRunning;
        case LockProbe::Unreadable:
            m_failureDetail = probe.error();
            return Result::LockNotRemovable;
        case LockProbe::Missing:
        case LockProbe::Replaced:
            break;
        case LockProbe::Free:
            if (probe.recentlyChanged() && waited.elapsed() < kPatienceMs) {
                QThread::msleep(50);
                break;
            }
            if (!probe.remove()) {
                m_failureDetail = probe.error();
                return Result::LockNotRemovable;
            }
            break;
        }
    }
}

QString InstanceGuard::writeProblem() const
{
    if (!QFileInfo(m_folder).isDir())
        return systemError(ENOENT);
    QTemporaryFile probe(QDir(m_folder).filePath(QStringLiteral("write-test-XXXXXX")));
    return probe.open() ? QString() : probe.errorString();
}

void InstanceGuard::release()
{
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}
