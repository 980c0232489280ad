// What the machine's replies show in the window: positions, state, feed and
// power, the mirrored GRBL settings, the module's address, what the banner
// says of the machine, and what the window does once the machine is
// identified, in Alarm, or restarted. The connection reads the replies.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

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
#include <QTime>

using namespace GrblProtocol;

namespace {

enum WorkAreaLabel { WorkPositionLabel, MachinePositionLabel, StateLabel, SpeedLabel, PowerLabel };

QString number6(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void frmMain::connectReplySignals()
{
    connect(&m_connection, &MachineConnection::statusReport, this, &frmMain::showStatusReport);
    connect(&m_connection, &MachineConnection::stateChanged, this, &frmMain::showMachineState);
    connect(&m_connection, &MachineConnection::bannerIdentified, this, &frmMain::applyBanner);
    connect(&m_connection, &MachineConnection::settingReply, m_networkSetting, &NetworkSetting::applyModuleAnswer);
    connect(&m_connection, &MachineConnection::mirroredSettingChanged, this, &frmMain::showMirroredSetting);
    connect(&m_connection, &MachineConnection::moduleAddress, this, &frmMain::takeModuleAddress);
    connect(&m_connection, &MachineConnection::replyForConsole, this, &frmMain::appendToConsole);
    connect(&m_connection, &MachineConnection::hardwareReset, this, &frmMain::takeHardwareReset);
    connect(&m_connection, &MachineConnection::alarmEntered, this, &frmMain::on_cmdUnlock_clicked);
    connect(&m_connection, &MachineConnection::checkModeAbortEnded, this, [] {
        GlobalErrorTips::instance()->showTips(
            tr("The machine is in check mode: the job was ended and the head was not moved back."));
    });
    connect(&m_connection, &MachineConnection::identificationStarted, this, [this] {
        setLaserPower(0);
        switchWorkMode(m_workMode);
    });
    connect(&m_connection, &MachineConnection::homingDue, this, &frmMain::machineHomeToHome);
    connect(&m_connection, &MachineConnection::beamFollowed, this, &frmMain::showFollowedBeam);
}

void frmMain::serialPortReturnedMessagesHandle(const QString &line)
{
    m_connection.serialPortReturnedMessagesHandle(line);
}

void frmMain::showStatusReport(const StatusReportLine &report, int previousState, bool overWifi)
{
    const int state = report.state;
    showPositions(report);
    if (overWifi)
        showWifiMachinePosition(report);
    else if (m_machineType == MachineType::Skink)
        m_layerWindow->setLiveWorkPosY(m_connection.workY());
    refreshCoordinates(state, previousState);
    updateStateControls(state);
    moveHeadMarkers();
    showFeedAndPower(report);
    copyDataToOtherGraphicsView();
    if (!overWifi && m_jobTimeShown)
        showJobTime(m_jobTime.elapsed());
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
        ui->txtMPosX->setValue(m_machinePosition.x);
        ui->txtMPosY->setValue(m_machinePosition.y);
        ui->txtMPosZ->setValue(m_machinePosition.z);
        m_workAreaLabels.at(MachinePositionLabel)
            ->setText(tr("机器坐标(X Y Z) : %1 %2 %3")
                          .arg(number6(m_machinePosition.x), number6(m_machinePosition.y),
                               number6(m_machinePosition.z)));
    }
    const double workX = m_connection.workX();
    const double workY = m_connection.workY();
    const double workZ = m_connection.workZ();
    ui->txtWPosX->setValue(workX);
    ui->txtWPosY->setValue(workY);
    ui->txtWPosZ->setValue(workZ);
    m_workAreaLabels.at(WorkPositionLabel)
        ->setText(tr("工作坐标(X Y Z) : %1 %2 %3").arg(number6(workX), number6(workY), number6(workZ)));
}

void frmMain::refreshCoordinates(int state, int previousState)
{
    const double workX = m_connection.workX();
    const double workY = m_connection.workY();
    const bool homed = (state == StateIdle || state == StateRun) && previousState == StateHome;
    const bool atWorkZero = qAbs(workX) < 0.01 && qAbs(workY) < 0.01
                            && (m_machinePosition.x != m_lastRefreshX || m_machinePosition.y != m_lastRefreshY);
    if (!homed && !atWorkZero)
        return;
    qCDebug(lcFenlow) << "有线:刷新坐标系";
    m_layerWindow->setMachinePosX(m_machinePosition.x);
    m_layerWindow->setMachinePosY(m_machinePosition.y);
    m_layerWindow->setWorkPosX(workX);
    m_layerWindow->setWorkPosY(workY);
    m_ncItem->setMachinePosX(m_machinePosition.x);
    m_ncItem->setMachinePosY(m_machinePosition.y);
    m_ncItem->setWorkPosX(workX);
    m_ncItem->setWorkPosY(workY);
    m_layerWindow->changeCanvasW();
    m_lastRefreshX = m_machinePosition.x;
    m_lastRefreshY = m_machinePosition.y;
}

void frmMain::showMachineState(int state)
{
    ui->txtStatus->setText(statusTexts.at(state));
    ui->txtStatus->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                     .arg(statusBackColors.at(state), statusForeColors.at(state)));
    m_stateLabel->setText(tr("机器状态 : ") + statusTexts.at(state));
}

void frmMain::moveHeadMarkers()
{
    const QPointF head(m_connection.workX(), -m_connection.workY());
    m_headMarker->setPos(head);
    QGraphicsEllipseItem *laser = m_layerWindow->getLaserMarker();
    const QRectF before = laser->sceneBoundingRect().adjusted(-1, -1, 1, 1);
    laser->setPos(head);
    m_layerWindow->getScene()->update(before);
    m_layerWindow->getScene()->setLaserPos(head);
}

void frmMain::showFeedAndPower(const StatusReportLine &report)
{
    if (!report.hasFeedAndPower)
        return;
    m_workAreaLabels.at(SpeedLabel)->setText(tr("速度(毫米/分钟) : %1").arg(report.feedText));
    m_workAreaLabels.at(PowerLabel)->setText(tr("功率 : %1").arg(report.powerText));
}

void frmMain::writeRawLaserLine(const QString &command)
{
    // GRBL answers these lines with an "ok" of their own, so they are booked
    // (without an echo in the console) to keep every "ok" with its command.
    queueCommand(command, -1, false);
}

bool frmMain::takeSettingInDialog(const QString &line)
{
    if (!m_machineSettings->isDialogOpen())
        return false;
    m_machineSettings->parseReply(line);
    return true;
}

void frmMain::showMirroredSetting(int key)
{
    const GrblSettingsMirror &mirror = GrblSettingsMirror::instance();
    switch (key) {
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

void frmMain::takeModuleAddress(const QString &line, bool overWifi)
{
    m_networkSetting->setIP(line);
    if (overWifi)
        ui->label_IP->setText(line);
    else
        m_connectionDialog->setIpText(line);
}

// The machine reset itself (power, button or module): homing is offered
// when the GRBL settings dialog closes.
void frmMain::takeHardwareReset()
{
    m_networkSetting->setButtonsEnabled(true);
    refreshControlStates();
    m_hardwareReset = true;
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
