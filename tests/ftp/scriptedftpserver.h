#pragma once

#include <QByteArrayList>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// An FTP server on 127.0.0.1 that follows a script, for what a real server
// does not show at will: odd replies, silence, a dropped connection, a data
// connection from a stranger. Each command line is recorded and answered by
// the handler set for its verb; the defaults serve one listing and one file.
// It runs on the test's own thread: its waits block only on the network.
class ScriptedFtpServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QByteArray &argument)>;

    ScriptedFtpServer();

    quint16 port() const { return m_server.serverPort(); }
    void setGreeting(const QByteArray &bytes) { m_greeting = bytes; }
    void on(const QByteArray &verb, Handler handler) { m_handlers.insert(verb, std::move(handler)); }
    void setListing(const QByteArray &listing) { m_listing = listing; }
    void setFile(const QByteArray &bytes) { m_file = bytes; }

    void reply(const QByteArray &bytes);
    void dropControl();
    QByteArrayList receivedLines() const { return m_lines; }
    bool received(const QByteArray &verb) const;

    // The data connection of the next transfer: accepted on the passive port
    // (after PASV) or opened to the client's port (after PORT).
    QTcpSocket *dataConnection();
    quint16 openPassivePort();
    static quint16 portOf(const QByteArray &portArgument);   // "h1,h2,h3,h4,p1,p2"
    void acceptPort(const QByteArray &portArgument);         // the default answer to PORT
    QByteArray passiveReply(const QByteArray &host, quint16 port) const;
    QHostAddress lastDataPeer() const { return m_lastDataPeer; }
    void sendData(const QByteArray &bytes);       // and close
    // Answers 150 and sends the first bytes, leaving the connection open.
    QTcpSocket *beginTransfer(const QByteArray &firstBytes);
    QByteArray uploaded() const { return m_uploaded; }
    bool uploadClosed() const { return m_uploadClosed; }
    quint16 activePort() const { return m_activePort; }

private:
    void onNewControl();
    void onControlReadable();
    void setDefaults();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_control;
    QTcpServer m_passive;
    QPointer<QTcpSocket> m_data;
    QHostAddress m_lastDataPeer;
    quint16 m_activePort = 0;
    QByteArray m_greeting = "220 Scripted server ready\r\n";
    QHash<QByteArray, Handler> m_handlers;
    QByteArray m_buffer;
    QByteArrayList m_lines;
    QByteArray m_listing;
    QByteArray m_file;
    QByteArray m_uploaded;
    bool m_uploadClosed = false;
};
