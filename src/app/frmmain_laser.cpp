// The laser controls: the frame preview, the preview power, the laser and
// spindle buttons, clamp and release, the user commands, the Wi-Fi module
// settings and the driver information.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "distortioncalibrationwidget.h"
#include "driverinformation.h"
#include "framepreviewrun.h"
#include "frmsettings.h"
#include "globalerrortips.h"
#include "grblprotocol.h"
#include "grblsettingsmirror.h"
#include "laserpower.h"
#include "layermainwindow.h"
#include "networksetting.h"
#include "parametersettings.h"
#include "spindlegroup.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStyle>

void frmMain::initLaserControls()
{
    m_spindleGroup = new SpindleGroup(ui->cmdSpindle, ui->grpSpindle, ui->slbSpindle, this);
    // The toggled signal comes only with a change, so the starting state has to be shown by hand.
    m_spindleGroup->showState(ui->cmdSpindle->isChecked());
    // Every command that switches the beam, the program's own (the preview
    // beam while idle, the end of a job, a mode switch, a reset) as well as
    // the user's, shows on the laser button and its power title: a burning
    // laser is never unmarked, and a laser switched off never shows lit.
    connect(&m_commandQueue, &CommandQueue::beamChanged, m_spindleGroup, &SpindleGroup::followBeam);
    ui->toolBtn_laser->setParentEnabled(true);
    ui->toolBtn_laser->setForeEnabled(false);
    ui->toolBtn_laser->setStyleSheet(QStringLiteral("background:transparent"));
    ui->cmdUser0->setBackgroundColor(QColor(131, 186, 97));
    for (StyledToolButton *button : {ui->cmdUser1, ui->cmdUser2, ui->cmdUser3})
        button->setBackgroundColor(ui->cmdUser0->backgroundColor());
    // Buttons are found by name, so a new cmdUser4 would be connected without more code. Its
    // colour above and its tool tip in switchLanguage are listed button by button and would need
    // adding.
    const QRegularExpression userButton(QStringLiteral("cmdUser\\d"));
    for (QAbstractButton *button : findChildren<QAbstractButton *>(userButton))
        connect(button, &QAbstractButton::clicked, this, &frmMain::onCmdUserClicked);

    ui->slbSpindle->setTitle(tr("Power:"));
    ui->slbSpindle->setCheckable(false);
    ui->slbSpindle->setChecked(true);
    connect(ui->slbSpindle, &SliderBox::valueChanged, this, &frmMain::onSlbSpindleValueChanged);

    m_framePreview = new FramePreviewRun(
        m_connection, {this, ui->cmdFilePreView, ui->cmdFilePause, ui->tabWidget, m_layerWindow, m_parameterSettings},
        [this] { refreshControlStates(); }, [this](const QString &text) { setTimedStatusText(text); });
}

// ---------------------------------------------------------------------------
// Frame preview

void frmMain::on_cmdFilePreView_clicked()
{
    m_framePreview->click();
}

// ---------------------------------------------------------------------------
// Laser power

void frmMain::setLaserPower(int percent)
{
    // Zero does not mean off: it stands for the preview power from the parameter settings. With a
    // preview power of 10, a call with 0 gives 10 and a call with 50 gives 50. Switching the beam
    // off takes M5.
    const int power = percent == 0 ? m_parameterSettings->previewLaserPower() : percent;
    const float s = GrblSettingsMirror::instance().laserPower(power);
    if (m_wifiConnected)
        m_commandQueue.sendCommandByLink(LaserPower::wifiCommand(s));   // the laser button follows it
    else
        writeRawLaserLine(LaserPower::serialLine(s, m_workMode));
}

int frmMain::getPreviewSpeed() const
{
    return m_parameterSettings->previewSpeed();
}

void frmMain::horizontalSlider_laser_valueChanged(double value)
{
    DistortionCalibrationWidget *calibration = m_layerWindow->getDistortionCalibrationWidget();
    switch (m_parameterSettings->activeRow()) {
    case parameterSettings::PreviewLaserPowerRow:
        // The new power is read back from the parameter settings through the zero, so those must
        // already hold the slider's value; the argument itself only reaches the calibration
        // window, cut to a whole number (12.7 becomes 12).
        setLaserPower(0);
        calibration->setPreviewLaserPower(int(value));
        break;
    case parameterSettings::PreviewSpeedRow:
        calibration->setPreviewSpeed(int(value));
        break;
    default:
        break;
    }
}

