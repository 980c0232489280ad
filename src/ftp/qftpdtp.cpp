/*
 * Runs the data connection of an FTP session: uploads from a byte array or a device, downloads
 * into a device or left for the caller to read, and listings parsed into entries. The socket is
 * either opened to the server or accepted through a listener, and both ways meet in adoptSocket().
 * A payload is set before startUpload(), which writes at once or waits for the connection.
 * Incoming data is handled according to the command the control connection is running. The close
 * of the socket ends a transfer; its outcome goes out through connectState and the stored error
 * text.
 */
#include "qftpdtp.h"

#include "qftppi.h"

#include <QIODevice>
#include <QTcpSocket>

namespace {
const qint64 uploadBlockSize = 16384;
}

QFtpDTP::QFtpDTP(QFtpPI *pi, QObject *parent)
    : QObject(parent)
    , m_pi(pi)
{
    m_listener.setObjectName(QStringLiteral("QFtpDTP active state server"));
    connect(&m_listener, &QTcpServer::newConnection, this, &QFtpDTP::onNewConnection);
}

QFtpDTP::~QFtpDTP()
{
    discardSocket();
}

void QFtpDTP::setData(const QByteArray &data)
{
    clearPayload();
    m_data = data;
    m_hasData = true;
}

void QFtpDTP::setDevice(QIODevice *device)
{
    clearPayload();
    m_device = device;
    // A sequential source can be empty for a while without being at its end, so its signals resume
    // the upload and mark the end.
    if (device && device->isSequential()) {
        connect(device, &QIODevice::readyRead, this, &QFtpDTP::writeNextBlockWhenDrained);
        connect(device, &QIODevice::readChannelFinished, this, &QFtpDTP::onSourceFinished);
    }
}

// Also forgets m_sizeIsExact, so an exact size must be noted after the payload is set. The device
// is neither closed nor deleted.
void QFtpDTP::clearPayload()
{
    if (m_device)
        m_device->disconnect(this);
    m_device = nullptr;
    m_data.clear();
    m_hasData = false;
    m_sizeIsExact = false;
    m_writePending = false;
    m_uploadWhenConnected = false;
    m_sourceFinished = false;
}

void QFtpDTP::connectToHost(const QHostAddress &host, quint16 port)
{
    m_leftOver.clear();
    discardSocket();
    auto *socket = new QTcpSocket(this);
    socket->setObjectName(QStringLiteral("QFtpDTP Passive state socket"));
    adoptSocket(socket);
    socket->connectToHost(host, port);
}

int QFtpDTP::setupListener(const QHostAddress &address, const QHostAddress &peer)
{
    m_leftOver.clear();
    discardSocket();
    // listen() fails on a server that is already listening. Port 0 lets the system pick a free
    // port, which is returned.
    m_listener.close();
    m_allowedPeer = peer;
    if (!m_listener.listen(address, 0))
        return -1;
    return m_listener.serverPort();
}

void QFtpDTP::startUpload()
{
    if (m_socketConnected)
        writeData();
    else
        m_uploadWhenConnected = true;
}

void QFtpDTP::abortConnection()
{
    clearPayload();
    clearError();
    discardSocket();
    m_listener.close();
}

QAbstractSocket::SocketState QFtpDTP::socketState() const
{
    return m_socket ? m_socket->state() : QAbstractSocket::UnconnectedState;
}

void QFtpDTP::adoptSocket(QTcpSocket *socket)
{
    m_socket = socket;
    m_socketConnected = socket->state() == QAbstractSocket::ConnectedState;
    connect(socket, &QTcpSocket::connected, this, &QFtpDTP::onConnected);
    connect(socket, &QTcpSocket::readyRead, this, &QFtpDTP::onReadyRead);
    connect(socket, &QTcpSocket::errorOccurred, this, &QFtpDTP::onSocketError);
    connect(socket, &QTcpSocket::disconnected, this, &QFtpDTP::onDisconnected);
    connect(socket, &QTcpSocket::bytesWritten, this, &QFtpDTP::onBytesWritten);
}

// An abandoned connection reports nothing more.
void QFtpDTP::discardSocket()
{
    if (!m_socket)
        return;
    // Disconnected first, since abort() can emit disconnected and would run onDisconnected().
    // deleteLater() is needed because this may run inside one of the socket's own signals.
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
    m_socketConnected = false;
}

// In active mode the server connects to us; only the host of the control
// connection may, anyone else is turned away.
void QFtpDTP::onNewConnection()
{
    while (QTcpSocket *incoming = m_listener.nextPendingConnection()) {
        // One peer is accepted; others are refused while m_socket is set. The tolerant comparison
        // lets an IPv4 address match its IPv6-mapped form.
        if (m_socket || !incoming->peerAddress().isEqual(m_allowedPeer, QHostAddress::TolerantConversion)) {
            incoming->abort();
            incoming->deleteLater();
            continue;
        }
        incoming->setParent(this);
        incoming->setObjectName(QStringLiteral("QFtpDTP Active state socket"));
        adoptSocket(incoming);
        m_listener.close();
        // The socket was connected before its signals were hooked up, so the call is made by hand
        // and early data is fetched below. m_socket is checked again because a receiver may have
        // dropped it.
        onConnected();
        if (m_socket && m_socket->bytesAvailable() > 0)
            onReadyRead();
    }
}

