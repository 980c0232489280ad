#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

class QTcpServer;

// The machine's Wi-Fi module on 127.0.0.1: a small HTTP server on its own
// thread (the program's command requests block the caller's thread) that
// answers HEAD (the reachability probe), "/command?commandText=...&PAGEID=0",
// "/reportinfo" and "/reportstatus" from a script and records every request.
class WifiStandIn
{
public:
    struct Request
    {
        QByteArray method;   // "GET" or "HEAD"
        QByteArray target;   // as sent: path and query
        QString command;     // the decoded commandText of a command request
    };

    WifiStandIn();
    ~WifiStandIn();

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    QString address() const;            // "127.0.0.1:<port>"

    // Script
    void setProbeStatus(int code);                        // HEAD answer, default 200
    void setReportInfo(const QByteArray &body);
    void setReportStatus(const QByteArray &body);
    void setCommandReply(const QString &command, const QByteArray &body);  // default "ok\n"
    // A slow or stalled module: answers to requests whose target starts with
    // the prefix (any request for an empty one) wait that long.
    void setResponseDelay(int milliseconds, const QByteArray &targetPrefix = QByteArray());

    // Record
    QList<Request> requests() const;
    QList<QByteArray> targets() const;
    QStringList commands() const;
    int count(const QByteArray &pathPrefix) const;
    void clearRecord();

private:
    struct Reply
    {
        int code = 200;
        QByteArray body;
        int delay = 0;
    };
    Reply answer(const QByteArray &method, const QByteArray &target);
    void serve();

    QThread m_thread;
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;

    mutable QMutex m_mutex;
    int m_probeStatus = 200;
    QByteArray m_reportInfo;
    QByteArray m_reportStatus;
    QHash<QString, QByteArray> m_commandReplies;
    QList<QPair<QByteArray, int>> m_delays;
    QList<Request> m_requests;
};
