// Replies over serial, and what both links share of them: reports, settings, acknowledgements, banners.
#include "machineconnection.h"

#include "curlthread.h"
#include "fenlowlog.h"
#include "grblprotocol.h"
#include "grblsettingsmirror.h"

#include <QDebug>
#include <QThread>

using namespace GrblProtocol;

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
