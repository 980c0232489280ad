// The program and the job: reset, interrupts, the abort's follow-up and the job run from the SD card.
#include "machineconnection.h"

#include "fenlowlog.h"
#include "gcodenumber.h"
#include "grblprotocol.h"
#include "grblsettingsmirror.h"

#include <QDebug>

using namespace GrblProtocol;

namespace {

QString number6(double value)
{
    return GcodeNumber::shortest(value);
}

} // namespace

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
