#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "beamstate.h"

class QTimer;

// A command written to the machine and not yet acknowledged.
struct SentCommand
{
    int length = 0;          // characters + 1: the bytes it holds in GRBL's receive buffer
    int consoleLine = -1;    // block of its echo in the console, -1 when not echoed
    int tableIndex = -1;     // program line index; -1 interface and lists; -2, -3 jog
    QString command;         // without line end
    bool endsProgram = false;
};

// A command that did not fit into the receive-buffer budget yet.
struct PendingCommand
{
    QString command;
    int tableIndex = -1;
    bool showInConsole = false;
};

// What the queue asks of whoever shows it: the console, and whether errors
// are to be asked about at all.
class CommandQueueConsole
{
public:
    virtual ~CommandQueueConsole() = default;
    // Appends the text to the console; returns the console block that holds it.
    virtual int echoCommand(const QString &text) = 0;
    virtual bool showProgramCommands() const = 0;
    virtual bool ignoreErrors() const = 0;
};

// What the queue needs of the link that drives it, besides the console.
class CommandQueueHost : public CommandQueueConsole
{
public:
    virtual bool isWifiConnected() const = 0;
    virtual bool isSerialOpen() const = 0;
    virtual qint64 writeSerial(const QByteArray &bytes) = 0;
    // One command request to the Wi-Fi module (several commands separated by "\n").
    virtual void sendWifiCommand(const QString &command) = 0;
};

// The one queue every GRBL command passes on its way to the machine. It keeps
// the commands in flight within GRBL's 127-byte receive buffer, parks what does
// not fit, streams the loaded program, works off command lists one entry per
// acknowledgement and follows a job to its end. Over Wi-Fi nothing is booked:
// the module answers each request itself.
class CommandQueue : public QObject
{
    Q_OBJECT

public:
    enum class Result { Sent, Parked, Dropped, Refused };

    explicit CommandQueue(CommandQueueHost *host, QObject *parent = nullptr);
    ~CommandQueue() override;

    // Commands
    Result queueCommand(const QString &command, int tableIndex, bool showInConsole);
    void sendCommandByLink(const QString &command);
    void sendRealtime(const QByteArray &bytes);
    int pendingBufferBytes() const { return m_bookedBytes; }
    static bool fitsBudget(const QString &command);
    // The text a command travels as over Wi-Fi.
    static QString wifiCommandText(const QString &command);

    // The program
    const QStringList &programLines() const { return m_programLines; }
    void setProgramLines(const QStringList &lines);
    bool startSending();
    void streamProgramLines();
    int nextLine() const { return m_nextLine; }
    int progressPercent() const;
    // The line (from 1) a running job had reached: the oldest line the machine
    // has not acknowledged, else the last line sent. 0 when no job runs.
    int jobLine() const;

    // Command lists. Over serial a list given while another is worked off
    // waits for it: its entries follow the running list's.
    void startCmdCommands(const QStringList &commands);
    void startCmdCommandsDelayed(const QStringList &commands);
    void sendNextCmdCommands();
    QVector<QString> *cmdCommands() { return &m_cmdCommands; }
    void setWaitTickInterval(int milliseconds) { m_waitTickMs = milliseconds; }
    bool isWaitingForIdle() const { return m_waitTimer != nullptr; }

    // Replies. A reply line acknowledges the oldest command when it answers a
    // command, or, for a reset not yet answered, when it is the firmware banner.
    bool isAcknowledgedBy(const QString &line) const;
    void acknowledge(const QString &reply, bool isFirmwareBanner);
    void onStatusReport(int state);

    // Reset: everything dropped, the reset marker booked (serial only).
    void reset(bool echoMarker);
    void dropEverything();
    void clearQueues();
    // Forgets the commands still waiting for room (a jog no longer wanted).
    void dropPendingCommands() { m_pendingCommands.clear(); }

    const QList<SentCommand> &sentCommands() const { return m_sentCommands; }
    const QList<PendingCommand> &pendingCommands() const { return m_pendingCommands; }

