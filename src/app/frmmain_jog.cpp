// Manual motion: the jog pad, homing, the return point, work zero, the safe
// position, Z focus, unlock, reset, stop and the film hand-back.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "frmsettings.h"
#include "globalerrortips.h"
#include "grblprotocol.h"
#include "grblsettingsmirror.h"
#include "jogcommand.h"
#include "jogpad.h"
#include "layergraphicsview.h"
#include "layermainwindow.h"
#include "parametersettings.h"

#include <QDebug>
#include <QMessageBox>

namespace {

// Directions have -1, 0 or 1 on each axis. A button must hand the same constant to its press and
// its release, or the pad is told of the end of a direction that was not the one begun.
const QVector3D kXMinusYMinus(-1, -1, 0);
const QVector3D kXMinusYPlus(-1, 1, 0);
const QVector3D kXPlusYMinus(1, -1, 0);
const QVector3D kXPlusYPlus(1, 1, 0);
const QVector3D kXMinus(-1, 0, 0);
const QVector3D kXPlus(1, 0, 0);
const QVector3D kYMinus(0, -1, 0);
const QVector3D kYPlus(0, 1, 0);
const QVector3D kZMinus(0, 0, -1);
const QVector3D kZPlus(0, 0, 1);

// Table indexes of the commands in the sent queue: interface commands, the
// work-offset report and jogs.
constexpr int kInterfaceIndex = -1;
constexpr int kOffsetReportIndex = -2;
constexpr int kJogIndex = -3;

// The machine as GRBL describes it.
HomingPlan::GrblLimits grblLimits()
{
    // Read afresh at each call, so settings that changed in the mirror count from the next jog or
    // homing. The values are matched by position: direction mask, pull-off, travel X, travel Y.
    const GrblSettingsMirror &grbl = GrblSettingsMirror::instance();
    return {grbl.homingDirectionMask(), grbl.homingPullOff(), grbl.travelX(), grbl.travelY()};
}

} // namespace

// ---------------------------------------------------------------------------
// Jog pad

void frmMain::on_cmdXMinusYMinus_pressed() { m_jogPad->press(kXMinusYMinus); }
void frmMain::on_cmdXMinusYMinus_released() { m_jogPad->release(kXMinusYMinus); }
void frmMain::on_cmdXMinusYPlus_pressed() { m_jogPad->press(kXMinusYPlus); }
void frmMain::on_cmdXMinusYPlus_released() { m_jogPad->release(kXMinusYPlus); }
void frmMain::on_cmdXPlusYMinus_pressed() { m_jogPad->press(kXPlusYMinus); }
void frmMain::on_cmdXPlusYMinus_released() { m_jogPad->release(kXPlusYMinus); }
void frmMain::on_cmdXPlusYPlus_pressed() { m_jogPad->press(kXPlusYPlus); }
void frmMain::on_cmdXPlusYPlus_released() { m_jogPad->release(kXPlusYPlus); }
// The four straight XY buttons start through pressStraight, while the diagonals and Z use the
// plain press. On release, the straight and Z buttons also hand over their widget, which the
// diagonals do not.
void frmMain::on_cmdXMinus_pressed() { m_jogPad->pressStraight(kXMinus); }
void frmMain::on_cmdXMinus_released() { m_jogPad->releaseAndRest(ui->cmdXMinus, kXMinus); }
void frmMain::on_cmdXPlus_pressed() { m_jogPad->pressStraight(kXPlus); }
void frmMain::on_cmdXPlus_released() { m_jogPad->releaseAndRest(ui->cmdXPlus, kXPlus); }
void frmMain::on_cmdYMinus_pressed() { m_jogPad->pressStraight(kYMinus); }
void frmMain::on_cmdYMinus_released() { m_jogPad->releaseAndRest(ui->cmdYMinus, kYMinus); }
void frmMain::on_cmdYPlus_pressed() { m_jogPad->pressStraight(kYPlus); }
void frmMain::on_cmdYPlus_released() { m_jogPad->releaseAndRest(ui->cmdYPlus, kYPlus); }
void frmMain::on_cmdZMinus_pressed() { m_jogPad->press(kZMinus); }
void frmMain::on_cmdZMinus_released() { m_jogPad->releaseAndRest(ui->cmdZMinus, kZMinus); }
void frmMain::on_cmdZPlus_pressed() { m_jogPad->press(kZPlus); }
void frmMain::on_cmdZPlus_released() { m_jogPad->releaseAndRest(ui->cmdZPlus, kZPlus); }

