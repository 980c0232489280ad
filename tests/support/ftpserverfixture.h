#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real FTP server for the tests: Debian's python3-pyftpdlib on 127.0.0.1 at
// a free port, serving a temporary folder that stands for the machine's SD
// card to one user with a password. It stops when the fixture goes.
class FtpServerFixture
{
public:
    FtpServerFixture(const QString &user = QStringLiteral("sdcard"),
                     const QString &password = QStringLiteral("fenlow-test"));
    ~FtpServerFixture();

    // Starts the server; false (with the reason in errorString()) when it
    // cannot run.
    bool start();
    void stop();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QString errorString() const { return m_error; }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }
    QString user() const { return m_user; }
    QString password() const { return m_password; }

    // The card's folder and the files in it, by their path on the card.
    QString rootPath() const { return m_root.path(); }
    QString localPath(const QString &cardPath) const;
    bool writeFile(const QString &cardPath, const QByteArray &bytes) const;
    QByteArray readFile(const QString &cardPath) const;
    bool exists(const QString &cardPath) const;
    bool makeFolder(const QString &cardPath) const;

private:
    QTemporaryDir m_root;
    QProcess m_process;
    QString m_user;
    QString m_password;
    quint16 m_port = 0;
    QString m_error;
};