    bool sending() const { return m_sending; }
    bool commandListMode() const { return m_commandListMode; }
    void setCommandListMode(bool on) { m_commandListMode = on; }
    bool programEndSent() const { return m_programEndSent; }
    bool programEndReached() const { return m_programEndReached; }
    bool transferDone() const { return m_transferDone; }
    bool resetCompleted() const { return m_resetCompleted; }
    void setResetCompleted(bool completed) { m_resetCompleted = completed; }
    bool abortPending() const { return m_abortPending; }
    void setAbortPending(bool pending) { m_abortPending = pending; }
    bool homing() const { return m_homing; }
    void setHoming(bool homing) { m_homing = homing; }
    int machineState() const { return m_machineState; }
    void setMachineState(int state) { m_machineState = state; }
    // The error box. An error reply to a program line holds the machine and
    // opens the question whether the job goes on; the queue sends no further
    // line until it has the answer. It only keeps the question: whoever shows
    // it does so once the reply is handled, and hands the answer back. The
    // job's errors are asked before those of a command list.
    bool isErrorBoxOpen() const { return m_jobErrors.open || m_listErrors.open; }
    // What the box says: every error of the question asked, with its line
    // (empty when none is open).
    QString errorBoxText() const;
    // goOn: the machine resumes once its hold is complete and the stream
    // goes on; otherwise the job is to be aborted (abortRequested).
    void answerErrorBox(bool goOn);
    // Counts the jobs sent, so a late answer can tell whether its job still runs.
    int jobNumber() const { return m_jobNumber; }
    // Resumes a held job once the hold is complete ("Hold:0"): GRBL ignores a
    // resume while it still decelerates ("Hold:1").
    void resumeWhenHoldComplete();
    bool resumePending() const { return m_resumePending; }
    // While the user is asked about the running job no further line goes
    // out; released, the stream goes on where it stopped.
    void holdStream();
    void releaseStream();
    bool streamHeld() const { return m_streamHeld; }
    const BeamState &beam() const { return m_beam; }

signals:
    void bufferChanged(int bookedBytes);
    void progressChanged(int percent, int linesSent);
    void passTotalChanged(int passes);
    void passCurrentChanged(int pass);
    void jobDone();
    void commandListFinished();
    void commandRefused(const QString &message);
    // A command echoed in the console was answered with an error.
    void echoedCommandFailed(const QString &command, const QString &reply);
    void waitForIdleAbandoned();
    // An error reply opened the error box or joined the open one: text is
    // what the box now says.
    void errorReported(const QString &text);
    void abortRequested();
    void resetAnswered();
    // The laser as the commands written to the machine left it. A job's
    // lines, which may switch it on and off line by line, are told at each
    // status report and when the stream ends.
    void beamChanged(bool on, double power);

private:
    struct ErrorReport
    {
        QString lines;
        bool open = false;
    };

    void book(const QString &command, int tableIndex, bool showInConsole);
    void sendOverWifi(const QString &command, bool showInConsole);
    void writeCommand(const QString &command);
    void refuse(const QString &command);
    bool refuseUnsendable(const QString &command);
    // Of the lines the stream sends (no "%" line): the first too long for the
    // receive buffer, and the first holding a character the machine cannot
    // take (-1: none).
    struct ProgramCheck
    {
        int tooLongLine = -1;
        int unsendableLine = -1;
        QChar refused;
    };
    static ProgramCheck checkProgram(const QStringList &lines);
    void moveWaitingCommands();
    void followStream(const SentCommand &done, const QString &reply);
    bool mayStreamOn() const;
    void followCommandList(const SentCommand &done, const QString &reply, bool isFirmwareBanner);
    void readPassMarker(const QString &command);
    bool isReportedError(const SentCommand &done, const QString &reply) const;
    void reportError(ErrorReport &report, const QString &entry);
    const ErrorReport *askedErrors() const;
    void streamOnIfHeldBack();
    void startWaitForIdle();
    void waitForIdleTick();
    void stopWaitForIdle();
    void beginCommandList(const QStringList &commands);
    bool isCommandListRunning() const;
    void resumeIfHoldComplete();
    void sendCommandListOverWifi();
    void followBeam(const GcodeWords &words);
    void showBeam();
    void beamOff();

    CommandQueueHost *m_host;
    QList<SentCommand> m_sentCommands;
    QList<PendingCommand> m_pendingCommands;
    int m_bookedBytes = 0;
    QStringList m_programLines;
    ProgramCheck m_programCheck;
    int m_nextLine = 0;
    bool m_sending = false;
    bool m_programEndSent = false;
    bool m_programEndReached = false;
    bool m_transferDone = false;
    bool m_commandListMode = false;
    QVector<QString> m_cmdCommands;
    bool m_resetCompleted = false;
    bool m_abortPending = false;
    bool m_homing = false;
    int m_machineState = -1;
    ErrorReport m_jobErrors;
    ErrorReport m_listErrors;
    QTimer *m_waitTimer = nullptr;
    int m_waitTicks = 0;
    int m_waitTickMs = 1000;
    int m_jobNumber = 0;
    bool m_resumePending = false;
    bool m_streamHeld = false;
    BeamState m_beam;
    BeamState m_shownBeam;   // as beamChanged last told it
};
