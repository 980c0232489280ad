#include "machineconnection.h"

#include "curlthread.h"
#include "fenlowlog.h"
#include "grblprotocol.h"
#include "grblsettingsmirror.h"
#include "httpclient.h"
#include "httpcommandurl.h"
#include "linklossreason.h"

#include <QDebug>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QThread>

using namespace GrblProtocol;

namespace {

QString number6(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

MachineConnection::MachineConnection(MachineConnectionHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_curlThread(new curlThread)
{
    m_serialPort.setParity(QSerialPort::NoParity);
    m_serialPort.setDataBits(QSerialPort::Data8);
    m_serialPort.setFlowControl(QSerialPort::NoFlowControl);
    m_serialPort.setStopBits(QSerialPort::OneStop);
    connect(&m_serialPort, &QSerialPort::readyRead, this, &MachineConnection::onSerialPortReadyRead,
            Qt::QueuedConnection);
    connect(&m_serialPort, &QSerialPort::errorOccurred, this, &MachineConnection::onSerialPortError);
    connect(&m_checkDataTimer, &QTimer::timeout, this, &MachineConnection::onCheckDataReceived);
    connect(&m_connectionTimer, &QTimer::timeout, this, &MachineConnection::onTimerConnection);
    connect(&m_statusTimer, &QTimer::timeout, this, &MachineConnection::onTimerStateQuery);
    connect(&m_queue, &CommandQueue::progressChanged, this, &MachineConnection::jobProgress);
    connect(&m_queue, &CommandQueue::jobDone, this, &MachineConnection::jobDone);
    connect(&m_queue, &CommandQueue::resetAnswered, this, &MachineConnection::followResetAnswer);
}

MachineConnection::~MachineConnection()
{
    if (m_curlQThread)
        stopStatusPoller();
    else
        delete m_curlThread;   // never moved to a thread of its own
}

void MachineConnection::startStatusTimer()
{
    m_closeAfterReset = false;
    // Started at the poll interval: at Qt's default of 0 it would spin until
    // the stored options arrive.
    m_statusTimer.start(m_host->connectionOptions().queryStateTime);
}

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

qint64 MachineConnection::writeSerial(const QByteArray &data)
{
    if (!m_serialPort.isOpen())
        return -1;
    return m_serialPort.write(data);
}

void MachineConnection::sendWifiCommand(const QString &command)
{
    qCDebug(lcFenlow).noquote() << "qString=" + HttpCommandUrl::commandForLog(m_host->getDeviceIp(), command);
    httpGetRequest(HttpCommandUrl::command(m_host->getDeviceIp(), command));
}

// ---------------------------------------------------------------------------
// Connecting and disconnecting

void MachineConnection::disconnectSerial()
{
    m_closeAfterReset = true;
    grblReset();
    m_serialPort.close();
    m_identifyPending = false;
    m_connectionTimer.stop();
    m_statusTimer.stop();
    m_checkDataTimer.stop();
    emit linkClosed();
}

void MachineConnection::connectSerial()
{
    if (m_wifiConnected) {
        m_statusTimer.stop();
        m_wifiConnected = false;
        emit linkClosed();
    }
    const QString port = m_host->listedPort(false);
    if (port.isEmpty()) {
        emit linkClosed();
        return;
    }
    const MachineConnectionHost::Options options = m_host->connectionOptions();
    m_settingsRead = false;
    m_identifyPending = true;
    m_serialPort.setPortName(port);
    m_serialPort.setBaudRate(options.baud);
    qCDebug(lcFenlow) << "baud" << options.baud;
    if (openPort()) {
        m_connectionTimer.stop();
        m_statusTimer.start(options.queryStateTime);
    } else {
        m_identifyPending = false;
    }
}

void MachineConnection::disconnectWifi()
{
    grblReset();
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

bool MachineConnection::openPort()
{
    // A flag or error left from an earlier connection must not act on this one.
    m_closeAfterReset = false;
    if (!m_serialPort.open(QIODevice::ReadWrite)) {
        emit linkNotice(LinkNotice::PortBusy);
        m_connectionTimer.stop();
        return false;
    }
    m_lastSerialError = QSerialPort::NoError;
    m_serialLines.clear();
    // The machine on this port has yet to say what it is; an abort of an
    // earlier connection does not follow this one's reset.
    m_modelIdentified = false;
    m_identificationQueried = false;
    m_abortFollowUp.cancel();
    m_queue.setAbortPending(false);
    m_checkDataLines.clear();
    m_checkDataTimer.start(2000);
    qCDebug(lcFenlow) << "openPort()";
    grblReset();
    emit serialOpened();
    return true;
}

void MachineConnection::onSerialPortReadyRead()
{
    if (!m_serialPort.isOpen())
        return;
    m_serialLines.append(m_serialPort.readAll());
    QByteArray line;
    // A handler may close the port (a disconnect waits for the reset banner).
    while (m_serialPort.isOpen() && m_serialLines.takeLine(&line))
        serialPortReturnedMessagesHandle(QString::fromUtf8(line));
}

void MachineConnection::onSerialPortError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError || error == m_lastSerialError)
        return;
    m_lastSerialError = error;
    const QString reason = LinkLossReason::text(error, m_serialPort.errorString(), serialDeviceExists());
    qCDebug(lcFenlow).noquote() << "Serial port error " << error << ": " << reason;
    writeLaserOffWithinBudget();
    const bool wasOpen = m_serialPort.isOpen();
    const int jobLine = wasOpen ? m_queue.jobLine() : 0;
    if (wasOpen) {
        m_serialPort.close();
        // Nothing written to the lost link will be answered.
        m_queue.dropEverything();
    }
    emit linkLost(reason, wasOpen);
    m_connectionTimer.start(1000);
    m_reconnectAttempts = 0;
    if (jobLine > 0)
        emit jobStopped(JobStop::LinkLost, jobLine, programLines().size(), reason);
}

bool MachineConnection::serialDeviceExists() const
{
    const QString device = QSerialPortInfo(m_serialPort).systemLocation();
    return !device.isEmpty() && QFileInfo::exists(device);
}

void MachineConnection::onTimerConnection()
{
    if (m_serialPort.isOpen())
        return;
    if (m_wifiConnected) {
        m_connectionTimer.stop();
        return;
    }
    const bool givingUp = ++m_reconnectAttempts > 3;
    if (givingUp)
        m_connectionTimer.stop();
    const QString port = m_host->listedPort(true);
    if (port.isEmpty()) {
        // The last word after giving up is that it failed.
        emit linkNotice(givingUp ? LinkNotice::Failed : LinkNotice::Trying);
        return;
    }
    m_serialPort.setPortName(port);
    m_serialPort.setBaudRate(m_host->connectionOptions().baud);
    m_identifyPending = true;
    if (openPort())
        m_connectionTimer.stop();
}

void MachineConnection::onCheckDataReceived()
{
    if (m_checkDataLines.isEmpty()) {
        qCDebug(lcFenlow) << "No data received within 5 seconds. Check baud rate";
        emit linkNotice(LinkNotice::NoData);
    } else {
        m_checkDataTimer.stop();
    }
    m_checkDataLines.clear();
}

void MachineConnection::onTimerStateQuery()
{
    if (m_wifiConnected)
        m_curlThread->requestStatus();
    else if (m_queue.resetCompleted() && m_serialPort.isOpen())
        writeSerial(QByteArray(1, kStatusQuery));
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

// The link closes right after (or is already failing): the line need not be
// booked, only fit into the room the lines in flight leave in the machine's
// receive buffer.
void MachineConnection::writeLaserOffWithinBudget()
{
    const QByteArray line = QByteArrayLiteral("M5\r");
    if (m_queue.pendingBufferBytes() + line.size() <= kReceiveBufferBytes)
        writeSerial(line);
    else
        writeRawLaserLine(QStringLiteral("M5"));
}

void MachineConnection::closeLinkAfterClose()
{
    if (m_serialPort.isOpen())
        m_serialPort.close();
    if (!m_queue.pendingCommands().isEmpty())
        m_queue.clearQueues();
}

// ---------------------------------------------------------------------------
// The queue, the program, reset and abort

void MachineConnection::setProgram(const QStringList &lines)
{
    m_queue.setProgramLines(lines);
    emit programChanged();
}

void MachineConnection::grblClearStop()
{
    // The marker waits in the machine's receive buffer for the reset that
    // follows: it goes only into room the lines in flight leave there.
    const QByteArray marker = QByteArrayLiteral(";engrave_end");
    if (m_queue.pendingBufferBytes() + marker.size() <= kReceiveBufferBytes) {
        qCDebug(lcFenlow) << marker;
        writeSerial(marker);
    }
    m_queue.reset(m_host->connectionOptions().showUICommands);
}

void MachineConnection::grblReset()
{
    grblClearStop();
    // Nothing waits for the byte nor for the machine: commands are held back
    // until the machine's banner answers the reset.
    if (m_wifiConnected) {
        m_queue.sendRealtime(QByteArray(1, kSoftReset));
    } else if (writeSerial(QByteArray(1, kSoftReset)) == 1) {
        qCDebug(lcFenlow) << "Software Stop 0x18 (function : grbl reset)";
    } else {
        qCDebug(lcFenlow) << "软件停止失败";
    }
    emit linkStateChanged();
}

QString MachineConnection::returnMove(double machineX, const QString &tail) const
{
    // Head to machine X (mm) and machine Y at the Y travel, in work
    // coordinates, from the positions the machine reported.
    const double x = machineX - (m_machinePosition.x - m_workX);
    const double y = GrblSettingsMirror::instance().travelY() - (m_machinePosition.y - m_workY);
    return QStringLiteral("G90 G1 X%1 Y%2 %3").arg(number6(x), number6(y), tail);
}

// The job an interrupt is about: the streamed job (by its number), the card
// job of a Wi-Fi link (0: one runs at a time and none starts while a box is
// open), or -1.
int MachineConnection::runningJob() const
{
    if (m_wifiConnected)
        return m_sdJobRunning ? 0 : -1;
    const bool running = m_queue.sending() || m_queue.transferDone();
    return running ? m_queue.jobNumber() : -1;
}

// While a question about the running job is open the job would go on at
// full power: no further line goes out and the machine is held (unless it
// already is), to go on if the user changes their mind. True when the hold
// was written here.
bool MachineConnection::holdJobForQuestion(bool machineHeld)
{
    m_queue.holdStream();
    const int state = m_queue.machineState();
    const bool alreadyHeld = machineHeld || state == StateHold0 || state == StateHold1 || state == StateDoor0
                             || state == StateDoor1;
    if (m_wifiConnected || runningJob() < 0 || alreadyHeld)
        return false;
    writeSerial(QByteArray(1, kFeedHold));
    return true;
}

void MachineConnection::releaseJobAfterQuestion(bool heldHere)
{
    m_queue.releaseStream();
    if (heldHere)
        m_queue.resumeWhenHoldComplete();
}

void MachineConnection::sendInterrupt(bool sendHome, bool writeHold)
{
    clearSdJobFlags();
    if (m_wifiConnected) {
        emit linkStateChanged();
        m_queue.sendRealtime(QByteArray("!\n") + kSoftReset);
        if (sendHome)
            m_queue.sendCommandByLink(returnMove(10, QStringLiteral("Z0F4000")));
        return;
    }
    // Nothing waits here: the hold goes out as soon as the port takes it, and
    // the status reports that follow finish the abort.
    m_queue.setAbortPending(true);
    if (writeHold)
        writeSerial(QByteArray(1, kFeedHold));
    m_abortFollowUp.start(sendHome);
}

// The machine answered the reset of an abort: unlocked, then sent back.
void MachineConnection::followResetAnswer()
{
    if (m_abortFollowUp.onResetAnswered() != AbortFollowUp::Step::Unlock)
        return;
    m_queue.setAbortPending(false);
    QStringList commands = m_host->unlockCommands();
    if (m_abortFollowUp.sendsHome())
        commands << returnMove(10, QStringLiteral("Z0F4000"));
    m_queue.startCmdCommands(commands);
}

// ---------------------------------------------------------------------------
// Replies over serial: status reports, setting replies, the module's
// address, the acknowledgements, the banner that identifies the machine, and
// the queries and automatic homing that follow an identification.

void MachineConnection::serialPortReturnedMessagesHandle(const QString &line)
{
    if (m_checkDataTimer.isActive())
        m_checkDataLines.append(line);
    if (line.isEmpty())
        return;
    if (isStatusReport(line)) {
        takeStatusReport(line);
        return;
    }
    if (GrblReplies::isSettingReply(line))
        takeSettingReply(line);
    if (GrblReplies::isIpLine(line)) {
        takeIpLine(line);
        return;
    }
    takeReplyOrBanner(line);
    if (m_identifyPending)
        followIdentification(line);
}

void MachineConnection::takeStatusReport(const QString &line)
{
    const StatusReportLine report = StatusReportLine::parse(line, m_hasZAxis);
    const int state = report.state;
    followAlarm(state);
    followAbort(state);
    storePositions(report);
    const int previous = m_queue.machineState();
    changeState(state);
    emit statusReport(report, previous, false);
    followLaser(report, state);
    m_queue.onStatusReport(state);
}

void MachineConnection::storePositions(const StatusReportLine &report)
{
    if (report.machinePosition)
        m_machinePosition = *report.machinePosition;
    if (report.workOffset) {
        m_workOffset[0] = float(report.workOffset->x);
        m_workOffset[1] = float(report.workOffset->y);
        m_workOffset[2] = float(report.workOffset->z);
    }
    m_workX = m_machinePosition.x - double(m_workOffset[0]);
    m_workY = m_machinePosition.y - double(m_workOffset[1]);
}

void MachineConnection::followAlarm(int state)
{
    // One unlock per entry into Alarm: the reports that follow while the
    // machine stays there change nothing. An abort under way resets and
    // unlocks the machine itself.
    if (state != StateAlarm || m_queue.machineState() == StateAlarm || m_abortFollowUp.isActive())
        return;
    const QList<SentCommand> &sent = m_queue.sentCommands();
    if (!sent.isEmpty() && sent.last().command != resetMarker()) {
        qCDebug(lcFenlow) << "重置 on_cmdReset_clicked";
        grblReset();
    } else {
        qCDebug(lcFenlow) << "解锁 on_cmdUnlock_clicked";
    }
    emit alarmEntered();
}

void MachineConnection::followAbort(int state)
{
    const bool nothingOutstanding =
        m_queue.sentCommands().isEmpty() && !m_queue.sending() && m_queue.cmdCommands()->isEmpty();
    switch (m_abortFollowUp.onStatusReport(state, nothingOutstanding)) {
    case AbortFollowUp::Step::Reset:
        qCDebug(lcFenlow) << "RUN|HOLD0|HOLD1|QUEUE";
        grblReset();
        break;
    case AbortFollowUp::Step::EndInCheckMode:
        grblReset();
        m_queue.setAbortPending(false);
        emit checkModeAbortEnded();
        break;
    case AbortFollowUp::Step::SendHome:
        m_queue.setAbortPending(false);
        if (m_abortFollowUp.sendsHome())
            m_queue.sendCommandByLink(returnMove(10, QStringLiteral("Z0F4000")));
        break;
    case AbortFollowUp::Step::Unlock:
    case AbortFollowUp::Step::None:
        break;
    }
}

void MachineConnection::changeState(int state)
{
    if (state == m_queue.machineState())
        return;
    m_queue.setMachineState(state);
    emit stateChanged(state);
}

void MachineConnection::followLaser(const StatusReportLine &report, int state)
{
    const MachineConnectionHost::Options options = m_host->connectionOptions();
    LaserFollow::Report follow;
    follow.idle = state == StateIdle;
    follow.sending = m_queue.sending();
    follow.workMode = options.workMode;
    follow.reportedPower = report.powerText;
    follow.previewPower = GrblSettingsMirror::instance().laserPower(options.previewLaserPower);
    if (follow.idle && !follow.sending && !report.hasFeedAndPower)
        return;   // nothing reported to follow
    const QStringList lines = m_laserFollow.follow(follow);
    for (const QString &command : lines)
        writeRawLaserLine(command);
    emit beamFollowed(lines, follow.previewPower);
}

void MachineConnection::writeRawLaserLine(const QString &command)
{
    // GRBL answers these lines with an "ok" of their own, so they are booked
    // (without an echo in the console) to keep every "ok" with its command.
    m_queue.queueCommand(command, -1, false);
}

void MachineConnection::takeSettingReply(const QString &line)
{
    if (!m_host->takeSettingInDialog(line))
        applyMirroredSetting(SettingReply::parse(line));
    emit settingReply(line);
}

void MachineConnection::applyMirroredSetting(const SettingReply &reply)
{
    const GrblSettingsMirror::Key key = GrblSettingsMirror::instance().store(reply);
    if (key == GrblSettingsMirror::None)
        return;
    emit mirroredSettingChanged(key);
    if (key == GrblSettingsMirror::TravelY)
        m_settingsRead = true;
}

void MachineConnection::takeIpLine(const QString &line)
{
    emit moduleAddress(line, false);
    m_curlThread->setIp(line);
}

void MachineConnection::takeReplyOrBanner(const QString &line)
{
    const bool banner = isFirmwareBanner(line);
    if (m_queue.sentCommands().isEmpty()) {
        if (banner)
            takeHardwareReset();
        emit replyForConsole(line);
    } else if (m_queue.isAcknowledgedBy(line)) {
        m_queue.acknowledge(line, banner);
    } else if (isStartupBanner(line)) {
        // The machine restarted with commands outstanding: it forgot them,
        // so they will never be answered.
        takeHardwareReset();
        emit replyForConsole(line);
    }
    if (m_closeAfterReset && banner && m_serialPort.isOpen()) {
        m_serialPort.flush();
        QThread::msleep(100);
        m_serialPort.close();
        emit linkStateChanged();
        m_closeAfterReset = false;
    }
}

void MachineConnection::takeHardwareReset()
{
    // The machine reset itself (power, button or module): every job and list
    // state goes.
    qCDebug(lcFenlow) << "hardware reset";
    const int jobLine = m_queue.jobLine();
    m_queue.dropEverything();
    m_abortFollowUp.cancel();
    m_queue.setAbortPending(false);
    m_laserFollow.reset();
    emit hardwareReset();
    if (jobLine > 0)
        emit jobStopped(JobStop::MachineRestarted, jobLine, programLines().size(), QString());
}

void MachineConnection::followIdentification(const QString &line)
{
    if (const std::optional<FirmwareBanner> banner = FirmwareBanner::identify(line)) {
        identifyMachine(*banner);
        return;
    }
    // Homing follows the identification's own queries, once: a "$131" that
    // answers anything else (the settings dialog's "$$") homes nothing.
    if (isFirmwareBanner(line) || !m_identificationQueried || !m_settingsRead)
        return;
    // The "$131" reply, the last of the queries, has come.
    if (m_host->connectionOptions().autoHome) {
        qCDebug(lcFenlow) << "machineHomeToHome";
        emit homingDue();
    }
    m_settingsRead = false;
    m_identificationQueried = false;
    m_identifyPending = false;
}

void MachineConnection::identifyMachine(const FirmwareBanner &banner)
{
    applyBanner(banner);
    // Only a model the banner names gets that model's motion settings.
    m_modelIdentified = banner.machineType != MachineType::Default;
    m_settingsRead = false;
    m_identificationQueried = true;
    m_queue.startCmdCommands(GrblReplies::identificationQueries());
    emit identificationStarted();
}

// What a banner says of the machine, the same over both links.
void MachineConnection::applyBanner(const FirmwareBanner &banner)
{
    if (banner.axisGroupFound)
        m_hasZAxis = banner.hasZAxis;
    emit bannerIdentified(banner);
}

// ---------------------------------------------------------------------------
// Replies over Wi-Fi: the lines of every HTTP reply and of the status poller.
// They carry the same reports, settings and banners as the serial link, and
// the progress of a job that runs from the SD card, whose end is found here.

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

void MachineConnection::followSdJobState(int state)
{
    if (state == m_queue.machineState())
        return;
    if (state == StateRun && m_sdEngraveStarted) {
        emit sdJobStarted();
        m_sdJobRunning = true;
    } else if (state == StateIdle && !m_sdProgressSeen) {
        m_queue.setCommandListMode(false);
        m_sdJobRunning = false;
        emit sdJobIdle();
    }
    changeState(state);
    emit linkStateChanged();
}

// The reports of a card job carry "SD:" with the percentage and a comma; the
// first report without it after some progress ends the job.
void MachineConnection::followSdProgress(const QString &line)
{
    const int field = line.indexOf(QLatin1String("SD:"));
    if (field >= 0) {
        const int start = field + 3;
        const int comma = line.indexOf(QLatin1Char(','), start);
        const double percent = line.mid(start, comma < 0 ? -1 : comma - start).toDouble();
        if (percent < 100) {
            emit sdJobProgress(int(percent));
            m_sdProgressSeen = true;
            m_sdProgressEnded = false;
        }
        emit sdJobTimeDue();
    } else if (m_sdProgressSeen) {
        m_sdProgressEnded = true;
        emit linkStateChanged();
    }
    if (m_sdProgressEnded && m_sdJobRunning) {
        // The flags go before any request or box, so a report that arrives
        // meanwhile cannot end the job a second time.
        clearSdJobFlags();
        emit sdJobDone();
    }
}

// A card job starts, ends, is interrupted or aborted: nothing of an earlier
// one may end a later job or turn a jog into one.
void MachineConnection::clearSdJobFlags()
{
    m_sdEngraveStarted = false;
    m_sdJobRunning = false;
    m_sdProgressSeen = false;
    m_sdProgressEnded = false;
}

void MachineConnection::setSdEngraveStarted(bool started)
{
    clearSdJobFlags();
    m_sdEngraveStarted = started;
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
