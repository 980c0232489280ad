/*
 * Runs FTP commands over one control connection. sendCommands queues the lines of a command,
 * startNextCmd writes one of them, and onReadyRead passes the answers to processReply, which
 * chooses between the next line, the end of the command and an error. Two flags hold this loop
 * back: m_waitForDtpToConnect until the data connection stands, m_waitForDtpToClose until it has
 * closed. No command is taken before the server's greeting has moved the state from Begin to Idle,
 * and losing the connection resets it to Begin.
 */
#include "qftppi.h"

#include "ftptypes.h"
#include "qftpdtp.h"

#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

// An IPv6 address that stands for an IPv4 one is handled as IPv4.
bool isPlainIPv6(const QHostAddress &address)
{
    bool isIPv4 = false;
    address.toIPv4Address(&isIPv4);
    return !isIPv4 && address.protocol() == QAbstractSocket::IPv6Protocol;
}

QFtpPI::FtpReplyState stateOfReply(int code)
{
    // 202 means a command not carried out, so it is caught before the division counts it as a 2xx
    // success.
    if (code == 202)
        return QFtpPI::Failure;
    // After 1xx another reply follows, while 3xx asks for the next line, as 331 after USER asks
    // for PASS.
    switch (code / 100) {
    case 1: return QFtpPI::Waiting;
    case 2: return QFtpPI::Success;
    case 3: return QFtpPI::Idle;
    default: return QFtpPI::Failure;
    }
}

} // namespace

QFtpPI::QFtpPI(QObject *parent)
    : QObject(parent)
    , m_dtp(new QFtpDTP(this, this))
{
    m_commandSocket.setObjectName(QStringLiteral("QFtpPI_socket"));
    // Read in bounded steps, so that a flood is seen and cut off early.
    m_commandSocket.setReadBufferSize(FtpReplyReader::kMaxReplyBytes);
    connect(&m_commandSocket, &QTcpSocket::hostFound, this, &QFtpPI::onHostFound);
    connect(&m_commandSocket, &QTcpSocket::connected, this, &QFtpPI::onConnected);
    connect(&m_commandSocket, &QTcpSocket::disconnected, this, &QFtpPI::onDisconnected);
    connect(&m_commandSocket, &QTcpSocket::errorOccurred, this, &QFtpPI::onSocketError);
    connect(&m_commandSocket, &QTcpSocket::readyRead, this, &QFtpPI::onReadyRead);
    connect(&m_commandSocket, &QTcpSocket::bytesWritten, this, &QFtpPI::watchServer);
    connect(m_dtp, &QFtpDTP::connectState, this, &QFtpPI::onDtpConnectState);
    connect(m_dtp, &QFtpDTP::activity, this, &QFtpPI::watchServer);
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &QFtpPI::onTimeout);
}

QFtpPI::~QFtpPI()
{
    // The socket goes down with this object and must not call back into it.
    m_commandSocket.disconnect(this);
    m_commandSocket.abort();
}

void QFtpPI::connectToHost(const QString &host, quint16 port)
{
    if (m_commandSocket.state() != QAbstractSocket::UnconnectedState) {
        // Unblocked, the abort would reach onDisconnected and announce Unconnected in the middle
        // of the new attempt.
        const QSignalBlocker quiet(&m_commandSocket);
        m_commandSocket.abort();
    }
    forgetConnection();
    m_hostName = host;
    emit connectState(int(FtpState::HostLookup));
    m_commandSocket.connectToHost(host, port);
    watchServer();
}

bool QFtpPI::sendCommands(const QStringList &lines)
{
    // The greeting must have come, the last line be answered and the queue be empty, or replies
    // would be matched to the wrong line.
    if (m_commandSocket.state() != QAbstractSocket::ConnectedState || m_replyState != Idle
        || !m_pendingCommands.isEmpty()) {
        reportError(int(FtpError::NotConnected), tr("Not connected"));
        return false;
    }
    ++m_commandSerial;
    m_cutShortByAbort = false;
    m_pendingCommands = lines;
    startNextCmd();
    watchServer();
    return true;
}

