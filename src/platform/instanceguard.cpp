#include "instanceguard.h"

#include <QDir>

InstanceGuard::InstanceGuard(const QString &applicationName, const QString &folder)
    : m_path(QDir(folder).filePath(applicationName + QStringLiteral(".lock")))
{
}

InstanceGuard::~InstanceGuard()
{
    release();
}

InstanceGuard::Result InstanceGuard::acquire()
{
    m_lock = std::make_unique<QLockFile>(m_path);
    // The owner is judged by its process only: a running first copy never
    // goes stale however long it runs, a dead one is stale at once.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return Result::Acquired;
    const auto error = m_lock->error();
    m_lock.reset();
    return error == QLockFile::LockFailedError ? Result::AlreadyRunning : Result::Failed;
}

void InstanceGuard::release()
{
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}
