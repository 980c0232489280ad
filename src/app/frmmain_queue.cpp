// The command queue as the window drives it: Send, pause and resume,
// interrupt and abort, reset, command lists, the console's command box and
// the controls that follow the machine state.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "frmsettings.h"
#include "globalerrortips.h"
#include "grblprotocol.h"
#include "layergraphicsscene.h"
#include "layermainwindow.h"
#include "jobdisplay.h"
#include "jobfiles.h"
#include "jobtool.h"
#include "parametersettings.h"

#include <QDebug>
#include <QMessageBox>

using namespace GrblProtocol;

namespace {

// Holds a font name outside ASCII, so it has to be turned into a QString with fromUtf8(), as
// otherToolAccepted() does.
const char kBoxStyle[] = "font: 14pt '微软雅黑';";

} // namespace

const QList<QString> &frmMain::programLines() const
{
    return m_commandQueue.programLines();
}

// Hands out a pointer into the queue, not a copy: what a caller changes through it changes the
// queue's own list.
QVector<QString> *frmMain::getCmdCommands()
{
    return m_commandQueue.cmdCommands();
}

CommandQueue::Result frmMain::queueCommand(const QString &command, int tableIndex, bool showInConsole)
{
    return m_commandQueue.queueCommand(command, tableIndex, showInConsole);
}

void frmMain::sendCommandByLink(const QString &command)
{
    m_commandQueue.sendCommandByLink(command);
}

void frmMain::streamProgramLines()
{
    m_commandQueue.streamProgramLines();
}

void frmMain::startCmdCommands(const QStringList &commands)
{
    m_commandQueue.startCmdCommands(commands);
}

void frmMain::startCmdCommandsDelayed(const QStringList &commands)
{
    m_commandQueue.startCmdCommandsDelayed(commands);
}

void frmMain::sendNextCmdCommands()
{
    m_commandQueue.sendNextCmdCommands();
}

// Runs the commands and then brings the head back. The tail is an optional M3S0, the return move
// at F6000 and M2, the end of the program, in that order.
void frmMain::runCmdCommandsBackToSafePos(const QStringList &commands)
{
    QStringList list = commands;
    // With a preview power set, the laser may still be lit after the last command. S0 takes its
    // power to zero before the return move, which would otherwise draw a line.
    if (m_parameterSettings->previewLaserPower() != 0)
        list << QStringLiteral("M3S0");
    list << m_connection.returnMove(10, QStringLiteral("F6000")) << QStringLiteral("M2");
    m_commandQueue.startCmdCommands(list);
}

// The steps that can still stop the job come first: the layout, the question about the tool, and
// startSending(). The display and the buttons change only after all three have passed, and the
// first lines go out last.
void frmMain::on_cmdFileSend_clicked()
{
    // The layout as it stands now, named as the window names it; a layout
    // that gives no job leaves none to send, and one refused or cancelled
    // sends nothing, not the job before it.
    if (ui->tabWidget->currentIndex() == 1 && !m_jobFiles->showLayoutJob())
        return;
    m_layerWindow->updateAttribute(nullptr);
    m_layerWindow->resetToSelectMode();
    // Emitting the signal runs the button's handlers as a click that switches off would; the
    // emission by itself does not change the button's checked state.
    if (ui->toolBtn_laser->isChecked())
        emit ui->toolBtn_laser->clicked(false);
    // Asked before startSending(), so that a No leaves the queue as it was.
    if (!otherToolAccepted())
        return;
    if (!m_commandQueue.startSending())
        return;
    m_jobDisplay->startJob(m_commandQueue.programLines().size());
    // Taken before the controls are refreshed for the running job, so it holds the user's own
    // choice.
    m_keyboardControlSaved = ui->chkKeyboardControl->isChecked();
    refreshControlStates();
    // With the focus on Pause, the space bar presses that button while the job runs.
    ui->cmdFilePause->setFocus();
    m_commandQueue.streamProgramLines();
}