// Gathers the window's state into a plain input, lets JogCommand decide, and then carries out the
// one action that comes back. The decision itself touches no widget and sends nothing, so a new
// rule belongs there and a new way of sending belongs in the switch.
void frmMain::jogStep()
{
    const HomingPlan::GrblLimits limits = grblLimits();
    JogCommand::Input input;
    input.direction = m_jogPad->jogDirection();
    input.step = m_parameterSettings->moveDistance();
    input.moveSpeed = m_parameterSettings->moveSpeed();
    input.posX = m_machinePosition.x;
    input.posY = m_machinePosition.y;
    input.maxTravelX = limits.maxTravelX;
    input.maxTravelY = limits.maxTravelY;
    // Only this machine type counts as having a centred area; the position and travel limits above
    // are passed on unchanged for every type.
    input.centredArea = m_machineType == MachineType::YQB;
    input.wifi = m_wifiConnected;
    input.hasZAxis = m_hasZAxis;
    input.workMode = m_workMode;

    const JogCommand::Action action = JogCommand::jogStep(input);
    switch (action.kind) {
    case JogCommand::Action::Nothing:
        break;
    case JogCommand::Action::CancelJog:
        cancelJog();
        break;
    case JogCommand::Action::OutOfArea:
        GlobalErrorTips::instance(this)->showTips(tr("已超出画布区域"));
        break;
    case JogCommand::Action::Send:
        // Over Wi-Fi the text goes straight to the connection, past queueCommand, so it carries no
        // jog index and does not depend on the setting for showing commands.
        if (m_wifiConnected) {
            m_connection.sendWifiCommand(action.command);
            break;
        }
        // Only a jog with a step of zero is logged; it is queued just like one with a real step.
        if (input.step == 0)
            qCDebug(lcFenlow).noquote() << "cmd=" + action.command;
        queueCommand(action.command, kJogIndex, m_settings->showUICommands());
        break;
    }
}

// Drops a jog still waiting for room and cancels the one the machine runs.
void frmMain::cancelJog()
{
    // The waiting commands go first: a jog left among them could be sent after the cancel and set
    // the machine moving again. The cancel is a GRBL realtime byte, which acts at once and is not
    // read as a line. All pending commands are dropped, not only jogs.
    m_commandQueue.dropPendingCommands();
    m_commandQueue.sendRealtime(QByteArray(1, GrblProtocol::kJogCancel));
}

// ---------------------------------------------------------------------------
// Homing

void frmMain::machineHomeToHome()
{
    if (m_wifiConnected)
        return;
    // One plan gives both the origin button and the commands, so the origin chosen on the canvas
    // and the homing that is sent come from the same decision. Clicking the button first sets the
    // canvas before the machine is told to move.
    const HomingPlan::AutomaticHoming homing =
        HomingPlan::automaticHoming(m_machineType, m_settings->onlyHomeXY(), grblLimits());
    m_layerWindow->getView()->clickCoordinateButton(homing.originButton);
    startCmdCommands(homing.commands);
}

void frmMain::on_cmdHome_clicked()
{
    // The homing mark is set before the commands are started, so it already holds when the first
    // of them is handled.
    m_commandQueue.setHoming(true);
    machineHomeToHome();
}

void frmMain::on_btn_home_clicked()
{
    // In any state other than idle this button resets instead of homing. During a run, for
    // example, the first click only resets; homing takes another click once the machine reports
    // idle.
    if (m_commandQueue.machineState() != GrblProtocol::StateIdle) {
        grblReset();
    } else {
        const HomingPlan::PadHome home = HomingPlan::padHome(m_machineType, m_workMode);
        if (home.useAutomaticHoming) {
            m_commandQueue.setHoming(true);
            machineHomeToHome();
        } else {
            // This list is the pad's own way home and, unlike the branch above, it starts without
            // the homing mark.
            startCmdCommands(home.commands);
        }
    }
    ui->btn_home->setFocus();
}

