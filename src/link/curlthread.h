#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class HttpClient;

// The Wi-Fi status poller: one "/reportstatus" request per call of
// sendRequest, made on the thread it lives on, replies back by signals.
// setIp and setTimeout may be called from any thread.
class curlThread : public QObject
{
    Q_OBJECT

public:
    curlThread();
    ~curlThread() override;

    void setIp(const QString &ip);
    void setTimeout(int milliseconds);
    QString ip() const;
    int timeout() const;

    // Queues one request unless one is still queued or under way, so a slow
    // module does not pile up requests tick after tick.
    void requestStatus();

public slots:
    void sendRequest();

signals:
    void curlThreadReturnMessage(const QString &line);
    void returnTimeOutInfo(const QString &text);

private:
    mutable QMutex m_mutex;
    QString m_ip;
    int m_timeout = 500;
    std::unique_ptr<HttpClient> m_client;
    std::atomic<bool> m_requestPending{false};
};
