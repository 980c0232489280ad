#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

typedef void CURL;

// libcurl's process-wide state, taken once for as long as any holder lives.
// Holders may live on any thread.
class CurlGlobal
{
public:
    CurlGlobal();
    ~CurlGlobal();
    CurlGlobal(const CurlGlobal &) = delete;
    CurlGlobal &operator=(const CurlGlobal &) = delete;
    bool isReady() const { return m_ready; }

private:
    bool m_ready = false;
};

// The outcome of one request.
struct HttpResult
{
    bool ok = false;           // the request completed (any response code)
    bool timedOut = false;     // libcurl's time-out (code 28)
    long responseCode = 0;
    QByteArray body;
    QString errorText;         // libcurl's text when not ok
};

// A synchronous HTTP client on one libcurl easy handle, for plain HTTP only.
// One client belongs to one thread at a time.
class HttpClient
{
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    bool isValid() const { return m_curl != nullptr; }
    HttpResult get(const QString &url, int timeoutMs);
    HttpResult head(const QString &url, int timeoutMs);

    // The body split at every "\n", empty pieces kept, nothing trimmed.
    static QStringList replyLines(const QByteArray &body);

    // libcurl's write callback: appends size * count bytes to the QByteArray target.
    static size_t curlWriteToString(char *data, size_t size, size_t count, void *target);

private:
    HttpResult perform(const QString &url, int timeoutMs, bool headOnly);

    CurlGlobal m_global;
    CURL *m_curl = nullptr;
};