void QFtpPI::abort()
{
    if (!m_pendingCommands.isEmpty()) {
        m_pendingCommands.clear();
        m_cutShortByAbort = true;
    }
    // One ABOR at a time: a second would bring a reply that m_abortState does not count.
    if (m_abortState != None || m_currentCmd.isEmpty()
        || m_commandSocket.state() != QAbstractSocket::ConnectedState)
        return;
    // While a line waits for its reply, two replies are due: that one, then
    // the one to "ABOR". Between lines only the one to "ABOR" comes.
    m_abortState = m_replyState == Waiting ? AbortStarted : WaitForAbortToFinish;
    m_commandSocket.write("ABOR\r\n");
    // STOR may be the last line, with nothing left in the queue, so the flag is set here too; a
    // good reply to the shortened file must not count as success.
    if (m_currentCmd.startsWith(QLatin1String("STOR "))) {
        m_dtp->abortConnection();
        m_cutShortByAbort = true;
    }
    watchServer();
}

void QFtpPI::resetAfterFailure()
{
    // The new serial makes reportError return false, so handleFailure sends nothing more.
    // m_abortState stays as it is, because the reply to an ABOR may still be due and must be
    // swallowed.
    ++m_commandSerial;
    m_pendingCommands.clear();
    m_currentCmd.clear();
    m_waitForDtpToConnect = false;
    m_waitForDtpToClose = false;
    m_cutShortByAbort = false;
    m_dtp->abortConnection();
    // Begin is kept while the greeting is still due.
    if (m_replyState != Begin)
        m_replyState = Idle;
    watchServer();
}

QByteArray QFtpPI::activeModeLine(const QHostAddress &localAddress, quint16 port, bool extended)
{
    if (isPlainIPv6(localAddress)) {
        if (!extended)
            return QByteArray();
        QHostAddress address(localAddress);
        // A scope id, as in fe80::1%eth0, has meaning only on this machine.
        address.setScopeId(QString());
        return "EPRT |2|" + address.toString().toLatin1() + '|' + QByteArray::number(port) + "|\r\n";
    }
    const quint32 ip = localAddress.toIPv4Address();
    QByteArrayList fields;
    for (int shift = 24; shift >= 0; shift -= 8)
        fields << QByteArray::number((ip >> shift) & 0xff);
    fields << QByteArray::number(port >> 8) << QByteArray::number(port & 0xff);
    return "PORT " + fields.join(',') + "\r\n";
}

QByteArray QFtpPI::passiveModeLine(const QHostAddress &localAddress, bool extended)
{
    return extended && isPlainIPv6(localAddress) ? QByteArrayLiteral("EPSV\r\n")
                                                  : QByteArrayLiteral("PASV\r\n");
}

// PASV and PORT in the queue are placeholders: the address of the control connection and the
// extended flag settle the form only when the line is due. An empty result means failure, with the
// reason in failure.
QByteArray QFtpPI::dataConnectionLine(const QString &line, QString *failure)
{
    const QHostAddress local = m_commandSocket.localAddress();
    if (line.startsWith(QLatin1String("PASV")))
        return passiveModeLine(local, m_transferConnectionExtended);
    if (!line.startsWith(QLatin1String("PORT")))
        return line.toLatin1();
    const int port = m_dtp->setupListener(local, m_commandSocket.peerAddress());
    if (port < 0) {
        *failure = m_dtp->listenerError();
        return QByteArray();
    }
    const QByteArray portLine = activeModeLine(local, quint16(port), m_transferConnectionExtended);
    if (portLine.isEmpty())
        *failure = tr("Active mode is not available on this connection");
    return portLine;
}

