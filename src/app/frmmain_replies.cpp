// What the connection's news make the window do: what the banner says of
// the machine, and what follows once the machine is identified, in Alarm, or
// restarted. The connection reads the replies; the status display shows the
// reports, the machine limits view the mirrored GRBL settings.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "buffergauge.h"
#include "globalerrortips.h"
#include "networksetting.h"
#include "parametersettings.h"
#include "sdcarddrawer.h"
#include "statusbarview.h"

#include <QMessageBox>

// What the window does on what the connection tells; what the link, the
// status reports, the jobs and the console show follows the connection by
// itself (linkindicator.h, statusdisplay.h, jobdisplay.h, connectionhost.h).
void frmMain::connectConnectionSignals()
{
    connect(&m_connection, &MachineConnection::linkStateChanged, this, &frmMain::refreshControlStates);
    connect(&m_connection, &MachineConnection::linkLost, this, [this](const QString &, bool wasOpen) {
        if (wasOpen)
            refreshControlStates();
    });
    connect(&m_connection, &MachineConnection::wifiOpened, this, [this] { m_sdCardDrawer->setShown(true); });
    connect(&m_connection, &MachineConnection::httpFailed, this,
            [this](const QString &error) { setTimedStatusText(tr("错误信息:%1").arg(error)); });
    connect(&m_connection, &MachineConnection::bannerIdentified, this, &frmMain::applyBanner);
    connect(&m_connection, &MachineConnection::settingReply, m_networkSetting, &NetworkSetting::applyModuleAnswer);
    connect(&m_connection, &MachineConnection::moduleAddress, m_networkSetting,
            [this](const QString &address) { m_networkSetting->setIP(address); });
    // The machine reset itself (power, button or module): homing is offered
    // when the GRBL settings dialog closes.
    connect(&m_connection, &MachineConnection::hardwareReset, this, [this] {
        m_networkSetting->setButtonsEnabled(true);
        refreshControlStates();
        m_hardwareReset = true;
    });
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
    // The laser as the laser button leaves it, after every banner over Wi-Fi.
    connect(&m_connection, &MachineConnection::wifiBannerTaken, this, [this] {
        const int power = m_parameterSettings->previewLaserPower();
        queueCommand(ui->pushButton_laserOpen->isChecked() ? QStringLiteral("M3S%1").arg(power * 10)
                                                           : QStringLiteral("M5"),
                     -1, true);
    });

    connect(&m_commandQueue, &CommandQueue::bufferChanged, m_statusBar->bufferGauge(), &BufferGauge::showBooked);
    connect(&m_commandQueue, &CommandQueue::commandListFinished, this, [this] {
        ui->cmdFilePreView->setText(tr("开始预览"));
        refreshControlStates();
    });
    connect(&m_commandQueue, &CommandQueue::commandRefused, this,
            [](const QString &message) { GlobalErrorTips::instance()->showTips(message); });
    connect(&m_commandQueue, &CommandQueue::waitForIdleAbandoned, this, [this] {
        GlobalErrorTips::instance()->showTips(tr("机器没有进入空闲状态,其余命令已取消"));
        refreshControlStates();
    });
}

void frmMain::serialPortReturnedMessagesHandle(const QString &line)
{
    m_connection.serialPortReturnedMessagesHandle(line);
}

void frmMain::writeRawLaserLine(const QString &command)
{
    // GRBL answers these lines with an "ok" of their own, so they are booked
    // (without an echo in the console) to keep every "ok" with its command.
    queueCommand(command, -1, false);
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
