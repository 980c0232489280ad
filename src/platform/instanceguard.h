#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Keeps a second copy of the program from starting while one runs. A lock
// file named after the application stands in the data folder; the operating
// system's record of the owner lets a lock left behind by a crash be taken over.
class InstanceGuard
{
public:
    enum class Result { Acquired, AlreadyRunning, Failed };

    explicit InstanceGuard(const QString &applicationName, const QString &folder);
    ~InstanceGuard();

    Result acquire();
    void release();
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
