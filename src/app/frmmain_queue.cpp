// The command queue as the window drives it: Send, pause and resume,
// interrupt and abort, reset, command lists, the console, the job's end and
// the controls that follow the machine state.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "frmsettings.h"
#include "globalerrortips.h"
#include "grblprotocol.h"
#include "layergraphicsscene.h"
#include "layermainwindow.h"
#include "buffergauge.h"
#include "myprogress.h"
#include "parametersettings.h"
#include "taskbarprogress.h"

#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QMessageBox>

using namespace GrblProtocol;

namespace {

const char kBoxStyle[] = "font: 14pt '微软雅黑';";

} // namespace

void frmMain::connectCommandQueue()
{
    m_taskbarProgress.reset(TaskbarProgress::create());
    connect(&m_commandQueue, &CommandQueue::bufferChanged, m_bufferBar, &BufferGauge::showBooked);
    connect(&m_connection, &MachineConnection::jobProgress, this, [this](int percent, int linesSent) {
        m_jobProgress->setValue(percent);
        m_taskbarProgress->setValue(linesSent);
    });
    connect(&m_commandQueue, &CommandQueue::passTotalChanged, this,
            [this](int passes) { m_jobProgress->setTotal(passes); });
    connect(&m_commandQueue, &CommandQueue::passCurrentChanged, this,
            [this](int pass) { m_jobProgress->setCurrent(pass); });
    connect(&m_connection, &MachineConnection::jobDone, this, &frmMain::onJobDone);
    connect(&m_connection, &MachineConnection::jobStopped, this, &frmMain::reportJobStopped);
    connect(&m_connection, &MachineConnection::programChanged, this, &frmMain::drawProgram);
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
    connect(&m_commandQueue, &CommandQueue::abortRequested, this, &frmMain::abortAfterError);
    connect(&m_commandQueue, &CommandQueue::echoedCommandFailed, this,
            [this](const QString &command, const QString &reply) {
                appendToConsole(command + QStringLiteral(" < ") + reply);
            });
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

void frmMain::runCmdCommandsBackToSafePos(const QStringList &commands)
{
    QStringList list = commands;
    if (m_parameterSettings->previewLaserPower() != 0)
        list << QStringLiteral("M3S0");
    list << m_connection.returnMove(10, QStringLiteral("F6000")) << QStringLiteral("M2");
    m_commandQueue.startCmdCommands(list);
}

void frmMain::on_cmdFileSend_clicked()
{
    if (ui->tabWidget->currentIndex() == 1) {
        const QList<QString> layout = m_layerWindow->savePicToGcode();
        if (!layout.isEmpty())
            loadGcodeLines(layout);
    }
    m_layerWindow->updateAttribute(nullptr);
    m_layerWindow->resetToSelectMode();
    if (ui->toolBtn_laser->isChecked())
        emit ui->toolBtn_laser->clicked(false);
    if (!m_commandQueue.startSending())
        return;
    m_jobTime.start();
    m_jobTimeShown = true;
    m_keyboardControlSaved = ui->chkKeyboardControl->isChecked();
    m_taskbarProgress->setRange(0, m_commandQueue.programLines().size());
    m_taskbarProgress->setValue(0);
    m_taskbarProgress->setVisible(true);
    refreshControlStates();
    ui->cmdFilePause->setFocus();
    m_commandQueue.streamProgramLines();
}

void frmMain::onJobDone()
{
    m_jobTimeShown = false;
    qCDebug(lcFenlow) << "job completed:" << m_commandQueue.nextLine() << m_commandQueue.programLines().size() << "行";
    refreshControlStates();
    QApplication::beep();
    if (ui->pushButton_laserOpen->isChecked() && m_parameterSettings->previewLaserPower() != 0)
        queueCommand(QStringLiteral("M3 S%1").arg(m_parameterSettings->previewLaserPower() * 10), -1, true);
    else
        queueCommand(QStringLiteral("M5"), -1, true);
    m_statusTimer.stop();
    m_connection.connectionTimer().stop();
    sendCommandByLink(m_connection.returnMove(5, QStringLiteral("F4000")));

    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                    tr("Job done.\nTime elapsed: %1")
                        .arg(ui->graphicsView->jobTime().toString(QStringLiteral("hh:mm:ss"))));
    box.setStyleSheet(QString::fromUtf8(kBoxStyle));
    box.exec();

    m_jobProgress->setValue(0);
    m_statusTimer.start(m_settings->queryStateTime());
}

// The connection has dropped the job already; the window stops following it
// and says why. The box does not wait for an answer, so replies keep flowing.
void frmMain::reportJobStopped(MachineConnection::JobStop reason, int line, int total, const QString &detail)
{
    const QString text =
        reason == MachineConnection::JobStop::MachineRestarted
            ? tr("The machine restarted during the job, at line %1 of %2. The job was stopped.").arg(line).arg(total)
            : tr("The connection to the machine was lost during the job, at line %1 of %2 (%3). "
                 "The job was stopped.")
                  .arg(line)
                  .arg(total)
                  .arg(detail);
    qCWarning(lcFenlow).noquote() << text;
    m_jobTimeShown = false;
    m_taskbarProgress->setVisible(false);
    refreshControlStates();
    auto *box = new QMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setStyleSheet(QString::fromUtf8(kBoxStyle));
    box->open();
}

