// The Wi-Fi road: the module's link, its HTTP requests, the status poller and the replies they bring.
#include "machineconnection.h"

#include "curlthread.h"
#include "fenlowlog.h"
#include "grblprotocol.h"
#include "httpclient.h"
#include "httpcommandurl.h"

#include <QDebug>
#include <QThread>

using namespace GrblProtocol;

void MachineConnection::initHttpClient()
{
    m_curl = std::make_unique<HttpClient>();
}

void MachineConnection::initThreads()
{
    m_curlQThread = new QThread;
    connect(m_curlThread, &curlThread::curlThreadReturnMessage, this,
            &MachineConnection::httpReturnedMessagesHandle);
    connect(m_curlThread, &curlThread::returnTimeOutInfo, this, &MachineConnection::moduleTimedOut);
    // The status polls tell whether the module answers again after a restart.
    connect(m_curlThread, &curlThread::curlThreadReturnMessage, this, [this] { emit moduleReachable(true); });
    connect(m_curlThread, &curlThread::returnTimeOutInfo, this, [this] { emit moduleReachable(false); });
    m_curlThread->moveToThread(m_curlQThread);
    connect(m_curlQThread, &QThread::finished, m_curlThread, &QObject::deleteLater);
    m_curlQThread->start();
}

void MachineConnection::stopStatusPoller()
{
    // The poller may be inside a request: it is waited for, so no request is
    // in flight when the HTTP client's process-wide state goes.
    if (!m_curlQThread)
        return;
    m_curlQThread->quit();
    m_curlQThread->wait();
    delete m_curlQThread;
    m_curlQThread = nullptr;
    m_curlThread = nullptr;
}

void MachineConnection::sendWifiCommand(const QString &command)
{
    qCDebug(lcFenlow).noquote() << "qString=" + HttpCommandUrl::commandForLog(m_host->getDeviceIp(), command);
    httpGetRequest(HttpCommandUrl::command(m_host->getDeviceIp(), command));
}

void MachineConnection::disconnectWifi()
{
    grblReset();
    // The reset ends a card job: nothing of it may end a job, or send the
    // machine back, on a later link.
    clearSdJobFlags();
    m_identifyPending = false;
    m_statusTimer.stop();
    m_wifiConnected = false;
    emit linkClosed();
}

void MachineConnection::connectWifi()
{
    if (m_serialPort.isOpen()) {
        m_serialPort.close();
        m_identifyPending = false;
        m_closeAfterReset = true;
        m_connectionTimer.stop();
        m_statusTimer.stop();
        m_checkDataTimer.stop();
        emit linkClosed();
    }
    if (!checkIpReachable())
        return;
    m_identifyPending = true;
    m_queue.setResetCompleted(true);
    // The poller asks the module the dialog names, at the Wi-Fi interval.
    const int interval = m_host->connectionOptions().httpQueryStateTime;
    m_curlThread->setIp(m_host->getDeviceIp());
    m_curlThread->setTimeout(interval);
    m_statusTimer.start(interval);
    m_settingsRead = false;
    emit wifiOpened();
}

bool MachineConnection::httpGetRequest(const QString &url)
{
    if (!m_curl || !m_curl->isValid())
        return false;
    const HttpResult result = m_curl->get(url, m_host->connectionOptions().queryStateTime + 500);
    const bool answered = result.ok && result.responseCode / 100 == 2;
    emit moduleReachable(answered);
    if (answered) {
        for (const QString &line : HttpClient::replyLines(result.body))
            httpReturnedMessagesHandle(line);
        return true;
    }
    const QString error = result.ok ? QStringLiteral("HTTP %1").arg(result.responseCode) : result.errorText;
    qCWarning(lcFenlow).noquote() << "Failed to perform HTTP request: " << error;
    emit httpFailed(error);
    if (result.timedOut)
        qCWarning(lcFenlow) << "Request timed out";
    return false;
}

bool MachineConnection::checkIpReachable()
{
    const QString address = m_host->getDeviceIp();
    HttpClient probe;
    const HttpResult answer =
        probe.head(HttpCommandUrl::probe(address), m_host->connectionOptions().queryStateTime + 500);
    if (!answer.ok || answer.responseCode != 200) {
        emit linkNotice(LinkNotice::ModuleUnreachable);
        return false;
    }
    qCDebug(lcFenlow) << "IP is reachable.";
    // Up while the module's information is read, so its replies take the
    // Wi-Fi road; down again when that fails, so the link is never half up.
    m_wifiConnected = true;
    if (httpGetRequest(HttpCommandUrl::reportInfo(address)))
        return true;
    m_wifiConnected = false;
    return false;
}

// Replies over Wi-Fi: the lines of every HTTP reply and of the status poller.
// They carry the same reports, settings and banners as the serial link, and
// the progress of a job that runs from the SD card, which the job's part follows.

void MachineConnection::httpReturnedMessagesHandle(const QString &reply)
{
    // A module that ends its lines with "\r\n" leaves the "\r" behind.
    QString line = reply;
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (line.isEmpty())
        return;
    if (isStatusReport(line))
        takeWifiStatusReport(line);
    else
        takeWifiReplyLine(line);
}

void MachineConnection::takeWifiStatusReport(const QString &line)
{
    const StatusReportLine report = StatusReportLine::parse(line, m_hasZAxis);
    const int state = report.state;
    storePositions(report);
    followWifiAlarm(state);
    emit statusReport(report, m_queue.machineState(), true);
    followSdJobState(state);
    followSdProgress(line);
    followLaser(report, state);
}

// Reset and unlock once per entry into Alarm, not at every poll while the
// machine stays there.
void MachineConnection::followWifiAlarm(int state)
{
    if (state != StateAlarm || m_queue.machineState() == StateAlarm)
        return;
    grblReset();
    emit alarmEntered();
}

void MachineConnection::takeWifiReplyLine(const QString &line)
{
    if (GrblReplies::isSettingReply(line))
        takeSettingReply(line);
    if (isFirmwareBanner(line))
        followWifiBanner(line);
    if (GrblReplies::isIpLine(line))
        emit moduleAddress(line, true);
}

// Only a maker's banner identifies the machine, the same way as over serial;
// the settings, homing and the laser follow every banner, also the unlock
// message after a reset.
void MachineConnection::followWifiBanner(const QString &line)
{
    if (const std::optional<FirmwareBanner> banner = FirmwareBanner::identify(line))
        applyBanner(*banner);
    const bool settingsRead =
        httpGetRequest(HttpCommandUrl::command(m_host->getDeviceIp(), QStringLiteral("$$")));
    if (settingsRead && m_host->connectionOptions().autoHome) {
        qCDebug(lcFenlow) << "machineHomeToHome0";
        emit homingDue();
    }
    emit wifiBannerTaken();
}
