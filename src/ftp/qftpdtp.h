#pragma once

#include "qurlinfo.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QIODevice;
class QTcpSocket;
class QFtpPI;

// The data connection of the FTP client: it connects to the server's passive
// port or accepts the server's connection in active mode, carries a listing,
// a download or an upload, and reports progress. Both ways it talks only to
// the host of the control connection.
class QFtpDTP : public QObject
{
    Q_OBJECT

public:
    enum DtpConnectState {
        CsHostFound = 0,
        CsConnected = 1,
        CsClosed = 2,
        CsHostNotFound = 3,
        CsConnectionRefused = 4,
    };

    explicit QFtpDTP(QFtpPI *pi, QObject *parent = nullptr);
    ~QFtpDTP() override;

    // Payload of the next transfer: bytes to upload, or a device to download
    // into or upload from. The device is not owned.
    void setData(const QByteArray &data);
    void setDevice(QIODevice *device);
    void clearPayload();

    void setBytesTotal(qint64 total) { m_bytesTotal = total; }
    // A binary download is as long as the size the server gave for it; one
    // that ends short of it failed, whatever the server answers.
    void setSizeIsExact(bool exact) { m_sizeIsExact = exact; }
    qint64 bytesTotal() const { return m_bytesTotal; }
    qint64 bytesDone() const { return m_bytesDone; }

    bool hasError() const { return !m_errorText.isEmpty(); }
    QString errorMessage() const { return m_errorText; }
    void clearError() { m_errorText.clear(); }

    // Passive mode: connects to the server's data port.
    void connectToHost(const QHostAddress &host, quint16 port);
    // Active mode: listens on address for a connection coming from peer only;
    // gives the port, or -1 when nothing can listen.
    int setupListener(const QHostAddress &address, const QHostAddress &peer);
    QString listenerError() const { return m_listener.errorString(); }
    // The server is ready for the upload: starts it now or once connected.
    void startUpload();
    // Drops the payload and the connection without reporting either.
    void abortConnection();
    // Forgets what a transfer without a device left behind.
    void clearLeftOver() { m_leftOver.clear(); }

    QAbstractSocket::SocketState socketState() const;
    // Active mode: the server has not connected yet (or only strangers have).
    bool awaitsConnection() const { return m_listener.isListening() && !m_socket; }

    // One line of a directory listing in the long (Unix), DOS or short form.
    static bool parseDir(const QByteArray &buffer, const QString &userName, QUrlInfo *info);

signals:
    void listInfo(const QUrlInfo &info);
    void readyRead();
    void dataTransferProgress(qint64 done, qint64 total);
    void connectState(int state);
    void activity();

private:
    static bool parseUnixListLine(const QStringList &captures, const QString &userName, QUrlInfo *info);
    static bool parseDosListLine(const QStringList &captures, QUrlInfo *info);
    static bool parseShortListLine(const QStringList &captures, QUrlInfo *info);

    void adoptSocket(QTcpSocket *socket);
    void discardSocket();
    void onConnected();
    void onReadyRead();
    void onSocketError(QAbstractSocket::SocketError error);
    void onDisconnected();
    void onBytesWritten(qint64 bytes);
    void onNewConnection();
    void onSourceFinished();
    void readListing();
    void parseListingLine(const QByteArray &line);
    void readDownload();
    void checkDownloadComplete();
    void writeData();
    void writeNextBlockWhenDrained();
    void endUpload();
    bool isListing() const;

    QFtpPI *m_pi;
    QTcpSocket *m_socket = nullptr;
    QTcpServer m_listener;
    QHostAddress m_allowedPeer;
    qint64 m_bytesDone = 0;
    qint64 m_bytesTotal = 0;
    QString m_errorText;
    bool m_writePending = false;
    bool m_uploadWhenConnected = false;
    bool m_sourceFinished = false;
    bool m_socketConnected = false;
    bool m_hasData = false;
    bool m_sizeIsExact = false;
    QByteArray m_data;
    QPointer<QIODevice> m_device;
    QByteArray m_leftOver;
};