void frmMain::on_cmdFilePause_clicked(bool)
{
    ui->cmdFilePause->setFocus();
    if (m_commandQueue.machineState() == StateHome)
        m_commandQueue.sendRealtime(QByteArray(1, kSoftReset));
    else
        pauseOrResume();
}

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

bool frmMain::confirmInterrupt()
{
    QMessageBox question(QMessageBox::Warning, windowTitle(), tr("Confirm to interrupt the laser?"),
                         QMessageBox::Yes | QMessageBox::Cancel);
    question.setDefaultButton(QMessageBox::Yes);
    question.setStyleSheet(QString::fromUtf8(kBoxStyle));
    return question.exec() == QMessageBox::Yes;
}

void frmMain::interruptJob(bool sendHome, bool machineHeld)
{
    const int job = m_connection.runningJob();
    const bool heldHere = m_connection.holdJobForQuestion(machineHeld);
    const bool confirmed = confirmInterrupt();
    // A job that ended while the question was open is not interrupted after
    // the fact, nor the idle machine it left. Without a job (a command list
    // the error box held) the interrupt goes ahead.
    if (job >= 0 && m_connection.runningJob() != job) {
        m_commandQueue.releaseStream();
        return;
    }
    if (!confirmed) {
        m_connection.releaseJobAfterQuestion(heldHere);
        return;
    }
    m_connection.sendInterrupt(sendHome, !heldHere && !machineHeld);
    m_commandQueue.releaseStream();
}

void frmMain::interruptLaser()
{
    interruptJob(false, false);
}

void frmMain::on_cmdFileAbort_clicked()
{
    interruptJob(true, false);
}

// The error box held the machine before it offered the abort.
void frmMain::abortAfterError()
{
    interruptJob(true, true);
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
    if (ui->cboCommand->findText(command) < 0)
        ui->cboCommand->insertItem(0, command);
    ui->cboCommand->setCurrentIndex(-1);
    ui->cboCommand->clearEditText();
    queueCommand(command, -1, true);
}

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

void frmMain::appendToConsole(const QString &text)
{
    ui->txtConsole->appendPlainText(text);
}

int frmMain::echoCommand(const QString &text)
{
    appendToConsole(text);
    return ui->txtConsole->blockCount() - 1;
}

bool frmMain::showProgramCommands() const
{
    return m_settings->showProgramCommands();
}

bool frmMain::ignoreErrors() const
{
    return m_settings->ignoreErrors();
}

bool frmMain::askToIgnoreErrors(const QString &text)
{
    senderErrorBox->setText(text);
    senderErrorBox->checkBox()->setChecked(false);
    QApplication::beep();
    const int answer = senderErrorBox->exec();
    if (senderErrorBox->checkBox()->isChecked())
        m_settings->setIgnoreErrors(true);
    return answer == QMessageBox::Ignore;
}

void frmMain::updateErrorText(const QString &text)
{
    senderErrorBox->setText(text);
}

void frmMain::updateStateControls(int state)
{
    const bool idle = state == StateIdle;
    const bool sending = m_commandQueue.sending();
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
        ui->cmdFileSend->setEnabled(portOpen && !busy && m_commandQueue.programLines().size() >= 2 && idle);
        ui->widget_2->setEnabled(optionsOpen);
    } else {
        if (QGraphicsScene *scene = m_layerWindow->getScene()) {
            const bool hasLayout = scene->items().size() > 1;
            ui->cmdFileSend->setEnabled(portOpen && !busy && idle && hasLayout);
            ui->actFileSaveAs->setEnabled(hasLayout);
            ui->widget_2->setEnabled(optionsOpen);
        }
        ui->tabWidget->widget(1)->setEnabled(!sending);
    }

    const QList<QPushButton *> pauseButtons{ui->cmdFilePause, ui->btn_sdCardPause};
    const bool held = state == StateHold0 || state == StateHold1 || state == StateQueue
                      || state == StateDoor0 || state == StateDoor1;
    for (QPushButton *button : pauseButtons) {
        if (ui->cmdFileSend->isEnabled()) {
            button->setText(tr("暂停"));
            button->setEnabled(false);
        } else if (held) {
            button->setText(tr("继续"));
            button->setEnabled(state != StateDoor1);
        } else {
            button->setText(tr("暂停"));
            if ((m_wifiConnected && !idle) || busy)
                button->setEnabled(true);
        }
    }
    m_layerWindow->setPositionButtonEnabled(idle && portOpen);
}
