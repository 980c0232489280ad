#include "commandqueue.h"

#include "fenlowlog.h"
#include "gcodereader.h"
#include "grblprotocol.h"

#include <QDebug>
#include <QTimer>

using namespace GrblProtocol;

namespace {

const QString kWaitForIdleThenHomeZ = QStringLiteral("$HZ~");

bool endsTransfer(int state)
{
    return state == StateIdle || state == StateRun || state == StateCheck;
}

// A pass marker's number ("3" of ";paintCounts|3"); 0 counts as 1.
int passNumber(const QString &command)
{
    const int number = command.section(QLatin1Char('|'), 1, 1).toInt();
    return number == 0 ? 1 : number;
}

} // namespace

CommandQueue::CommandQueue(CommandQueueHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

CommandQueue::~CommandQueue() = default;

bool CommandQueue::fitsBudget(const QString &command)
{
    return command.size() + 1 <= kReceiveBufferBytes;
}

CommandQueue::Result CommandQueue::queueCommand(const QString &command, int tableIndex,
                                                bool showInConsole)
{
    if (m_host->isWifiConnected()) {
        sendOverWifi(command, showInConsole);
        return Result::Sent;
    }
    if (!m_host->isSerialOpen() || !m_resetCompleted)
        return Result::Dropped;
    if (!fitsBudget(command)) {
        refuse(command);
        return Result::Refused;
    }
    if (refuseUnsendable(command))
        return Result::Refused;
    // A command waits while it does not fit, and behind every command already
    // waiting, so commands reach the machine in the order they were given.
    if (!m_pendingCommands.isEmpty() || command.size() + 1 + m_bookedBytes > kReceiveBufferBytes) {
        m_pendingCommands.append({command, tableIndex, showInConsole});
        return Result::Parked;
    }
    book(command, tableIndex, showInConsole);
    return Result::Sent;
}

void CommandQueue::book(const QString &command, int tableIndex, bool showInConsole)
{
    SentCommand sent;
    sent.length = command.size() + 1;
    sent.consoleLine = showInConsole ? m_host->echoCommand(maskSecrets(command)) : -1;
    sent.tableIndex = tableIndex;
    sent.command = command;
    // Every streamed line passes here: its words are read once.
    const GcodeWords words = gcodeWords(command);
    sent.endsProgram = gcodeEndsProgram(words);
    m_sentCommands.append(sent);
    m_bookedBytes += sent.length;
    if (sent.endsProgram)
        m_programEndSent = true;
    writeCommand(command);
    // A raster job switches the beam on and off line by line: telling each
    // line would restyle the laser button as often.
    if (tableIndex >= 0)
        m_beam.take(words);
    else
        followBeam(words);
}

void CommandQueue::followBeam(const GcodeWords &words)
{
    m_beam.take(words);
    showBeam();
}

void CommandQueue::showBeam()
{
    if (m_beam.looksLike(m_shownBeam))
        return;
    m_shownBeam = m_beam;
    emit beamChanged(m_beam.isOn(), m_beam.power());
}

void CommandQueue::beamOff()
{
    m_beam.reset();
    showBeam();
}

void CommandQueue::writeCommand(const QString &command)
{
    QByteArray bytes;
    serialLine(command, &bytes);
    bytes.append('\r');
    m_host->writeSerial(bytes);
}

void CommandQueue::sendOverWifi(const QString &command, bool showInConsole)
{
    // The module answers every request itself, so nothing is booked: booked
    // bytes would never be freed and would park every later command.
    if (showInConsole)
        m_host->echoCommand(maskSecrets(command));
    const GcodeWords words = gcodeWords(command);
    if (gcodeEndsProgram(words))
        m_programEndSent = true;
    if (!command.isEmpty())
        m_host->sendWifiCommand(command);
    followBeam(words);
}

void CommandQueue::refuse(const QString &command)
{
    emit commandRefused(tr("Command too long for the machine (%1 characters, at most %2): %3")
                            .arg(command.size())
                            .arg(kReceiveBufferBytes - 1)
                            .arg(maskSecrets(command)));
}

// A command holding what the machine cannot take is refused whole: sent as
// "?" (its status query) or as a real-time byte it would do something else.
bool CommandQueue::refuseUnsendable(const QString &command)
{
    QByteArray bytes;
    QChar refused;
    if (serialLine(command, &bytes, &refused))
        return false;
    // A password stays out of the message down to its characters.
    const QString masked = maskSecrets(command);
    if (masked == command)
        emit commandRefused(tr("The machine cannot take the character %1; the command was not sent: %2")
                                .arg(describeCharacter(refused), masked));
    else
        emit commandRefused(tr("The machine cannot take a character of the command; it was not sent: %1")
                                .arg(masked));
    return true;
}

// Read once when the program is set, so Send does not hold the window up
// over every line of a long job.
CommandQueue::ProgramCheck CommandQueue::checkProgram(const QStringList &lines)
{
    ProgramCheck check;
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (isProgramDelimiter(line))
            continue;   // never sent
        if (check.tooLongLine < 0 && !fitsBudget(line))
            check.tooLongLine = i;
        if (check.unsendableLine < 0 && !holdsOnlyMachineCharacters(line)
            && !serialLine(line, &bytes, &check.refused))
            check.unsendableLine = i;
        if (check.tooLongLine >= 0 && check.unsendableLine >= 0)
            break;
    }
    return check;
}

