/*
 * Plays the server side of FTP from a table of handlers keyed by verb. Control bytes gather in a
 * buffer; each complete line is recorded, split into verb and argument and passed to its handler,
 * which answers through reply() and may use a data connection. PASV and PORT only prepare that
 * connection: dataConnection() makes it later, by accepting or by dialling, so one of the two has
 * to come before a transfer. Tests replace handlers through on(), with the verb in capitals
 * because the lookup uses capitals.
 */
#include "scriptedftpserver.h"

ScriptedFtpServer::ScriptedFtpServer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedFtpServer::onNewControl);
    setDefaults();
}

void ScriptedFtpServer::setDefaults()
{
    const auto answer = [this](const QByteArray &text) {
        return [this, text](const QByteArray &) { reply(text); };
    };
    on("USER", answer("331 Password required\r\n"));
    on("PASS", answer("230 Logged in\r\n"));
    on("TYPE", answer("200 Type set\r\n"));
    on("CWD", answer("250 Directory changed\r\n"));
    on("ABOR", answer("225 No transfer to abort\r\n"));
    on("SIZE", [this](const QByteArray &) { reply("213 " + QByteArray::number(m_file.size()) + "\r\n"); });
    on("PASV", [this](const QByteArray &) { reply(passiveReply("127,0,0,1", openPassivePort())); });
    on("PORT", [this](const QByteArray &argument) { acceptPort(argument); });
    on("LIST", [this](const QByteArray &) {
        reply("150 Here comes the listing\r\n");
        sendData(m_listing);
        reply("226 Transfer complete\r\n");
    });
    on("RETR", [this](const QByteArray &) {
        reply("150 Opening data connection\r\n");
        sendData(m_file);
        reply("226 Transfer complete\r\n");
    });
    on("STOR", [this](const QByteArray &) {
        // The slots are connected before the 150 goes out, so that no byte is missed. The read on
        // disconnect collects what is still buffered, and the 226 waits until the client has
        // closed.
        QTcpSocket *data = dataConnection();
        connect(data, &QTcpSocket::readyRead, this, [this, data] { m_uploaded += data->readAll(); });
        connect(data, &QTcpSocket::disconnected, this, [this, data] {
            m_uploaded += data->readAll();
            m_uploadClosed = true;
            reply("226 Transfer complete\r\n");
        });
        reply("150 Ready for the data\r\n");
    });
    on("QUIT", [this](const QByteArray &) {
        reply("221 Goodbye\r\n");
        dropControl();
    });
}

void ScriptedFtpServer::onNewControl()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_control = socket;
        connect(socket, &QTcpSocket::readyRead, this, &ScriptedFtpServer::onControlReadable);
        if (!m_greeting.isEmpty())
            socket->write(m_greeting);
    }
}

void ScriptedFtpServer::onControlReadable()
{
    // Commands may arrive in pieces or several at once: an unfinished tail stays in the buffer for
    // the next call. "RETR job.nc" gives the verb RETR and the argument job.nc.
    m_buffer += m_control->readAll();
    int end;
    while ((end = m_buffer.indexOf("\r\n")) >= 0) {
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 2);
        m_lines << line;
        const int blank = line.indexOf(' ');
        const QByteArray verb = (blank < 0 ? line : line.left(blank)).toUpper();
        const QByteArray argument = blank < 0 ? QByteArray() : line.mid(blank + 1);
        const auto handler = m_handlers.constFind(verb);
        if (handler != m_handlers.constEnd())
            (*handler)(argument);
        else
            reply("502 Command not implemented\r\n");
        // A handler can end the connection; the pointer is null once the socket has been deleted,
        // and then no one is left to answer.
        if (!m_control)
            return;
    }
}

void ScriptedFtpServer::reply(const QByteArray &bytes)
{
    if (m_control) {
        m_control->write(bytes);
        m_control->flush();
    }
}

void ScriptedFtpServer::dropControl()
{
    if (m_control) {
        m_control->disconnectFromHost();
        m_control->deleteLater();
    }
}

bool ScriptedFtpServer::received(const QByteArray &verb) const
{
    for (const QByteArray &line : m_lines) {
        if (line.toUpper().startsWith(verb))
            return true;
    }
    return false;
}

quint16 ScriptedFtpServer::openPassivePort()
{
    // Forgetting the client's port lets the latest of PASV and PORT decide the mode. Port 0 asks
    // the system for a free one.
    m_activePort = 0;
    m_passive.close();
    m_passive.listen(QHostAddress::LocalHost, 0);
    return m_passive.serverPort();
}

quint16 ScriptedFtpServer::portOf(const QByteArray &portArgument)
{
    const QByteArrayList fields = portArgument.split(',');
    // For 127,0,0,1,19,136 this is 19 * 256 + 136 = 5000; a missing field counts as 0.
    return quint16(fields.value(4).toUInt() * 256 + fields.value(5).toUInt());
}

void ScriptedFtpServer::acceptPort(const QByteArray &portArgument)
{
    m_activePort = portOf(portArgument);
    reply("200 PORT command successful\r\n");
}

QByteArray ScriptedFtpServer::passiveReply(const QByteArray &host, quint16 port) const
{
    return "227 Entering Passive Mode (" + host + ',' + QByteArray::number(port >> 8) + ','
        + QByteArray::number(port & 0xff) + ")\r\n";
}

QTcpSocket *ScriptedFtpServer::dataConnection()
{
    if (m_activePort) {
        auto *socket = new QTcpSocket(this);
        socket->connectToHost(QHostAddress::LocalHost, m_activePort);
        socket->waitForConnected(3000);
        m_data = socket;
    } else {
        // The connection may already be waiting, so block only when none is. The listener closes
        // after one connection; without a client within three seconds the result is null.
        if (!m_passive.hasPendingConnections())
            m_passive.waitForNewConnection(3000);
        m_data = m_passive.nextPendingConnection();
        m_passive.close();
    }
    if (m_data)
        m_lastDataPeer = m_data->peerAddress();
    return m_data;
}

void ScriptedFtpServer::sendData(const QByteArray &bytes)
{
    QTcpSocket *data = dataConnection();
    if (!data)
        return;
    data->write(bytes);
    // Closes only after the pending bytes are written; the close marks the end of the data.
    data->disconnectFromHost();
}

QTcpSocket *ScriptedFtpServer::beginTransfer(const QByteArray &firstBytes)
{
    reply("150 Opening data connection\r\n");
    QTcpSocket *data = dataConnection();
    if (data) {
        data->write(firstBytes);
        data->flush();
    }
    return data;
}