void QFtpPI::startNextCmd()
{
    // The next line stays queued; onDtpConnectState calls this again once the data connection
    // stands.
    if (m_waitForDtpToConnect)
        return;
    if (m_pendingCommands.isEmpty()) {
        finishCommand();
        return;
    }
    QString failure;
    const QByteArray line = dataConnectionLine(m_pendingCommands.takeFirst(), &failure);
    if (line.isEmpty()) {
        m_currentCmd.clear();
        reportError(int(FtpError::UnknownError), failure);
        return;
    }
    // Kept as sent, so EPSV and not the queued PASV; handleFailure picks its fallback by it.
    m_currentCmd = QString::fromLatin1(line);
    m_replyState = Waiting;
    m_commandSocket.write(line);
}

void QFtpPI::finishCommand()
{
    m_currentCmd.clear();
    if (m_cutShortByAbort) {
        m_cutShortByAbort = false;
        reportError(int(FtpError::UnknownError), tr("Aborted"));
        return;
    }
    emit finished(m_reply.text);
}

// False means that during the emit a handler got a new command accepted or called
// resetAfterFailure, which raises the serial, say from 7 to 8. The caller must then leave the
// state alone, as it belongs to something newer.
bool QFtpPI::reportError(int code, const QString &text)
{
    const quint64 serial = m_commandSerial;
    emit error(code, text);
    return serial == m_commandSerial;
}

void QFtpPI::onReadyRead()
{
    m_replyReader.append(m_commandSocket.readAll());
    // A server that sends no end to its reply would grow the client without
    // bound and hold the time-out off for ever: the connection goes.
    if (m_replyReader.overflowed()) {
        failAndDrop(int(FtpError::UnknownError), tr("The server sent an overlong reply; the connection was closed"));
        return;
    }
    readReplies();
}

void QFtpPI::readReplies()
{
    // Replies behind one that waits for the close stay in the reader, because m_reply must survive
    // until onDtpConnectState has it processed again.
    while (!m_waitForDtpToClose && m_replyReader.takeReply(&m_reply)) {
        if (!processReply())
            break;
    }
    watchServer();
}

bool QFtpPI::processReply()
{
    const int code = m_reply.code;
    const bool endsTransfer = code == 226
        || (code == 250 && m_currentCmd.startsWith(QLatin1String("RETR")));
    // The last data may still be on its way: this reply waits for the close.
    // In active mode the server's connection may not even have been accepted
    // yet, as the reply and the connection travel apart; unless the transfer
    // is being aborted, the reply waits for that connection too.
    const bool connectionToCome = m_abortState == None && m_dtp->awaitsConnection();
    if (endsTransfer && (connectionToCome || m_dtp->socketState() != QAbstractSocket::UnconnectedState)) {
        m_waitForDtpToClose = true;
        return false;
    }

    // The first reply after ABOR belongs to the interrupted line and gets the normal handling
    // below. The next answers ABOR itself and is swallowed, or it would pass for the reply to a
    // later line.
    if (m_abortState == AbortStarted) {
        m_abortState = WaitForAbortToFinish;
    } else if (m_abortState == WaitForAbortToFinish) {
        m_abortState = None;
        return true;
    }

    // A 1xx greeting such as 120 leaves the state at Begin, so the real one is still awaited.
    if (m_replyState == Begin) {
        if (code / 100 == 2) {
            m_replyState = Idle;
            emit finished(tr("Connected to host %1").arg(m_commandSocket.peerName()));
        } else if (code / 100 >= 4) {
            // The server refuses us (too many users, say): say so at once.
            reportError(int(FtpError::UnknownError), m_reply.text);
            dropConnection();
        }
        return true;
    }
    if (m_replyState != Waiting)
        return true;
    m_replyState = stateOfReply(code);

    // Has to run before the switch: it may set m_waitForDtpToConnect or drop a needless PASS, and
    // both change what startNextCmd does.
    handleSpecialReply();

    switch (m_replyState) {
    case Success:
        m_replyState = Idle;
        Q_FALLTHROUGH();
    case Idle:
        // A failed transfer outranks the server's good reply. The text is copied first, as
        // clearError empties it.
        if (m_dtp->hasError()) {
            const QString text = m_dtp->errorMessage();
            m_dtp->clearError();
            reportError(int(FtpError::UnknownError), text);
            return true;
        }
        startNextCmd();
        break;
    case Failure:
        handleFailure();
        break;
    default:
        break;
    }
    return true;
}

