// The replies of the machine, read as far as the link needs them: the state
// word of a status report, the acknowledgement of the oldest command and the
// firmware banner after a reset.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "grblprotocol.h"

#include <QDebug>
#include <QLabel>
#include <QThread>
#include <QTime>

using namespace GrblProtocol;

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
    const bool banner = isFirmwareBanner(line);
    if (m_commandQueue.sentCommands().isEmpty())
        appendToConsole(line);
    else if (m_commandQueue.isAcknowledgedBy(line))
        m_commandQueue.acknowledge(line, banner);
    if (m_closeAfterReset && banner && m_serialPort.isOpen()) {
        m_serialPort.flush();
        QThread::msleep(100);
        m_serialPort.close();
        refreshControlStates();
        m_closeAfterReset = false;
    }
}

void frmMain::takeStatusReport(const QString &line)
{
    const int state = stateIndex(statusStateWord(line));
    if (m_commandQueue.abortPending()) {
        const bool stillMoving = state == StateRun || state == StateHold0 || state == StateHold1
                                 || state == StateQueue || state == StateDoor0 || state == StateDoor1;
        if (stillMoving) {
            grblReset();
            m_commandQueue.setResetCompleted(true);
            qDebug() << "RUN|HOLD0|HOLD1|QUEUE";
        } else if (state == StateIdle && !m_commandQueue.sending() && !m_commandQueue.commandListMode()
                   && m_commandQueue.resetCompleted()) {
            m_commandQueue.setAbortPending(false);
        }
    }
    showMachineState(state);
    updateStateControls(state);
    if (m_jobTimeShown)
        ui->graphicsView->setJobTime(QTime(0, 0).addMSecs(int(m_jobTime.elapsed())));
    m_commandQueue.onStatusReport(state);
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

void frmMain::httpReturnedMessagesHandle(const QString &line)
{
    if (!isStatusReport(line))
        return;
    const int state = stateIndex(statusStateWord(line));
    updateStateControls(state);
    showMachineState(state);
}
