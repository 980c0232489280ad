/*
 * Polls in two halves, requestStatus raising an atomic flag and posting sendRequest to the
 * object's event loop, sendRequest lowering it again, while a mutex guards just the copying of
 * address and timeout.
 */
#include "curlthread.h"

#include "httpclient.h"
#include "httpcommandurl.h"

#include <QMutexLocker>

curlThread::curlThread()
    : m_client(std::make_unique<HttpClient>())
{
}

curlThread::~curlThread() = default;

void curlThread::setIp(const QString &ip)
{
    QMutexLocker lock(&m_mutex);
    m_ip = ip;
}

void curlThread::setTimeout(int milliseconds)
{
    QMutexLocker lock(&m_mutex);
    m_timeout = milliseconds;
}

QString curlThread::ip() const
{
    QMutexLocker lock(&m_mutex);
    return m_ip;
}

int curlThread::timeout() const
{
    QMutexLocker lock(&m_mutex);
    return m_timeout;
}

void curlThread::requestStatus()
{
    // exchange sets the flag and reads its old value in one step, so of two callers at the same
    // moment one queues the request and the other returns.
    if (m_requestPending.exchange(true))
        return;
    QMetaObject::invokeMethod(this, &curlThread::sendRequest, Qt::QueuedConnection);
}

void curlThread::sendRequest()
{
    // The destructor lowers the flag on the early return too; left raised, it would block every
    // later requestStatus.
    struct Done
    {
        std::atomic<bool> &pending;
        ~Done() { pending = false; }
    } done{m_requestPending};
    const QString address = ip();
    if (!m_client->isValid() || address.isEmpty())
        return;
    const HttpResult result = m_client->get(HttpCommandUrl::reportStatus(address), timeout() + 500);
    if (result.ok) {
        for (const QString &line : HttpClient::replyLines(result.body))
            emit curlThreadReturnMessage(line);
    } else if (result.timedOut) {
        emit returnTimeOutInfo(tr("cmd=\"reportstatus\" 错误信息:%1").arg(result.errorText));
    }
}