void QFtpPI::handleSpecialReply()
{
    const int code = m_reply.code;
    if (code == 227) {
        static const QRegularExpression address(
            QStringLiteral("(\\d+),(\\d+),(\\d+),(\\d+),(\\d+),(\\d+)"));
        const QRegularExpressionMatch match = address.match(m_reply.text);
        // Last numbers of 4,1 give port 4 * 256 + 1 = 1025.
        if (match.hasMatch())
            connectDataToPeer(match.captured(5).toInt() * 256 + match.captured(6).toInt());
    } else if (code == 229) {
        // The character after the bracket is the separator: (|||50000|) gives three empty parts,
        // then 50000 at index 3.
        const int open = m_reply.text.indexOf(QLatin1Char('('));
        const QString inside = open >= 0 ? m_reply.text.mid(open + 1) : QString();
        if (!inside.isEmpty()) {
            const QStringList parts = inside.split(inside.at(0));
            if (parts.size() > 3)
                connectDataToPeer(parts.at(3).toInt());
        }
    } else if (code == 230) {
        // A server that logs in on USER alone must not get the queued PASS as well.
        if (m_currentCmd.startsWith(QLatin1String("USER ")) && !m_pendingCommands.isEmpty()
            && m_pendingCommands.first().startsWith(QLatin1String("PASS ")))
            m_pendingCommands.removeFirst();
        emit connectState(int(FtpState::LoggedIn));
    } else if (code == 213) {
        // 213 also answers MDTM, so the line sent decides. Text that is no number gives 0.
        if (m_currentCmd.startsWith(QLatin1String("SIZE ")))
            m_dtp->setBytesTotal(m_reply.text.simplified().toLongLong());
    } else if (code / 100 == 1 && m_currentCmd.startsWith(QLatin1String("STOR "))) {
        m_dtp->startUpload();
    }
}

// Only the port of a passive reply is used: the data connection goes to the
// host of the control connection, whatever address the reply names.
void QFtpPI::connectDataToPeer(int port)
{
    // toInt gives 0 for text that is no number, and a port above 65535 would be changed by the
    // cast to quint16.
    if (port <= 0 || port > 65535)
        return;
    m_waitForDtpToConnect = true;
    m_dtp->connectToHost(m_commandSocket.peerAddress(), quint16(port));
}

void QFtpPI::handleFailure()
{
    // The classic line goes to the head of the queue, before the transfer that needs it. The flag
    // must be off, or dataConnectionLine would turn PASV into EPSV again; it stays off until
    // setExtendedTransfer turns it on.
    if (m_currentCmd.startsWith(QLatin1String("EPSV"))) {
        m_transferConnectionExtended = false;
        m_pendingCommands.prepend(QStringLiteral("PASV\r\n"));
    } else if (m_currentCmd.startsWith(QLatin1String("EPRT"))) {
        m_transferConnectionExtended = false;
        m_pendingCommands.prepend(QStringLiteral("PORT\r\n"));
    } else if (!reportError(int(FtpError::UnknownError), m_reply.text)) {
        return;
    }
    m_replyState = Idle;
    startNextCmd();
}

void QFtpPI::onDtpConnectState(int state)
{
    switch (state) {
    case QFtpDTP::CsConnected:
        if (m_waitForDtpToConnect) {
            m_waitForDtpToConnect = false;
            startNextCmd();
        }
        break;
    case QFtpDTP::CsHostNotFound:
    case QFtpDTP::CsConnectionRefused:
        m_waitForDtpToConnect = false;
        m_currentCmd.clear();
        reportError(int(FtpError::ConnectionRefused), tr("Connection refused for data connection"));
        break;
    case QFtpDTP::CsClosed:
        // The flag goes first, since readReplies does nothing while it is set. The kept m_reply is
        // handled now, then the replies behind it.
        if (m_waitForDtpToClose) {
            m_waitForDtpToClose = false;
            if (processReply())
                readReplies();
        }
        break;
    default:
        break;
    }
    watchServer();
}