QString CommandQueue::wifiCommandText(const QString &command)
{
    // The module's own commands carry network names and passwords, which may
    // hold blanks and ";": they go as typed. G-code loses its blanks, and a
    // comment is cut off rather than squeezed into the command before it.
    if (command.startsWith(QLatin1String("$ESP")) || command.startsWith(QLatin1String("[ESP")))
        return command;
    QString text = command;
    const int comment = text.indexOf(QLatin1Char(';'));
    if (comment >= 0)
        text.truncate(comment);
    return text.remove(QLatin1Char(' '));
}

void CommandQueue::sendCommandByLink(const QString &command)
{
    if (m_host->isWifiConnected()) {
        const QString text = wifiCommandText(command);
        if (!text.isEmpty())
            m_host->sendWifiCommand(text);
        followBeam(gcodeWords(text));
        return;
    }
    queueCommand(command, -1, true);
}

void CommandQueue::sendRealtime(const QByteArray &bytes)
{
    if (bytes.contains(kSoftReset))
        beamOff();
    if (m_host->isWifiConnected())
        m_host->sendWifiCommand(QString::fromLatin1(bytes));
    else
        m_host->writeSerial(bytes);
}

void CommandQueue::setProgramLines(const QStringList &lines)
{
    m_programLines = lines;
    m_programCheck = checkProgram(lines);
    m_nextLine = 0;
}

bool CommandQueue::startSending()
{
    m_nextLine = 0;
    if (m_programLines.isEmpty())
        return false;
    if (m_programCheck.tooLongLine >= 0) {
        const int i = m_programCheck.tooLongLine;
        emit commandRefused(tr("Line %1 is too long for the machine (%2 characters, at most %3); "
                               "nothing was sent.")
                                .arg(i + 1)
                                .arg(m_programLines.at(i).size())
                                .arg(kReceiveBufferBytes - 1));
        return false;
    }
    if (!m_host->isWifiConnected() && m_programCheck.unsendableLine >= 0) {
        emit commandRefused(tr("Line %1 holds the character %2, which the machine cannot take; "
                               "nothing was sent.")
                                .arg(m_programCheck.unsendableLine + 1)
                                .arg(describeCharacter(m_programCheck.refused)));
        return false;
    }
    m_programEndReached = false;
    m_programEndSent = false;
    m_transferDone = false;
    m_jobErrors = ErrorReport();
    m_sending = true;
    ++m_jobNumber;
    return true;
}

void CommandQueue::streamProgramLines()
{
    // Over Wi-Fi a job runs from the machine's card; nothing is streamed.
    if (!m_pendingCommands.isEmpty() || m_host->isWifiConnected())
        return;
    const bool echo = m_host->showProgramCommands();
    while (m_nextLine < m_programLines.size()) {
        const QString &line = m_programLines.at(m_nextLine);
        if (isProgramDelimiter(line)) {
            ++m_nextLine;
            continue;
        }
        if (line.size() + m_bookedBytes > kReceiveBufferBytes - 1)
            break;
        if (!m_sentCommands.isEmpty() && m_sentCommands.last().endsProgram)
            break;
        if (queueCommand(line, m_nextLine, echo) != Result::Sent)
            break;   // the link went down: the line stays for a later pass
        ++m_nextLine;
    }
    if (m_nextLine < m_programLines.size())
        return;
    // Every line is written, or passed over when it is never sent (a job may
    // end on such lines): the job is over once the machine has answered the
    // lines in flight.
    m_programEndReached = true;
    showBeam();
}