void QFtpDTP::onConnected()
{
    m_socketConnected = true;
    m_bytesDone = 0;
    emit activity();
    emit connectState(CsConnected);
    if (m_uploadWhenConnected) {
        m_uploadWhenConnected = false;
        writeData();
    }
}

void QFtpDTP::onSocketError(QAbstractSocket::SocketError error)
{
    if (m_socketConnected)
        return;   // a broken transfer shows in the server's reply and the close
    discardSocket();
    emit connectState(error == QAbstractSocket::HostNotFoundError ? CsHostNotFound : CsConnectionRefused);
}

bool QFtpDTP::isListing() const
{
    return m_pi->currentCommand().startsWith(QLatin1String("LIST"));
}

void QFtpDTP::onReadyRead()
{
    emit activity();
    if (m_pi->currentCommand().isEmpty()) {
        discardSocket();
        emit connectState(CsClosed);
        return;
    }
    if (m_pi->isAbortStarted()) {
        m_socket->readAll();
        m_pi->noteTransferCutShort();
        return;
    }
    if (isListing()) {
        readListing();
    } else if (m_device) {
        readDownload();
    } else {
        emit dataTransferProgress(m_bytesDone + m_socket->bytesAvailable(), m_bytesTotal);
        emit readyRead();
    }
}

void QFtpDTP::readListing()
{
    // An unfinished line waits for more data or for onDisconnected().
    while (m_socket->canReadLine())
        parseListingLine(m_socket->readLine());
}

void QFtpDTP::parseListingLine(const QByteArray &line)
{
    QUrlInfo info;
    if (parseDir(line, QString(), &info))
        emit listInfo(info);
    else if (line.endsWith("No such file or directory\r\n"))
        m_errorText = QString::fromLatin1(line);
}

void QFtpDTP::readDownload()
{
    while (m_socket->bytesAvailable() > 0) {
        const QByteArray block = m_socket->readAll();
        if (block.isEmpty())
            return;
        m_bytesDone += block.size();
        if (m_device->write(block) != block.size()) {
            // Nothing more goes into a target that refused data; the command
            // fails with this text when the server answers.
            m_errorText = tr("Writing the downloaded data failed: %1").arg(m_device->errorString());
            clearPayload();
            // m_socket is null after this, so the loop condition must not run again.
            discardSocket();
            return;
        }
        emit dataTransferProgress(m_bytesDone, m_bytesTotal);
    }
}

void QFtpDTP::checkDownloadComplete()
{
    // With an exact total of 1000 and 600 received this gives an error. An earlier error text is
    // kept, and an inexact or zero total proves nothing.
    if (m_device && m_sizeIsExact && m_bytesTotal > 0 && m_bytesDone < m_bytesTotal && !hasError())
        m_errorText = tr("The download ended after %1 of %2 bytes").arg(m_bytesDone).arg(m_bytesTotal);
}

void QFtpDTP::onDisconnected()
{
    // Takes the last bytes; onReadyRead() may drop the socket, hence the check after it.
    if (m_socket->bytesAvailable() > 0)
        onReadyRead();
    if (!m_socket)
        return;
    const QByteArray rest = m_socket->isReadable() ? m_socket->readAll() : QByteArray();
    if (isListing() && !rest.isEmpty())
        parseListingLine(rest);   // a last line without its line end
    else
        m_leftOver = rest;
    // Must come before clearPayload(), which resets the device and m_sizeIsExact.
    checkDownloadComplete();
    clearPayload();
    emit connectState(CsClosed);
}

void QFtpDTP::onBytesWritten(qint64 bytes)
{
    m_bytesDone += bytes;
    emit activity();
    emit dataTransferProgress(m_bytesDone, m_bytesTotal);
    writeNextBlockWhenDrained();
}

void QFtpDTP::writeNextBlockWhenDrained()
{
    // The next block is read once the socket's buffer is empty, so a large file is not loaded
    // whole into memory.
    if (m_writePending && m_socket && m_socket->bytesToWrite() == 0)
        writeData();
}

void QFtpDTP::onSourceFinished()
{
    m_sourceFinished = true;
    writeNextBlockWhenDrained();
}

void QFtpDTP::writeData()
{
    if (!m_socket)
        return;
    if (m_hasData) {
        if (m_data.isEmpty())
            emit dataTransferProgress(0, m_bytesTotal);
        else
            m_socket->write(m_data);
        endUpload();
        return;
    }
    if (!m_device) {
        endUpload();
        return;
    }
    char block[uploadBlockSize];
    // A file of 40000 bytes is read as 16384, 16384 and 7232 bytes, one call each; a fourth call
    // reads 0 at the end and closes.
    const qint64 read = m_device->read(block, uploadBlockSize);
    const bool sourceAtEnd = m_device->isSequential() ? m_sourceFinished : m_device->atEnd();
    if (read < 0 || (read == 0 && sourceAtEnd)) {
        if (m_bytesDone == 0 && m_socket->bytesToWrite() == 0)
            emit dataTransferProgress(0, m_bytesTotal);
        endUpload();
        return;
    }
    if (read > 0)
        m_socket->write(block, read);
    // Set even when nothing was read: a sequential source without data yet continues through
    // readyRead or readChannelFinished.
    m_writePending = true;
}

// Closing the data connection (once the last bytes are out) tells the server
// that the upload is complete.
void QFtpDTP::endUpload()
{
    // Cleared first, so the bytesWritten of the last block starts no further read.
    // disconnectFromHost() still sends what is buffered.
    clearPayload();
    m_socket->disconnectFromHost();
}
