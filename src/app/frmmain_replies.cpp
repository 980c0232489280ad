// The replies of the machine over the serial link: status reports, setting
// replies, the module's address, the acknowledgements of the command queue,
// the firmware banner that identifies the machine, and the queries and
// automatic homing that follow an identification.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "curlthread.h"
#include "dialogconnectcomlist.h"
#include "frmmachinesettings.h"
#include "frmsettings.h"
#include "globalerrortips.h"
#include "grblprotocol.h"
#include "grblsettingsmirror.h"
#include "layergraphicsscene.h"
#include "layermainwindow.h"
#include "myprogress.h"
#include "mygraphicsscene.h"
#include "ncgraphicsitem.h"
#include "networksetting.h"
#include "parametersettings.h"

#include <QDebug>
#include <QGraphicsEllipseItem>
#include <QLabel>
#include <QMessageBox>
#include <QThread>
#include <QTime>

using namespace GrblProtocol;

namespace {

enum WorkAreaLabel { WorkPositionLabel, MachinePositionLabel, StateLabel, SpeedLabel, PowerLabel };

QString number6(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void frmMain::serialPortReturnedMessagesHandle(const QString &line)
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

void frmMain::takeStatusReport(const QString &line)
{
    const StatusReportLine report = StatusReportLine::parse(line, m_hasZAxis);
    const int state = report.state;
    followAlarm(state);
    followAbort(state);
    showPositions(report);
    if (m_machineType == MachineType::Skink)
        m_layerWindow->setLiveWorkPosY(m_workY);
    refreshCoordinates(state);
    showMachineState(state);
    updateStateControls(state);
    moveHeadMarkers();
    showFeedAndFollowLaser(report, state);
    copyDataToOtherGraphicsView();
    if (m_jobTimeShown)
        showJobTime(m_jobTime.elapsed());
    m_commandQueue.onStatusReport(state);
}

void frmMain::showJobTime(qint64 elapsedMs)
{
    const QTime time = QTime(0, 0).addMSecs(int(elapsedMs));
    ui->graphicsView->setJobTime(time);
    m_jobProgress->setLeftText(tr("Time:%1s").arg(time.toString(QStringLiteral("hh:mm:ss"))));
}

void frmMain::showPositions(const StatusReportLine &report)
{
    if (report.machinePosition) {
        m_machinePosition = *report.machinePosition;
        ui->txtMPosX->setValue(m_machinePosition.x);
        ui->txtMPosY->setValue(m_machinePosition.y);
        ui->txtMPosZ->setValue(m_machinePosition.z);
        m_workAreaLabels.at(MachinePositionLabel)
            ->setText(tr("机器坐标(X Y Z) : %1 %2 %3")
                          .arg(number6(m_machinePosition.x), number6(m_machinePosition.y),
                               number6(m_machinePosition.z)));
    }
    if (report.workOffset) {
        m_workOffset[0] = float(report.workOffset->x);
        m_workOffset[1] = float(report.workOffset->y);
        m_workOffset[2] = float(report.workOffset->z);
    }
    m_workX = m_machinePosition.x - double(m_workOffset[0]);
    m_workY = m_machinePosition.y - double(m_workOffset[1]);
    const double workZ = m_machinePosition.z - double(m_workOffset[2]);
    ui->txtWPosX->setValue(m_workX);
    ui->txtWPosY->setValue(m_workY);
    ui->txtWPosZ->setValue(workZ);
    m_workAreaLabels.at(WorkPositionLabel)
        ->setText(tr("工作坐标(X Y Z) : %1 %2 %3").arg(number6(m_workX), number6(m_workY), number6(workZ)));
}

void frmMain::followAlarm(int state)
{
    // One unlock per entry into Alarm: the reports that follow while the
    // machine stays there change nothing. An abort under way resets and
    // unlocks the machine itself.
    if (state != StateAlarm || m_commandQueue.machineState() == StateAlarm || m_abortFollowUp.isActive())
        return;
    const QList<SentCommand> &sent = m_commandQueue.sentCommands();
    if (!sent.isEmpty() && sent.last().command != resetMarker()) {
        qCDebug(lcFenlow) << "重置 on_cmdReset_clicked";
        grblReset();
    } else {
        qCDebug(lcFenlow) << "解锁 on_cmdUnlock_clicked";
    }
    on_cmdUnlock_clicked();
}

void frmMain::followAbort(int state)
{
    const bool nothingOutstanding = m_commandQueue.sentCommands().isEmpty() && !m_commandQueue.sending()
                                    && m_commandQueue.cmdCommands()->isEmpty();
    switch (m_abortFollowUp.onStatusReport(state, nothingOutstanding)) {
    case AbortFollowUp::Step::Reset:
        qCDebug(lcFenlow) << "RUN|HOLD0|HOLD1|QUEUE";
        grblReset();
        break;
    case AbortFollowUp::Step::EndInCheckMode:
        grblReset();
        m_commandQueue.setAbortPending(false);
        GlobalErrorTips::instance()->showTips(
            tr("The machine is in check mode: the job was ended and the head was not moved back."));
        break;
    case AbortFollowUp::Step::SendHome:
        m_commandQueue.setAbortPending(false);
        if (m_abortFollowUp.sendsHome())
            sendCommandByLink(returnMove(10, QStringLiteral("Z0F4000")));
        break;
    case AbortFollowUp::Step::Unlock:
    case AbortFollowUp::Step::None:
        break;
    }
}

void frmMain::refreshCoordinates(int state)
{
    const bool homed = (state == StateIdle || state == StateRun) && m_commandQueue.machineState() == StateHome;
    const bool atWorkZero = qAbs(m_workX) < 0.01 && qAbs(m_workY) < 0.01
                            && (m_machinePosition.x != m_lastRefreshX || m_machinePosition.y != m_lastRefreshY);
    if (!homed && !atWorkZero)
        return;
    qCDebug(lcFenlow) << "有线:刷新坐标系";
    m_layerWindow->setMachinePosX(m_machinePosition.x);
    m_layerWindow->setMachinePosY(m_machinePosition.y);
    m_layerWindow->setWorkPosX(m_workX);
    m_layerWindow->setWorkPosY(m_workY);
    m_ncItem->setMachinePosX(m_machinePosition.x);
    m_ncItem->setMachinePosY(m_machinePosition.y);
    m_ncItem->setWorkPosX(m_workX);
    m_ncItem->setWorkPosY(m_workY);
    m_layerWindow->changeCanvasW();
    m_lastRefreshX = m_machinePosition.x;
    m_lastRefreshY = m_machinePosition.y;
}

void frmMain::showMachineState(int state)
{
    if (state == m_commandQueue.machineState())
        return;
    ui->txtStatus->setText(statusTexts.at(state));
    ui->txtStatus->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                     .arg(statusBackColors.at(state), statusForeColors.at(state)));
    m_stateLabel->setText(tr("机器状态 : ") + statusTexts.at(state));
    m_commandQueue.setMachineState(state);
}

void frmMain::moveHeadMarkers()
{
    const QPointF head(m_workX, -m_workY);
    m_headMarker->setPos(head);
    QGraphicsEllipseItem *laser = m_layerWindow->getLaserMarker();
    const QRectF before = laser->sceneBoundingRect().adjusted(-1, -1, 1, 1);
    laser->setPos(head);
    m_layerWindow->getScene()->update(before);
    m_layerWindow->getScene()->setLaserPos(head);
}

void frmMain::showFeedAndFollowLaser(const StatusReportLine &report, int state)
{
    if (report.hasFeedAndPower) {
        m_workAreaLabels.at(SpeedLabel)->setText(tr("速度(毫米/分钟) : %1").arg(report.feedText));
        m_workAreaLabels.at(PowerLabel)->setText(tr("功率 : %1").arg(report.powerText));
    }
    LaserFollow::Report follow;
    follow.idle = state == StateIdle;
    follow.sending = m_commandQueue.sending();
    follow.workMode = m_workMode;
    follow.reportedPower = report.powerText;
    follow.previewPower = GrblSettingsMirror::instance().laserPower(m_parameterSettings->previewLaserPower());
    if (follow.idle && !follow.sending && !report.hasFeedAndPower)
        return;   // nothing reported to follow
    const QStringList lines = m_laserFollow.follow(follow);
    for (const QString &command : lines)
        writeRawLaserLine(command);
    showFollowedBeam(lines, follow.previewPower);
}

void frmMain::writeRawLaserLine(const QString &command)
{
    // GRBL answers these lines with an "ok" of their own, so they are booked
    // (without an echo in the console) to keep every "ok" with its command.
    queueCommand(command, -1, false);
}

void frmMain::takeSettingReply(const QString &line)
{
    if (m_machineSettings->isDialogOpen())
        m_machineSettings->parseReply(line);
    else
        applyMirroredSetting(SettingReply::parse(line));
    m_networkSetting->applyModuleAnswer(line);
}

void frmMain::applyMirroredSetting(const SettingReply &reply)
{
    GrblSettingsMirror &mirror = GrblSettingsMirror::instance();
    switch (mirror.store(reply)) {
    case GrblSettingsMirror::MaxRateX:
        m_layerWindow->setMaxRunSpeed(mirror.maxRateX());
        m_parameterSettings->setMoveSpeedMaximum(mirror.maxRateX());
        m_parameterSettings->setPreviewSpeedMaximum(mirror.maxRateX());
        break;
    case GrblSettingsMirror::TravelX:
        m_scene->setRegionWidth(mirror.travelX());
        showWorkArea();
        m_layerWindow->setCanvasWidth(mirror.travelX());
        break;
    case GrblSettingsMirror::TravelY:
        m_scene->setRegionHeight(mirror.travelY());
        showWorkArea();
        m_layerWindow->setCanvasHeight(mirror.travelY());
        m_settingsRead = true;
        break;
    default:
        break;
    }
}

void frmMain::showWorkArea()
{
    const double width = m_scene->regionWidth();
    const double height = m_scene->regionHeight();
    ui->graphicsView->setSceneRect(QRectF(-width / 2, -height / 2, width, height).adjusted(-20, -20, 20, 20));
    m_parameterSettings->setMoveDistanceMaximum(int(qMax(width, height)));
}

void frmMain::takeIpLine(const QString &line)
{
    m_networkSetting->setIP(line);
    m_connectionDialog->setIpText(line);
    m_curlThread->setIp(line);
}

void frmMain::takeReplyOrBanner(const QString &line)
{
    const bool banner = isFirmwareBanner(line);
    if (m_commandQueue.sentCommands().isEmpty()) {
        if (banner)
            takeHardwareReset();
        appendToConsole(line);
    } else if (m_commandQueue.isAcknowledgedBy(line)) {
        m_commandQueue.acknowledge(line, banner);
    } else if (isStartupBanner(line)) {
        // The machine restarted with commands outstanding: it forgot them,
        // so they will never be answered.
        takeHardwareReset();
        appendToConsole(line);
    }
    if (m_closeAfterReset && banner && m_serialPort.isOpen()) {
        m_serialPort.flush();
        QThread::msleep(100);
        m_serialPort.close();
        refreshControlStates();
        m_closeAfterReset = false;
    }
}

void frmMain::takeHardwareReset()
{
    // The machine reset itself (power, button or module): every job and list
    // state goes, and homing is offered when the GRBL settings dialog closes.
    qCDebug(lcFenlow) << "hardware reset";
    const int jobLine = m_commandQueue.jobLine();
    m_networkSetting->setButtonsEnabled(true);
    m_commandQueue.dropEverything();
    m_abortFollowUp.cancel();
    m_commandQueue.setAbortPending(false);
    m_laserFollow.reset();
    refreshControlStates();
    m_hardwareReset = true;
    if (jobLine > 0)
        reportJobStopped(tr("The machine restarted during the job, at line %1 of %2. The job was stopped.")
                             .arg(jobLine)
                             .arg(programLines().size()));
}

void frmMain::followIdentification(const QString &line)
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
    if (m_settings->autoHome()) {
        qCDebug(lcFenlow) << "machineHomeToHome";
        machineHomeToHome();
    }
    m_settingsRead = false;
    m_identificationQueried = false;
    m_identifyPending = false;
}