int CommandQueue::jobLine() const
{
    if (!m_sending && !m_transferDone)
        return 0;
    for (const SentCommand &sent : m_sentCommands) {
        if (sent.tableIndex >= 0)
            return sent.tableIndex + 1;
    }
    return qMax(1, m_nextLine);
}

int CommandQueue::progressPercent() const
{
    const int lines = m_programLines.size();
    if (lines <= 1)
        return m_nextLine >= lines ? 100 : 0;
    return qBound(0, (m_nextLine * 100 - 100) / (lines - 1), 100);
}

void CommandQueue::startCmdCommands(const QStringList &commands)
{
    if (commands.isEmpty())
        return;
    for (const QString &command : commands) {
        if (!fitsBudget(command)) {
            refuse(command);
            return;
        }
        if (!m_host->isWifiConnected() && refuseUnsendable(command))
            return;
    }
    // A list given while another is worked off would drop the entries still
    // to come (the identification's queries, say): it follows them instead.
    if (isCommandListRunning()) {
        for (const QString &command : commands)
            m_cmdCommands.append(command);
        return;
    }
    beginCommandList(commands);
    sendNextCmdCommands();
}

bool CommandQueue::isCommandListRunning() const
{
    // Over Wi-Fi a list goes whole in one request and is never worked off.
    return m_commandListMode && !m_host->isWifiConnected()
           && (!m_cmdCommands.isEmpty() || !m_sentCommands.isEmpty());
}

void CommandQueue::startCmdCommandsDelayed(const QStringList &commands)
{
    QTimer::singleShot(200, this, [this, commands] { startCmdCommands(commands); });
}

void CommandQueue::beginCommandList(const QStringList &commands)
{
    stopWaitForIdle();
    m_cmdCommands = commands.toVector();
    m_commandListMode = true;
}

void CommandQueue::sendNextCmdCommands()
{
    if (m_host->isWifiConnected()) {
        sendCommandListOverWifi();
        return;
    }
    if (!m_pendingCommands.isEmpty() || m_cmdCommands.isEmpty())
        return;
    const QString &next = m_cmdCommands.first();
    if (next.size() + 1 + m_bookedBytes > kReceiveBufferBytes)
        return;
    if (!m_sentCommands.isEmpty() && m_sentCommands.last().endsProgram)
        return;
    if (next == kWaitForIdleThenHomeZ) {
        startWaitForIdle();
        return;
    }
    queueCommand(m_cmdCommands.takeFirst(), -1, true);
}