void frmMain::on_toolBtn_laser_toggled(bool checked)
{
    // While the pause button is down, GRBL's spindle stop override is used: a realtime byte that
    // works in a hold, where a queued M3 or M5 would have to wait. It is a toggle, so the checked
    // state plays no part.
    if (ui->cmdFilePause->isChecked()) {
        writeSerial(QByteArray(1, GrblProtocol::kSpindleStopToggle));
        return;
    }
    if (checked) {
        const float s = GrblSettingsMirror::instance().laserPower(m_parameterSettings->previewLaserPower());
        // M3 holds the beam at constant power, so it also burns at a standstill, provided S is
        // above zero. The -1 is the index that the jog code names kInterfaceIndex.
        queueCommand(QStringLiteral("M3 S") + LaserPower::sText(s), -1, true);
        ui->toolBtn_laser->setIcon(QIcon(QStringLiteral(":/images/laser_open.png")));
    } else {
        queueCommand(QStringLiteral("M5"), -1, true);
        ui->toolBtn_laser->setIcon(QIcon(QStringLiteral(":/images/laser_close.png")));
    }
}

void frmMain::on_cmdSpindle_clicked(bool checked)
{
    // Done ahead of the pause test, so a click during a pause clears it as well.
    m_spindleGroup->forgetFollowedBeam();
    if (ui->cmdFilePause->isChecked()) {
        writeSerial(QByteArray(1, GrblProtocol::kSpindleStopToggle));
        return;
    }
    // Unlike the laser button's M3, M4 in GRBL's laser mode scales the power with speed and leaves
    // the beam dark while the machine stands still.
    const QString command = checked ? QStringLiteral("M4 S%1").arg(ui->slbSpindle->value()) : QStringLiteral("M5");
    queueCommand(command, -1, m_settings->showUICommands());
}

// Runs for changes made by code as well as by the user, so it only updates the display. Commands
// stay in the clicked slot; sent from here, they would also go out when the button merely follows
// the beam.
void frmMain::on_cmdSpindle_toggled(bool checked)
{
    // A changed dynamic property does not make style sheet rules apply anew, so the group's style
    // is taken off and asked for again.
    ui->grpSpindle->setProperty("overrided", checked);
    style()->unpolish(ui->grpSpindle);
    ui->grpSpindle->ensurePolished();
    m_spindleGroup->retitle();
    m_spindleGroup->showState(checked);
}

void frmMain::onSlbSpindleValueChanged()
{
    if (ui->cmdSpindle->isChecked())
        m_spindleGroup->retitle();
}

// ---------------------------------------------------------------------------
// Clamp, user commands, Wi-Fi module, driver

void frmMain::on_toolBtnClamp_clicked()
{
    // Clamp and release are single characters, ">" here and "<" below, sent as ordinary command
    // lists.
    startCmdCommands({QStringLiteral(">")});
}

void frmMain::on_toolBtnRelease_clicked()
{
    startCmdCommands({QStringLiteral("<")});
}

void frmMain::onCmdUserClicked(bool)
{
    const QString name = sender() ? sender()->objectName() : QString();
    // The last character of the name picks the commands: "cmdUser2" gives 2. Only one digit is
    // read, so numbers above 9 would clash with lower ones. Without a sender the name is empty and
    // the index becomes 0.
    const int index = name.right(1).toInt();
    // One button can hold several commands: "M5; G0X0" is queued as "M5" and then "G0X0". Empty
    // parts are not skipped, so a trailing semicolon passes on an empty command.
    for (const QString &command : m_settings->userCommands(index).split(QLatin1Char(';')))
        queueCommand(command.trimmed(), -1, m_settings->showUICommands());
}

void frmMain::on_actionSet_triggered()
{
    // Either link will do. With neither, the slot leaves before anything is queued or the window
    // is shown.
    if (!m_serialPort.isOpen() && !m_wifiConnected) {
        GlobalErrorTips::instance(this)->showTips(tr("请连接机器使用"));
        return;
    }
    queueCommand(QStringLiteral("$ESP115"), -1, true);
    queueCommand(QStringLiteral("$ESP110"), -1, true);
    m_networkSetting->scanWifiNetworks();
    m_networkSetting->show();
}

// No installer is carried: the adapter's driver is part of the system.
void frmMain::on_actionDrive_instatllation_triggered()
{
    DriverInstaller::showInformation(this);
}
