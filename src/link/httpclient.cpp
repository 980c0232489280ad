/*
 * Runs blocking HTTP requests on a libcurl handle that is reused between calls. Each client holds
 * a CurlGlobal, whose mutex-guarded count starts libcurl with the first holder and shuts it down
 * with the last. Both get and head go through perform, which reports failure in the HttpResult.
 */
#include "httpclient.h"

#include <QMutex>
#include <QMutexLocker>

#include <curl/curl.h>

namespace {

QMutex &globalMutex()
{
    static QMutex mutex;
    return mutex;
}

int &globalHolders()
{
    static int holders = 0;
    return holders;
}

} // namespace

CurlGlobal::CurlGlobal()
{
    QMutexLocker lock(&globalMutex());
    // A failed start leaves the count at 0 and this holder not ready, so its destructor takes
    // nothing off and the next holder tries again.
    if (globalHolders() == 0 && curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK)
        return;
    ++globalHolders();
    m_ready = true;
}

CurlGlobal::~CurlGlobal()
{
    if (!m_ready)
        return;
    QMutexLocker lock(&globalMutex());
    if (--globalHolders() == 0)
        curl_global_cleanup();
}

HttpClient::HttpClient()
{
    if (m_global.isReady())
        m_curl = curl_easy_init();
}

HttpClient::~HttpClient()
{
    // Runs before the member m_global is destroyed, so the handle is gone before libcurl can be
    // shut down.
    if (m_curl)
        curl_easy_cleanup(m_curl);
}

size_t HttpClient::curlWriteToString(char *data, size_t size, size_t count, void *target)
{
    const size_t bytes = size * count;
    static_cast<QByteArray *>(target)->append(data, int(bytes));
    // Returning a different count would make libcurl abort the transfer with a write error.
    return bytes;
}

HttpResult HttpClient::get(const QString &url, int timeoutMs)
{
    return perform(url, timeoutMs, false);
}

HttpResult HttpClient::head(const QString &url, int timeoutMs)
{
    return perform(url, timeoutMs, true);
}

HttpResult HttpClient::perform(const QString &url, int timeoutMs, bool headOnly)
{
    HttpResult result;
    if (!m_curl) {
        result.errorText = QStringLiteral("no HTTP handle");
        return result;
    }
    if (url.isEmpty()) {
        result.errorText = QStringLiteral("bad module address");
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray urlBytes = url.toLatin1();
    // Drops the options of the previous request, such as the no-body flag of a HEAD, but keeps
    // open connections for reuse.
    curl_easy_reset(m_curl);
    curl_easy_setopt(m_curl, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, headOnly ? 1L : 0L);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &HttpClient::curlWriteToString);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &result.body);

    const CURLcode code = curl_easy_perform(m_curl);
    // errorBuffer ends with this call while the handle lives on, so the pointer must not stay
    // behind.
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, nullptr);
    if (code != CURLE_OK) {
        result.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        result.errorText = QString::fromLocal8Bit(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
        return result;
    }
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &result.responseCode);
    // A 404 also gets here, so callers have to look at responseCode as well.
    result.ok = true;
    return result;
}

QStringList HttpClient::replyLines(const QByteArray &body)
{
    // "ok\n" gives "ok" and an empty string; a "\r" stays on its line.
    return QString::fromUtf8(body).split(QLatin1Char('\n'));
}