void frmMain::identifyMachine(const FirmwareBanner &banner)
{
    applyBanner(banner);
    // Only a model the banner names gets that model's motion settings.
    m_modelIdentified = banner.machineType != MachineType::Default;
    m_settingsRead = false;
    m_identificationQueried = true;
    startCmdCommands(GrblReplies::identificationQueries());
    setLaserPower(0);
    switchWorkMode(m_workMode);
}

// What a banner says of the machine, the same over both links.
void frmMain::applyBanner(const FirmwareBanner &banner)
{
    m_machineType = banner.machineType;
    ui->pushButton_open->setText(MachineTypes::displayName(m_machineType));
    if (MachineTypes::hasClamp(m_machineType))
        setClampButtonsVisible(true);
    changeCameraParameter(m_machineType);
    if (banner.axisGroupFound) {
        m_hasZAxis = banner.hasZAxis;
        m_homeAxisX = banner.homeX;
        m_homeAxisY = banner.homeY;
        if (banner.homeZ)
            m_homeAxisZ = *banner.homeZ;
    }
    setZAxisControlsVisible(m_hasZAxis);
}

void frmMain::closeDialogLambda()
{
    queueCommand(QStringLiteral("$$"), -1, true);
    if (m_hardwareReset) {
        QMessageBox question(QMessageBox::Information, windowTitle(), tr("硬件(网络)已初始化"),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setInformativeText(tr("为了机器准确性,对其进行归位?"));
        question.setDefaultButton(QMessageBox::Yes);
        question.setStyleSheet(QStringLiteral("font: 14pt '微软雅黑';"));
        if (question.exec() == QMessageBox::Yes)
            machineHomeToHome();
    }
    m_hardwareReset = false;
}
