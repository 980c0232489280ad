/*
 * Runs a Python FTP server as a child process and lets a test work on the served folder directly
 * on disk. start() hands the script, the folder and the login over on the command line, then waits
 * for the one line the script prints, which gives the port. The file helpers bypass FTP, so they
 * work whether or not the server is running.
 */
#include "ftpserverfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Binds port 0 so the system picks a free port, and tells it on stdout.
const char serverScript[] = R"(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
root, user, password = sys.argv[1:4]
logging.basicConfig(level=logging.ERROR)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
class Handler(FTPHandler):
    pass
Handler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever(handle_exit=False)
)";

// Debian's interpreter first: that is where python3-pyftpdlib is installed.
QString pythonProgram()
{
    const QString system = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return system.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : system;
}

} // namespace

FtpServerFixture::FtpServerFixture(const QString &user, const QString &password)
    : m_user(user)
    , m_password(password)
{
}

FtpServerFixture::~FtpServerFixture()
{
    stop();
}

bool FtpServerFixture::start()
{
    if (isRunning())
        return true;
    const QString python = pythonProgram();
    // m_root is invalid when the temporary folder could not be created.
    if (python.isEmpty() || !m_root.isValid()) {
        m_error = QStringLiteral("no python3 or no temporary folder");
        return false;
    }
    // The server's complaints go to the test's output; an unread pipe could stall it.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // What follows the script becomes sys.argv[1:4], so the order must stay root, user, password.
    m_process.start(python, {QStringLiteral("-c"), QString::fromLatin1(serverScript), m_root.path(), m_user, m_password});
    if (!m_process.waitForStarted(5000)) {
        m_error = m_process.errorString();
        return false;
    }
    // Waits for a whole line, so a port that arrives in pieces is not parsed half. The wait also
    // ends early when the process exits.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(10000)) {
            m_error = QStringLiteral("the FTP server did not start (its output stands above)");
            stop();
            return false;
        }
    }
    bool ok = false;
    m_port = quint16(m_process.readLine().trimmed().toUInt(&ok));
    if (!ok || m_port == 0) {
        m_error = QStringLiteral("the FTP server gave no port");
        stop();
        return false;
    }
    return true;
}

void FtpServerFixture::stop()
{
    // Makes a repeated stop() harmless, as when the destructor follows an explicit call.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // terminate() can be ignored, kill() cannot; the second wait collects the process before
    // QProcess is destroyed.
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString FtpServerFixture::localPath(const QString &cardPath) const
{
    // The "./" makes a card path relative: "/a/b.nc" becomes ".//a/b.nc", then "a/b.nc" under the
    // root. With its leading slash, filePath() would return it unchanged.
    return QDir(m_root.path()).filePath(QDir::cleanPath(QStringLiteral("./") + cardPath));
}

bool FtpServerFixture::writeFile(const QString &cardPath, const QByteArray &bytes) const
{
    const QString path = localPath(cardPath);
    // Opening a file for writing does not create its parent folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray FtpServerFixture::readFile(const QString &cardPath) const
{
    QFile file(localPath(cardPath));
    // A missing file and an empty one both give an empty array; exists() tells them apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool FtpServerFixture::exists(const QString &cardPath) const
{
    return QFileInfo::exists(localPath(cardPath));
}

bool FtpServerFixture::makeFolder(const QString &cardPath) const
{
    return QDir().mkpath(localPath(cardPath));
}
