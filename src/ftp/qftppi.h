#pragma once

#include "ftpreplyreader.h"

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>

class QFtpDTP;

// The protocol interpreter of the FTP client: it sends the command lines of
// the running command one by one over the control connection, reads the
// replies, sets up the data connection and reports how the command ends.
class QFtpPI : public QObject
{
    Q_OBJECT

public:
    enum FtpReplyState { Begin = 0, Idle = 1, Waiting = 2, Success = 3, Failure = 4 };
    enum FtpAbortState { None = 0, AbortStarted = 1, WaitForAbortToFinish = 2 };

    explicit QFtpPI(QObject *parent = nullptr);
    ~QFtpPI() override;

    void connectToHost(const QString &host, quint16 port);
    // Hands over the lines of a command; false (and "Not connected") when the
    // control connection cannot take a command now.
    bool sendCommands(const QStringList &lines);
    void clearPendingCommands() { m_pendingCommands.clear(); }
    void abort();
    // After a failed command: nothing of it is sent or awaited any more.
    void resetAfterFailure();
    // After "QUIT" is answered: ends the control connection from our side.
    void closeConnection() { m_commandSocket.disconnectFromHost(); }
    // The data connection threw away data of an aborted transfer, so the
    // command cannot count as done, whatever the server answers.
    void noteTransferCutShort() { m_cutShortByAbort = true; }

    QString currentCommand() const { return m_currentCmd; }
    bool isAbortStarted() const { return m_abortState == AbortStarted; }
    void setExtendedTransfer(bool on) { m_transferConnectionExtended = on; }
    QFtpDTP *dtp() const { return m_dtp; }

    // Milliseconds without any sign of the server before the running command
    // fails and the connection is dropped; 0 waits for ever.
    void setTimeout(int msec) { m_timeoutMs = msec; }
    int timeout() const { return m_timeoutMs; }

    // The lines that ask for a data connection, as sent from localAddress:
    // "PORT h1,h2,h3,h4,p1,p2" or "EPRT |n|address|port|" (empty when IPv6
    // has no form without the extended commands), and "PASV" or "EPSV".
    static QByteArray activeModeLine(const QHostAddress &localAddress, quint16 port, bool extended);
    static QByteArray passiveModeLine(const QHostAddress &localAddress, bool extended);

signals:
    void connectState(int state);
    void finished(const QString &text);
    void error(int code, const QString &text);

private:
    void startNextCmd();
    QByteArray dataConnectionLine(const QString &line, QString *failure);
    void readReplies();
    bool processReply();
    void handleFailure();
    void handleSpecialReply();
    void connectDataToPeer(int port);
    bool reportError(int code, const QString &text);
    void finishCommand();
    void dropConnection();
    void forgetConnection();

    void onHostFound();
    void onConnected();
    void onSocketError(QAbstractSocket::SocketError socketError);
    void onDisconnected();
    void onReadyRead();
    void onDtpConnectState(int state);
    void onTimeout();
    void failAndDrop(int code, const QString &text);
    void watchServer();
    bool isAwaitingServer() const;

    QTcpSocket m_commandSocket;
    QFtpDTP *m_dtp;
    QStringList m_pendingCommands;
    QString m_currentCmd;
    FtpReplyReader m_replyReader;
    FtpReply m_reply;            // the reply being processed, kept while the data connection closes
    FtpReplyState m_replyState = Begin;
    FtpAbortState m_abortState = None;
    bool m_transferConnectionExtended = true;
    bool m_waitForDtpToConnect = false;
    bool m_waitForDtpToClose = false;
    bool m_cutShortByAbort = false;
    bool m_controlConnected = false;
    quint64 m_commandSerial = 0;
    QString m_hostName;
    QTimer m_timeout;
    int m_timeoutMs = 30000;
};