void QFtpPI::onHostFound()
{
    emit connectState(int(FtpState::Connecting));
    watchServer();
}

void QFtpPI::onConnected()
{
    m_controlConnected = true;
    m_replyState = Begin;
    m_commandSocket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    emit connectState(int(FtpState::Connected));
    watchServer();
}

void QFtpPI::onSocketError(QAbstractSocket::SocketError socketError)
{
    int code;
    QString text;
    switch (socketError) {
    case QAbstractSocket::HostNotFoundError:
        code = int(FtpError::HostNotFound);
        text = tr("Host %1 not found").arg(m_hostName);
        break;
    case QAbstractSocket::ConnectionRefusedError:
        code = int(FtpError::ConnectionRefused);
        text = tr("Connection refused to host %1").arg(m_hostName);
        break;
    case QAbstractSocket::SocketTimeoutError:
        code = int(FtpError::ConnectionRefused);
        text = tr("Connection timed out to host %1").arg(m_hostName);
        break;
    default:
        if (m_controlConnected)
            return;   // a disconnect, if any, is reported on its own
        code = int(FtpError::ConnectionRefused);
        text = m_commandSocket.errorString();
        break;
    }
    m_currentCmd.clear();
    m_pendingCommands.clear();
    reportError(code, text);
    forgetConnection();
    emit connectState(int(FtpState::Unconnected));
}

void QFtpPI::onDisconnected()
{
    m_commandSocket.close();
    forgetConnection();
    emit connectState(int(FtpState::Unconnected));
}

// A server that stays silent for the whole time-out fails the running command,
// and its connection is dropped: a late reply would be taken for the next one.
void QFtpPI::onTimeout()
{
    failAndDrop(int(FtpError::ConnectionRefused), tr("Connection timed out to host %1").arg(m_hostName));
}

// The running command fails, and the connection goes: what the server sends
// next could not be told apart from the answer to the next command.
void QFtpPI::failAndDrop(int code, const QString &text)
{
    m_currentCmd.clear();
    m_pendingCommands.clear();
    reportError(code, text);
    dropConnection();
}

void QFtpPI::dropConnection()
{
    {
        // With signals blocked, abort does not reach onDisconnected; the direct call below
        // announces Unconnected just once.
        const QSignalBlocker quiet(&m_commandSocket);
        m_commandSocket.abort();
    }
    onDisconnected();
}

// Serves before a new connection and after a lost one. Clearing the reader keeps a half-read reply
// from joining the next greeting; m_commandSerial and the extended flag are kept.
void QFtpPI::forgetConnection()
{
    m_timeout.stop();
    m_replyReader.clear();
    m_pendingCommands.clear();
    m_currentCmd.clear();
    m_replyState = Begin;
    m_abortState = None;
    m_waitForDtpToConnect = false;
    m_waitForDtpToClose = false;
    m_cutShortByAbort = false;
    m_controlConnected = false;
    m_dtp->abortConnection();
}

bool QFtpPI::isAwaitingServer() const
{
    switch (m_commandSocket.state()) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        return true;
    case QAbstractSocket::ConnectedState:
        // Idle alone does not count as awaiting, so a connection left quiet between commands is
        // not timed out.
        return m_replyState == Begin || m_replyState == Waiting || m_waitForDtpToConnect
            || m_waitForDtpToClose;
    default:
        return false;
    }
}

// Every sign of life from the server restarts the time-out; it runs only
// while something is awaited from the server.
void QFtpPI::watchServer()
{
    // Starting a running timer begins the full span again: at 30000 ms, a reply after 29 seconds
    // allows 30 more.
    if (m_timeoutMs > 0 && isAwaitingServer())
        m_timeout.start(m_timeoutMs);
    else
        m_timeout.stop();
}
