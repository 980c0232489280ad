#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of a few dozen kilobytes mounted over a folder of its own for
// as long as it lives, where writers meet a full disk. Mounting needs root
// (as the CI runs); elsewhere isMounted() is false and the test skips.
class SmallDisk
{
public:
    explicit SmallDisk(int kilobytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Takes all the room left, with a file named "filler".
    void fill() const;
    // Writes a file into it and gives its path; reads one.
    QString write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;
    // The names in it, hidden ones included.
    QStringList entries() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// Bytes more than a SmallDisk holds.
QByteArray moreThanASmallDiskHolds();
