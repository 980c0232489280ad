#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Keeps a second copy of the program from starting while one runs. A lock
// file named after the application stands in the data folder; the running
// copy holds it locked for as long as it lives, so a lock file nobody holds
// (left by a crash, emptied or garbled, made read-only) is taken over.
class InstanceGuard
{
public:
    enum class Result {
        Acquired,
        AlreadyRunning,
        // The lock file belongs to no running copy but cannot be removed
        // (or cannot even be read); lockFilePath() names it.
        LockNotRemovable,
        // No lock file can be made in the folder (not writable, missing).
        FolderNotWritable,
    };

    explicit InstanceGuard(const QString &applicationName, const QString &folder);
    ~InstanceGuard();

    Result acquire();
    void release();
    QString lockFilePath() const { return m_path; }
    QString folder() const { return m_folder; }
    // What the system said when the last acquire() failed other than
    // AlreadyRunning ("Permission denied", ...).
    QString failureDetail() const { return m_failureDetail; }

private:
    QString writeProblem() const;

    QString m_folder;
    QString m_path;
    QString m_failureDetail;
    std::unique_ptr<QLockFile> m_lock;
};