void CommandQueue::sendCommandListOverWifi()
{
    // The whole list goes in one request, one command per line.
    QString text;
    for (const QString &entry : qAsConst(m_cmdCommands)) {
        const QString command = wifiCommandText(entry);
        if (!command.isEmpty())
            text += command + QLatin1Char('\n');
    }
    if (!text.isEmpty())
        m_host->sendWifiCommand(text);
    for (const QString &command : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        followBeam(gcodeWords(command));
}

void CommandQueue::startWaitForIdle()
{
    if (m_waitTimer)
        return;
    m_waitTicks = 0;
    m_waitTimer = new QTimer(this);
    m_waitTimer->setInterval(m_waitTickMs);
    connect(m_waitTimer, &QTimer::timeout, this, &CommandQueue::waitForIdleTick);
    m_waitTimer->start();
}

void CommandQueue::stopWaitForIdle()
{
    if (!m_waitTimer)
        return;
    m_waitTimer->stop();
    m_waitTimer->deleteLater();
    m_waitTimer = nullptr;
}

void CommandQueue::waitForIdleTick()
{
    if (m_cmdCommands.isEmpty() || m_cmdCommands.first() != kWaitForIdleThenHomeZ) {
        stopWaitForIdle();   // the list was replaced or dropped meanwhile
        return;
    }
    if (m_bookedBytes == 0 && m_machineState == StateIdle) {
        stopWaitForIdle();
        m_cmdCommands.removeFirst();
        queueCommand(QStringLiteral("$HZ"), -1, true);
        return;
    }
    if (m_waitTicks > 10) {
        // Given up: the rest of the list is abandoned, so Send comes back.
        stopWaitForIdle();
        m_cmdCommands.clear();
        m_commandListMode = false;
        emit waitForIdleAbandoned();
        return;
    }
    ++m_waitTicks;
    qCDebug(lcFenlow) << "等待。。。";
}

bool CommandQueue::isAcknowledgedBy(const QString &line) const
{
    if (m_sentCommands.isEmpty())
        return false;
    return m_sentCommands.first().command == resetMarker() ? isFirmwareBanner(line)
                                                           : isCommandReply(line);
}

void CommandQueue::acknowledge(const QString &reply, bool isFirmwareBanner)
{
    if (m_sentCommands.isEmpty())
        return;
    const SentCommand done = m_sentCommands.takeFirst();
    m_bookedBytes -= done.length;
    emit bufferChanged(m_bookedBytes);

    const QString upper = done.command.toUpper();
    if (m_homing && (upper == QLatin1String("$H") || upper == QLatin1String("$T")))
        m_homing = false;
    if (done.command == resetMarker())
        m_resetCompleted = true;

    // Program lines report their errors in the job's error box.
    if (done.consoleLine >= 0 && done.tableIndex < 0 && isErrorReply(reply))
        emit echoedCommandFailed(maskSecrets(done.command), reply);
    moveWaitingCommands();
    if (m_sending)
        followStream(done, reply);
    if (m_commandListMode)
        followCommandList(done, reply, isFirmwareBanner);
    if (done.command == resetMarker())
        emit resetAnswered();
}

void CommandQueue::moveWaitingCommands()
{
    while (!m_pendingCommands.isEmpty()) {
        const PendingCommand &oldest = m_pendingCommands.first();
        if (oldest.command.size() + 1 + m_bookedBytes > kReceiveBufferBytes)
            return;
        const PendingCommand next = m_pendingCommands.takeFirst();
        if (m_host->isSerialOpen() && m_resetCompleted)
            book(next.command, next.tableIndex, next.showInConsole);
    }
}

bool CommandQueue::isReportedError(const SentCommand &done, const QString &reply) const
{
    return done.tableIndex >= 0 && reply.contains(QLatin1String("ERROR"), Qt::CaseInsensitive)
           && !m_host->ignoreErrors();
}

void CommandQueue::followStream(const SentCommand &done, const QString &reply)
{
    emit progressChanged(progressPercent(), m_nextLine);
    readPassMarker(done.command);
    if (isReportedError(done, reply))
        reportError(m_jobErrors, QStringLiteral("%1: %2 < %3\n")
                                     .arg(done.tableIndex + 1)
                                     .arg(done.command, reply));
    if (m_nextLine == m_programLines.size() || done.endsProgram) {
        m_programEndReached = true;
        showBeam();
    } else if (mayStreamOn()) {
        streamProgramLines();
    }
}

bool CommandQueue::mayStreamOn() const
{
    return !m_programEndSent && !m_jobErrors.open && !m_abortPending && !m_streamHeld;
}

void CommandQueue::holdStream()
{
    m_streamHeld = true;
}

void CommandQueue::releaseStream()
{
    if (!m_streamHeld)
        return;
    m_streamHeld = false;
    streamOnIfHeldBack();
}

// No acknowledgement may come to carry the stream on: the lines in flight
// may all have been answered while it was held.
void CommandQueue::streamOnIfHeldBack()
{
    if (m_sending && m_nextLine < m_programLines.size() && mayStreamOn())
        streamProgramLines();
}

void CommandQueue::readPassMarker(const QString &command)
{
    if (command.contains(QLatin1String(";paintCounts|"), Qt::CaseInsensitive))
        emit passTotalChanged(passNumber(command));
    if (command.contains(QLatin1String(";paintCount|"), Qt::CaseInsensitive))
        emit passCurrentChanged(passNumber(command));
}

void CommandQueue::followCommandList(const SentCommand &done, const QString &reply,
                                     bool isFirmwareBanner)
{
    if (isFirmwareBanner)
        m_resetCompleted = true;
    if (isReportedError(done, reply))
        reportError(m_listErrors, QStringLiteral("%1: %2 < %3\n")
                                      .arg(done.tableIndex + 1)
                                      .arg(done.command, reply));
    if (m_cmdCommands.isEmpty() || done.endsProgram)
        m_programEndReached = true;
    else if (!m_listErrors.open)
        sendNextCmdCommands();
}

// Nothing waits here for the answer: the reply is handled to its end and
// the replies after it go on being read while the box is open.
void CommandQueue::reportError(ErrorReport &report, const QString &entry)
{
    report.lines += entry;
    if (!report.open) {
        report.open = true;
        m_host->writeSerial(QByteArray(1, kFeedHold));
    }
    emit errorReported(errorBoxText());
}

const CommandQueue::ErrorReport *CommandQueue::askedErrors() const
{
    if (m_jobErrors.open)
        return &m_jobErrors;
    return m_listErrors.open ? &m_listErrors : nullptr;
}

QString CommandQueue::errorBoxText() const
{
    const ErrorReport *asked = askedErrors();
    return asked ? tr("Error message(s) received:\n") + asked->lines : QString();
}

void CommandQueue::answerErrorBox(bool goOn)
{
    const ErrorReport *asked = askedErrors();
    if (!asked)
        return;
    const bool jobAsked = asked == &m_jobErrors;
    (jobAsked ? m_jobErrors : m_listErrors) = ErrorReport();
    if (goOn)
        resumeWhenHoldComplete();
    else
        emit abortRequested();
    // What the box held back goes out now.
    if (jobAsked)
        streamOnIfHeldBack();
    else if (m_commandListMode && !m_listErrors.open)
        sendNextCmdCommands();
    if (isErrorBoxOpen())
        emit errorReported(errorBoxText());
}

void CommandQueue::resumeWhenHoldComplete()
{
    m_resumePending = true;
    resumeIfHoldComplete();
}

void CommandQueue::resumeIfHoldComplete()
{
    if (!m_resumePending)
        return;
    if (m_machineState == StateHold0) {
        m_resumePending = false;
        m_host->writeSerial(QByteArray(1, kCycleResume));
    } else if (m_machineState != StateRun && m_machineState != StateHold1) {
        // Not held, nor on the way into the hold: nothing to resume.
        m_resumePending = false;
    }
}

void CommandQueue::onStatusReport(int state)
{
    // Before the job-done box opens: the laser as the job left it.
    showBeam();
    resumeIfHoldComplete();
    if (m_transferDone && state == StateIdle) {
        // Cleared before the job-done box opens, so a report that arrives
        // while it is shown cannot end the job a second time.
        m_transferDone = false;
        emit jobDone();
    }
    const bool allAcknowledged = m_sentCommands.isEmpty() && m_programEndReached
                                 && endsTransfer(state);
    if (m_sending) {
        if (allAcknowledged) {
            m_transferDone = true;
            m_sending = false;
        }
    } else if (m_commandListMode && allAcknowledged && m_cmdCommands.isEmpty()) {
        m_commandListMode = false;
        emit commandListFinished();
    }
}

void CommandQueue::reset(bool echoMarker)
{
    dropEverything();
    m_resetCompleted = false;
    if (m_host->isWifiConnected())
        return;
    SentCommand marker;
    marker.length = resetMarker().size() + 1;
    marker.consoleLine = echoMarker ? m_host->echoCommand(resetMarker()) : -1;
    marker.command = resetMarker();
    m_sentCommands.append(marker);
    m_bookedBytes += marker.length;
}

void CommandQueue::dropEverything()
{
    stopWaitForIdle();
    m_sending = false;
    m_commandListMode = false;
    m_programEndReached = true;
    m_transferDone = false;
    m_homing = false;
    m_resumePending = false;
    m_streamHeld = false;
    m_machineState = StateNone;
    clearQueues();
    beamOff();
}

void CommandQueue::clearQueues()
{
    m_sentCommands.clear();
    m_pendingCommands.clear();
    if (m_bookedBytes != 0) {
        m_bookedBytes = 0;
        emit bufferChanged(0);
    }
}