void frmMain::on_cmdTouch_clicked()
{
    QMessageBox question(QMessageBox::Warning, windowTitle(), tr("Determine the initialization return point?"),
                         QMessageBox::Yes | QMessageBox::Cancel, this);
    // Enter confirms, while Escape or closing the box counts as Cancel and sends nothing.
    question.setDefaultButton(QMessageBox::Yes);
    question.setStyleSheet(QStringLiteral("font: 14pt '微软雅黑';"));
    if (question.exec() == QMessageBox::Yes)
        homeForReturnPoint();
}

void frmMain::homeForReturnPoint()
{
    // Four flags of the same type matched by position: first whether there is a Z axis, then which
    // of X, Y and Z to home.
    const HomingPlan::HomingAxes axes{m_hasZAxis, m_homeAxisX, m_homeAxisY, m_homeAxisZ};
    startCmdCommands(HomingPlan::returnPointList(axes, grblLimits()));
}

// ---------------------------------------------------------------------------
// Work zero, safe position, Z focus

void frmMain::on_cmdZeroXY_clicked()
{
    // The order matters: G92 makes the present XY position zero, $# then reports offsets that
    // already include it, and G28.1 stores the position as the point G28 returns to. The report
    // has an index of its own in the sent queue. Only the last command is shown whatever the
    // user's setting.
    queueCommand(QStringLiteral("G92X0Y0"), kInterfaceIndex, m_settings->showUICommands());
    queueCommand(QStringLiteral("$#"), kOffsetReportIndex, m_settings->showUICommands());
    queueCommand(QStringLiteral("G28.1"), kInterfaceIndex, true);
}

void frmMain::on_cmdZeroZ_clicked()
{
    // The same three steps for Z alone, except that G28.1 names no axis and stores the whole
    // current position, X and Y included.
    queueCommand(QStringLiteral("G92Z0"), kInterfaceIndex, m_settings->showUICommands());
    queueCommand(QStringLiteral("$#"), kOffsetReportIndex, m_settings->showUICommands());
    queueCommand(QStringLiteral("G28.1"), kInterfaceIndex, true);
}

void frmMain::on_cmdSafePosition_clicked()
{
    for (const QString &command : HomingPlan::safePosition(m_hasZAxis))
        queueCommand(command, kInterfaceIndex, m_settings->showUICommands());
}

void frmMain::on_cmdZFocus_clicked()
{
    if (m_wifiConnected)
        m_connection.sendWifiCommand(HomingPlan::zFocusWifiText());
    else
        startCmdCommands(HomingPlan::zFocusList());
}

void frmMain::handleMembraneRecturn()
{
    // The hand-back is worked out from the Y travel and the present machine Y, so the position
    // must be up to date when this is called.
    startCmdCommands(HomingPlan::filmHandBack(grblLimits().maxTravelY, m_machinePosition.y));
}

// ---------------------------------------------------------------------------
// Unlock, reset, stop

void frmMain::on_cmdUnlock_clicked()
{
    // $X lifts GRBL's alarm lock. Over Wi-Fi nothing follows it; the motion settings below are
    // sent on the other link only.
    if (m_wifiConnected) {
        m_connection.sendWifiCommand(QStringLiteral("$X"));
        return;
    }
    queueCommand(QStringLiteral("$X"), kInterfaceIndex, m_settings->showUICommands());
    // The unlock is queued before the motion settings of the current work mode are started, and
    // those use the delayed start. They are left out when the connection does not allow them.
    if (m_connectionHost.motionSettingsAllowed())
        startCmdCommandsDelayed(WorkMode::motionSettings(m_workMode));
}

void frmMain::on_cmdReset_clicked()
{
    grblReset();
}

// Stop cancels the jog over either link.
void frmMain::on_cmdStop_clicked()
{
    cancelJog();
}

void frmMain::on_grpUserCommands_toggled(bool checked)
{
    ui->widgetUserCommands->setVisible(checked);
}
