#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QMutex>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

// A GRBL machine on a pseudo-terminal pair. The program under test opens
// slavePath() as it would a USB adapter; the stand-in answers on its own
// thread, so a test may block its GUI thread without stalling the machine.
//
// slavePath() is a link of the stand-in's own to the terminal, gone with the
// stand-in. Terminal numbers are reused at once by the next pair anyone opens,
// and the serial port's lock file is named after the path it opens: through
// the bare terminal path a port left open (or reopened) by a window whose
// stand-in has gone would hold the lock of, or reach, a later test's machine,
// in this process or in another test run beside it.
//
// It answers every command line with "ok" (or a scripted reply), the byte 0x18
// with the banner, "?" with the status report and "$$" with the settings list.
// It keeps every byte it received and the most bytes it ever held without an
// answer, which is what GRBL's 127-byte receive buffer has to hold.
class GrblStandIn
{
public:
    GrblStandIn();
    ~GrblStandIn();

    bool isOpen() const { return m_master >= 0; }
    QByteArray slavePath() const { return m_slavePath; }

    // Script
    void setBanner(const QByteArrayList &lines);          // sent after 0x18
    void setStatusReport(const QByteArray &report);       // answer to "?"
    void setSettingsList(const QByteArrayList &lines);    // answer to "$$", then "ok"
    void setReply(const QByteArray &command, const QByteArray &reply); // in place of "ok"
    void setBytesPerSecond(int bytesPerSecond);           // 0: as fast as it can
    // Each line is answered this long after the answer before it (or after it
    // arrived), as a machine that takes its time over every command.
    void setReplyDelay(int milliseconds);
    // A machine that stops reading: what the program writes piles up in the
    // terminal until it reads again.
    void setReading(bool reading);

    // Acknowledgements held back are sent, oldest first, on release.
    void holdAcknowledgements(bool hold);
    void releaseAcknowledgements(int count = -1);
    int heldAcknowledgements() const;

    // Sends raw bytes to the program, as the machine would on its own.
    void send(const QByteArray &bytes);

    // Record
    QByteArray received() const;
    QByteArrayList receivedLines() const;   // command lines without "\r"
    int realtimeCount(char byte) const;
    int maxUnacknowledged() const;
    int unacknowledged() const;
    void clearRecord();

    // Waits (processing the caller's events) until pred holds or the time is up.
    template<typename Pred> bool waitFor(Pred pred, int timeoutMs = 5000) const;

private:
    void run();
    void handleByte(char byte);
    void handleRealtime(char byte);
    void handleLine(const QByteArray &line);
    void acknowledge(const QByteArray &reply, int lineBytes);
    void sendDueReplies();
    int msUntilNextReply() const;
    void wake();
    void writeToProgram(const QByteArray &bytes);
    void dumpWire() const;

    int m_master = -1;
    int m_slaveKeeper = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    QByteArray m_slavePath;
    QByteArray m_linkFolder;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};

    mutable QMutex m_mutex;
    QByteArrayList m_banner;
    QByteArray m_status;
    QByteArrayList m_settings;
    QHash<QByteArray, QByteArray> m_replies;
    int m_bytesPerSecond = 0;
    int m_replyDelayMs = 0;
    bool m_reading = true;
    struct DelayedReply
    {
        std::chrono::steady_clock::time_point due;
        QByteArray before;   // lines that come ahead of the answer ("$$")
        QByteArray reply;
        int lineBytes;
    };
    std::deque<DelayedReply> m_delayed;
    bool m_hold = false;
    std::deque<std::pair<QByteArray, int>> m_held;  // reply, bytes it frees
    QByteArray m_received;
    QByteArray m_wire;   // like m_received, never cleared
    QByteArrayList m_lines;
    QByteArray m_partial;
    QHash<char, int> m_realtime;
    int m_unacknowledged = 0;
    int m_maxUnacknowledged = 0;
};

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

template<typename Pred>
bool GrblStandIn::waitFor(Pred pred, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}
