/*
 * Serves scripted HTTP replies from a thread of its own and records the requests. The server and
 * its sockets live on m_thread: serve() collects a request head, answer() picks the reply and
 * notes the request, and a timer sends the response. The test's thread changes the script and
 * reads the record through the public methods. Both sides share those fields, so they take
 * m_mutex; m_port needs no lock, as it is written before the constructor returns.
 */
#include "wifistandin.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

QByteArray reasonPhrase(int code)
{
    switch (code) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Takes the value up to the next "&" and only then decodes it, so an encoded "%26" does not cut it
// short. In "/command?commandText=G0%20X1&PAGEID=0" the key starts at 9, the value at 21 and the
// "&" is at 28, which gives "G0 X1". Without the key the result is a null string.
QString commandOf(const QByteArray &target)
{
    const QByteArray key = "commandText=";
    const int start = target.indexOf(key);
    if (start < 0)
        return QString();
    const int valueStart = start + key.size();
    int end = target.indexOf('&', valueStart);
    if (end < 0)
        end = target.size();
    return QString::fromLatin1(QByteArray::fromPercentEncoding(target.mid(valueStart, end - valueStart)));
}

} // namespace

WifiStandIn::WifiStandIn()
{
    m_reportInfo = "Grbl 1.1h ['$' for help]\n";
    m_reportStatus = "<Idle|MPos:0.000,0.000,0.000|FS:0,0|WCO:0.000,0.000,0.000>\n";
    m_context->moveToThread(&m_thread);
    m_thread.start();
    // serve() must run on m_thread, so that the server belongs to it. The blocking call also means
    // that the port is known, or listening has failed, once the constructor returns.
    QMetaObject::invokeMethod(m_context.get(), [this] { serve(); }, Qt::BlockingQueuedConnection);
}

WifiStandIn::~WifiStandIn()
{
    // The server has to be deleted on its own thread while that still runs its event loop. Its
    // sockets are its children and go with it, and so do responses still waiting on a delay.
    QMetaObject::invokeMethod(m_context.get(), [this] { delete m_server; },
                              Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void WifiStandIn::serve()
{
    m_server = new QTcpServer;
    // Port 0 lets the system pick a free one. On failure m_port stays 0, which isListening()
    // reports.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        return;
    m_port = m_server->serverPort();
    QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // One buffer for each connection, kept alive by the lambda, as a head may arrive in
            // several pieces.
            auto head = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
                // Looked up before the new bytes are added, so only the read that completes the
                // head gets an answer; bytes that follow it cause no second one.
                const bool complete = head->contains("\r\n\r\n");
                head->append(socket->readAll());
                if (complete || !head->contains("\r\n\r\n"))
                    return;   // answered already, or the head is still coming
                const QList<QByteArray> requestLine = head->left(head->indexOf("\r\n")).split(' ');
                const QByteArray method = requestLine.value(0);
                const QByteArray target = requestLine.value(1);
                const Reply reply = answer(method, target);
                QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.code) + ' '
                                      + reasonPhrase(reply.code) + "\r\nContent-Type: text/plain"
                                      + "\r\nContent-Length: " + QByteArray::number(reply.body.size())
                                      + "\r\nConnection: close\r\n\r\n";
                if (method != "HEAD")
                    response += reply.body;
                // The wait does not block the thread, so other connections are served meanwhile.
                // With the socket as context, the timer dies with it if the client hangs up first.
                QTimer::singleShot(reply.delay, socket, [socket, response] {
                    socket->write(response);
                    // Closes only after the written bytes have gone out.
                    socket->disconnectFromHost();
                });
            });
        }
    });
}

WifiStandIn::Reply WifiStandIn::answer(const QByteArray &method, const QByteArray &target)
{
    QMutexLocker lock(&m_mutex);
    Request request{method, target, QString()};
    Reply reply;
    if (method == "HEAD") {
        reply.code = m_probeStatus;
    } else if (target.startsWith("/command?")) {
        request.command = commandOf(target);
        reply.body = m_commandReplies.value(request.command, QByteArray("ok\n"));
    } else if (target == "/reportinfo") {
        reply.body = m_reportInfo;
    } else if (target == "/reportstatus") {
        reply.body = m_reportStatus;
    } else {
        reply.code = 404;
    }
    // There is no break, so the last matching entry wins. With 50 ms for the empty prefix and then
    // 500 ms for "/command", a command waits 500 and "/reportinfo" 50; added the other way round,
    // both wait 50.
    for (const auto &delay : qAsConst(m_delays))
        if (target.startsWith(delay.first))
            reply.delay = delay.second;
    // Recorded before the delay runs, so a test can see a request whose response is still held
    // back.
    m_requests.append(request);
    return reply;
}

QString WifiStandIn::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void WifiStandIn::setProbeStatus(int code)
{
    QMutexLocker lock(&m_mutex);
    m_probeStatus = code;
}

void WifiStandIn::setReportInfo(const QByteArray &body)
{
    QMutexLocker lock(&m_mutex);
    m_reportInfo = body;
}

void WifiStandIn::setReportStatus(const QByteArray &body)
{
    QMutexLocker lock(&m_mutex);
    m_reportStatus = body;
}

void WifiStandIn::setCommandReply(const QString &command, const QByteArray &body)
{
    QMutexLocker lock(&m_mutex);
    m_commandReplies.insert(command, body);
}

void WifiStandIn::setResponseDelay(int milliseconds, const QByteArray &targetPrefix)
{
    QMutexLocker lock(&m_mutex);
    // Adds to the earlier delays instead of replacing them; a later entry overrides those it
    // overlaps.
    m_delays.append({targetPrefix, milliseconds});
}

QList<WifiStandIn::Request> WifiStandIn::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QList<QByteArray> WifiStandIn::targets() const
{
    QList<QByteArray> list;
    // requests() hands over a copy taken under the lock, so the loop runs without it. Taking
    // m_mutex here as well would deadlock, since it is not recursive.
    for (const Request &request : requests())
        list.append(request.target);
    return list;
}

QStringList WifiStandIn::commands() const
{
    QStringList list;
    for (const Request &request : requests())
        if (request.target.startsWith("/command?"))
            list.append(request.command);
    return list;
}

int WifiStandIn::count(const QByteArray &pathPrefix) const
{
    int n = 0;
    // An empty prefix matches every request, HEAD probes included.
    for (const Request &request : requests())
        if (request.target.startsWith(pathPrefix))
            ++n;
    return n;
}

void WifiStandIn::clearRecord()
{
    // Clears the record only; scripted replies and delays stay in force.
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}
