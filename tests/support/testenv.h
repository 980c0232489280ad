#pragma once

#include <QString>
#include <QTemporaryDir>

// Gives a test its own data folder (settings file, working folder, lock) so
// tests never touch the user's files nor each other's.
class TestDataDir
{
public:
    TestDataDir();
    ~TestDataDir();
    QString path() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// The folder that holds the built program (and its translations and licence).
QString runtimeDir();