// A job made for the tool the work mode has not mounted goes to the machine
// only when the user says so: a laser job would fire into the knife module,
// a knife job would plunge the laser head.
bool frmMain::otherToolAccepted()
{
    const QList<QString> &lines = m_commandQueue.programLines();
    // An empty program names no tool, so it raises no question here.
    if (lines.isEmpty() || !JobTool::needsOtherTool(lines, m_workMode))
        return true;
    const QString text = WorkMode::tool(m_workMode) == WorkMode::Tool::Knife
                             ? tr("This job fires the laser, but in film cutting mode the knife is mounted. "
                                  "Send it to the machine all the same?")
                             : tr("This job cuts with the knife, but in this work mode the laser is mounted. "
                                  "Send it to the machine all the same?");
    QMessageBox question(QMessageBox::Warning, windowTitle(), text, QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so Enter pressed by habit sends nothing. Closing the box does not count
    // as Yes either.
    question.setDefaultButton(QMessageBox::No);
    question.setStyleSheet(QString::fromUtf8(kBoxStyle));
    return question.exec() == QMessageBox::Yes;
}

void frmMain::showJobTime(qint64 elapsedMs)
{
    m_jobDisplay->showTime(elapsedMs);
}

void frmMain::on_cmdFilePause_clicked(bool)
{
    ui->cmdFilePause->setFocus();
    // pauseOrResume() does nothing in the homing state, so here the button stops the machine with
    // a soft reset instead.
    if (m_commandQueue.machineState() == StateHome)
        m_commandQueue.sendRealtime(QByteArray(1, kSoftReset));
    else
        pauseOrResume();
}

// The machine's last reported state decides, not a flag kept here: Run sends the feed hold, a hold
// or a closed door sends the cycle resume. With the door still open (StateDoor1) nothing is sent,
// and updateStateControls() disables the button to match.
void frmMain::pauseOrResume()
{
    switch (m_commandQueue.machineState()) {
    case StateRun:
        m_commandQueue.sendRealtime(QByteArray(1, kFeedHold));
        break;
    case StateHold0:
    case StateHold1:
    case StateDoor0:
        m_commandQueue.sendRealtime(QByteArray(1, kCycleResume));
        break;
    default:
        break;
    }
}

void frmMain::interruptLaser()
{
    m_jobDisplay->interrupt(false, false);
}

void frmMain::on_cmdFileAbort_clicked()
{
    m_jobDisplay->interrupt(true, false);
}

void frmMain::grblClearStop()
{
    m_connection.grblClearStop();
}

void frmMain::grblReset()
{
    m_connection.grblReset();
}

void frmMain::on_cmdCommandSend_clicked()
{
    const QString command = ui->cboCommand->currentText();
    if (command.isEmpty())
        return;
    // A new command goes to the top of the list, one already listed is not added again. The
    // comparison minds the case, so g0 and G0 make two entries. saveSettings() writes this list
    // out as the recent commands.
    if (ui->cboCommand->findText(command) < 0)
        ui->cboCommand->insertItem(0, command);
    // Inserting can change the selection, so the index is reset as well as the text. The command
    // was copied above and outlives both.
    ui->cboCommand->setCurrentIndex(-1);
    ui->cboCommand->clearEditText();
    queueCommand(command, -1, true);
}

// Unlike the Send button, this adds nothing to the list of commands itself.
void frmMain::onCboCommandReturnPressed()
{
    const QString command = ui->cboCommand->currentText();
    if (command.isEmpty())
        return;
    ui->cboCommand->clearEditText();
    queueCommand(command, -1, true);
}

void frmMain::on_cmdClearConsole_clicked()
{
    ui->txtConsole->clear();
}

void frmMain::updateStateControls(int state)
{
    const bool idle = state == StateIdle;
    const bool sending = m_commandQueue.sending();
    // A running command list, such as a preview, blocks Send just as a job does, but only a job
    // locks the options and the edit page.
    const bool busy = sending || m_commandQueue.commandListMode();
    const bool portOpen = m_serialPort.isOpen();

    // Continuous jogging (no step) also goes on while the machine jogs.
    const bool continuousJog = m_parameterSettings && m_parameterSettings->moveDistance() == 0;
    ui->grpJog->setEnabled(idle || (continuousJog && state == StateJog));
    for (QWidget *button : std::initializer_list<QWidget *>{ui->cmdHome, ui->cmdTouch, ui->cmdRestoreOrigin,
                                                             ui->cmdSafePosition, ui->cmdZeroXY, ui->cmdZeroZ})
        button->setEnabled(idle);

    const bool optionsOpen = !sending && !m_layerWindow->calibrationPanelOpen;
    if (ui->tabWidget->currentIndex() == 0) {
        // A program of fewer than two lines cannot be sent: with 1 line the button stays off, with
        // 2 it may come on.
        ui->cmdFileSend->setEnabled(portOpen && !busy && m_commandQueue.programLines().size() >= 2 && idle);
        ui->widget_2->setEnabled(optionsOpen);
    } else {
        if (QGraphicsScene *scene = m_layerWindow->getScene()) {
            // A scene with a single item counts as empty: 1 item gives no layout, 2 items give
            // one.
            const bool hasLayout = scene->items().size() > 1;
            ui->cmdFileSend->setEnabled(portOpen && !busy && idle && hasLayout);
            ui->actFileSaveAs->setEnabled(hasLayout);
            ui->widget_2->setEnabled(optionsOpen);
        }
        // The layout cannot be edited while a job is being sent.
        ui->tabWidget->widget(1)->setEnabled(!sending);
    }

    const QList<QPushButton *> pauseButtons{ui->cmdFilePause, ui->btn_sdCardPause};
    const bool held = state == StateHold0 || state == StateHold1 || state == StateQueue
                      || state == StateDoor0 || state == StateDoor1;
    for (QPushButton *button : pauseButtons) {
        // Reads the state that Send was given just above, so this loop has to stay behind it. If
        // Send is available there is nothing to pause.
        if (ui->cmdFileSend->isEnabled()) {
            button->setText(tr("暂停"));
            button->setEnabled(false);
        } else if (held) {
            button->setText(tr("继续"));
            // An open door must be closed before the machine can resume, so the button says so but
            // cannot be pressed.
            button->setEnabled(state != StateDoor1);
        } else {
            button->setText(tr("暂停"));
            // Only switches the button on. When neither condition holds it keeps the state it had
            // from an earlier call.
            if ((m_wifiConnected && !idle) || busy)
                button->setEnabled(true);
        }
    }
    m_layerWindow->setPositionButtonEnabled(idle && portOpen);
}
