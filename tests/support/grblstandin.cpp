/*
 * Plays the machine's end of a pseudo-terminal pair. A worker thread polls the terminal, answers
 * realtime bytes at once and gathers the others into lines, whose replies go out immediately,
 * after a delay or on release. The test's thread scripts and inspects it through state guarded by
 * m_mutex, which is released before anything is written to the terminal. m_unacknowledged rises
 * with each line byte taken in and falls when the line's reply is sent.
 */
#include "grblstandin.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Takes an unsigned byte because a signed char would never reach 0x80, where GRBL's extended
// realtime commands begin.
bool isRealtime(unsigned char byte)
{
    return byte == '?' || byte == '!' || byte == '~' || byte == 0x18 || byte >= 0x80;
}

// Raw mode turns off echo, line buffering and newline translation, so bytes pass unchanged. A
// descriptor that is not a terminal is left alone.
void makeRaw(int fd)
{
    termios attributes{};
    if (tcgetattr(fd, &attributes) == 0) {
        cfmakeraw(&attributes);
        tcsetattr(fd, TCSANOW, &attributes);
    }
}

} // namespace

GrblStandIn::GrblStandIn()
{
    // The empty first line puts a "\r\n" ahead of the greeting.
    m_banner = {QByteArray(), QByteArray("Grbl 1.1h ['$' for help]")};
    m_status = "<Idle|MPos:0.000,0.000,0.000|FS:0,0|WCO:0.000,0.000,0.000>";

    // O_NOCTTY keeps the pair from becoming the test's controlling terminal. The slave can be
    // opened only after grantpt() and unlockpt().
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        if (m_master >= 0)
            ::close(m_master);
        // Makes isOpen() false. No thread is started on this path, so the destructor has none to
        // join.
        m_master = -1;
        return;
    }
    const QByteArray terminal = ptsname(m_master);
    // Holding the slave side open keeps the pair alive while the program
    // closes and reopens its port, as a USB adapter stays plugged in.
    m_slaveKeeper = ::open(terminal.constData(), O_RDWR | O_NOCTTY);
    QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/fenlow-grbl-XXXXXX";
    if (mkdtemp(folder.data())) {
        m_linkFolder = folder;
        m_slavePath = folder + "/ttyGRBL";
        if (symlink(terminal.constData(), m_slavePath.constData()) != 0)
            m_slavePath = terminal;
    } else {
        // m_linkFolder stays empty here, so the destructor removes nothing.
        m_slavePath = terminal;
    }
    makeRaw(m_slaveKeeper);
    makeRaw(m_master);
    int wake[2];
    // Without the pipe m_wakeRead stays -1, which poll() ignores; the thread then notices changes
    // at its 50 ms timeout.
    if (pipe(wake) == 0) {
        m_wakeRead = wake[0];
        m_wakeWrite = wake[1];
    }
    // Started last, when the fields the thread uses are set.
    m_thread = std::thread([this] { run(); });
}

GrblStandIn::~GrblStandIn()
{
    // The path goes first: nothing can open this terminal by it any more,
    // whoever gets its number next.
    if (!m_linkFolder.isEmpty()) {
        ::unlink(m_slavePath.constData());
        ::rmdir(m_linkFolder.constData());
    }
    // Set before wake(), so that the thread finds it when poll() returns. The descriptors are
    // closed only after the join, as the thread uses them until then.
    m_stop = true;
    wake();
    if (m_thread.joinable())
        m_thread.join();
    for (int fd : {m_master, m_slaveKeeper, m_wakeRead, m_wakeWrite})
        if (fd >= 0)
            ::close(fd);
    // Reads m_wire without the mutex, which is fine only because the thread has ended.
    dumpWire();
}

// With FENLOW_WIRE_DUMP_DIR set, every byte this machine received (cleared
// records included) is appended to a file named after the running test, so
// two builds' traffic can be compared byte for byte.
void GrblStandIn::dumpWire() const
{
    const QByteArray folder = qgetenv("FENLOW_WIRE_DUMP_DIR");
    if (folder.isEmpty())
        return;
    QString name = QCoreApplication::applicationName() + QLatin1Char('.')
                   + QLatin1String(QTest::currentTestFunction() ? QTest::currentTestFunction() : "none");
    if (QTest::currentDataTag())
        name += QLatin1Char('.') + QString::fromUtf8(QTest::currentDataTag());
    // Keeps a data tag from adding folder levels: "a b/c" becomes "a_b_c".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    QDir().mkpath(QFile::decodeName(folder));
    QFile file(QFile::decodeName(folder) + QLatin1Char('/') + name);
    if (file.open(QIODevice::Append))
        file.write(m_wire + "\n=== end of stand-in ===\n");
}

void GrblStandIn::run()
{
    using Clock = std::chrono::steady_clock;
    char buffer[4096];
    // When the last byte taken in finished its way over the paced line.
    Clock::time_point lineFree = Clock::now();
    while (!m_stop) {
        bool reading = true;
        {
            QMutexLocker lock(&m_mutex);
            reading = m_reading;
        }
        // A machine that does not read is not asked: the terminal fills up.
        pollfd fds[2] = {{reading ? m_master : -1, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
        // Sleeps until the next delayed reply, at most 50 ms. The lower bound matters, since a
        // negative timeout would make poll() wait without end.
        const int ready = poll(fds, 2, qBound(0, msUntilNextReply(), 50));
        // Comes before the checks on input, so delayed replies go out even when the program sends
        // nothing.
        sendDueReplies();
        if (ready <= 0)
            continue;
        if (fds[1].revents & POLLIN) {
            char drain[16];
            (void)!::read(m_wakeRead, drain, sizeof drain);
        }
        if (!(fds[0].revents & POLLIN))
            continue;
        const ssize_t count = ::read(m_master, buffer, sizeof buffer);
        if (count <= 0)
            continue;
        const Clock::time_point arrived = Clock::now();
        // The pace is read again for each byte, so a change applies within a chunk. Delayed
        // replies that fall due meanwhile wait until the chunk is through.
        for (ssize_t i = 0; i < count; ++i) {
            int pace = 0;
            {
                QMutexLocker lock(&m_mutex);
                pace = m_bytesPerSecond;
            }
            // At 1000 bytes a second, three bytes read together on an idle line are handled 1, 2
            // and 3 ms after they arrived.
            if (pace > 0) {
                // A byte takes 1/pace seconds on the line and cannot start
                // before it was written nor before the byte ahead of it is
                // through; sleeping to that moment keeps the rate exact.
                lineFree = std::max(lineFree, arrived)
                           + std::chrono::nanoseconds(1000000000LL / pace);
                std::this_thread::sleep_until(lineFree);
            }
            handleByte(buffer[i]);
        }
    }
}

void GrblStandIn::handleByte(char byte)
{
    // Realtime bytes stay out of the line and the count: "G1?X1\n" brings a status report and the
    // line "G1X1".
    if (isRealtime(static_cast<unsigned char>(byte))) {
        handleRealtime(byte);
        return;
    }
    QByteArray line;
    {
        QMutexLocker lock(&m_mutex);
        m_received.append(byte);
        m_wire.append(byte);
        // The line ending counts too: "G0X1\n" adds 5, and handleLine() frees 4 + 1. The peak is
        // taken before a blank line's byte is given back.
        m_unacknowledged += 1;
        m_maxUnacknowledged = qMax(m_maxUnacknowledged, m_unacknowledged);
        if (byte != '\r' && byte != '\n') {
            m_partial.append(byte);
            return;
        }
        if (m_partial.isEmpty()) {
            // The second half of a "\r\n" ending, or a blank line: GRBL drops
            // it from its buffer without an answer.
            m_unacknowledged -= 1;
            return;
        }
        line = m_partial;
        m_partial.clear();
        m_lines.append(line);
    }
    // Called with the lock released, because handleLine() takes the same non-recursive mutex.
    handleLine(line);
}

void GrblStandIn::handleRealtime(char byte)
{
    QByteArray answer;
    {
        QMutexLocker lock(&m_mutex);
        m_received.append(byte);
        m_wire.append(byte);
        // "!" and "~" are only recorded and counted; they get no answer.
        m_realtime[byte] += 1;
        if (byte == '?') {
            answer = m_status + "\r\n";
        } else if (byte == 0x18) {
            // A reset drops the unfinished line and the replies still owed. The queues and the
            // counter must be cleared together, or a later release would subtract bytes that are
            // no longer counted.
            m_partial.clear();
            m_held.clear();
            m_delayed.clear();
            m_unacknowledged = 0;
            for (const QByteArray &bannerLine : qAsConst(m_banner))
                answer += bannerLine + "\r\n";
        }
    }
    if (!answer.isEmpty())
        writeToProgram(answer);
}

void GrblStandIn::handleLine(const QByteArray &line)
{
    const int lineBytes = line.size() + 1;
    QByteArray reply;
    QByteArray before;
    {
        QMutexLocker lock(&m_mutex);
        // The whole line must match a scripted command exactly. A reply scripted for "$$" replaces
        // the "ok" after the settings, not the settings.
        reply = m_replies.value(line, QByteArray("ok"));
        if (line == "$$") {
            for (const QByteArray &setting : qAsConst(m_settings))
                before += setting + "\r\n";
        }
        if (m_replyDelayMs > 0) {
            using Clock = std::chrono::steady_clock;
            // Delays run one after another: with 100 ms, lines arriving at 0 and 30 ms are
            // answered at 100 and 200 ms. With nothing queued, the delay counts from now.
            const Clock::time_point after = m_delayed.empty() ? Clock::now() : m_delayed.back().due;
            m_delayed.push_back({std::max(after, Clock::now()) + std::chrono::milliseconds(m_replyDelayMs),
                                 before, reply, lineBytes});
            return;
        }
    }
    // The settings go out even while acknowledgements are held; only the closing reply is held
    // back.
    if (!before.isEmpty())
        writeToProgram(before);
    acknowledge(reply, lineBytes);
}

int GrblStandIn::msUntilNextReply() const
{
    QMutexLocker lock(&m_mutex);
    if (m_delayed.empty())
        return 50;
    const auto left = m_delayed.front().due - std::chrono::steady_clock::now();
    // The cast cuts off fractions, so 12.4 ms left gives 13. Without the extra one, poll() would
    // wake too early and spin. An overdue reply can give a negative number, which run() clamps.
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()) + 1;
}

void GrblStandIn::sendDueReplies()
{
    // Locks afresh for each reply, since acknowledge() takes the mutex itself.
    for (;;) {
        DelayedReply next;
        {
            QMutexLocker lock(&m_mutex);
            if (m_delayed.empty() || m_delayed.front().due > std::chrono::steady_clock::now())
                return;
            next = m_delayed.front();
            m_delayed.pop_front();
        }
        if (!next.before.isEmpty())
            writeToProgram(next.before);
        acknowledge(next.reply, next.lineBytes);
    }
}

void GrblStandIn::acknowledge(const QByteArray &reply, int lineBytes)
{
    {
        QMutexLocker lock(&m_mutex);
        // A held line keeps its bytes in the count until it is released.
        if (m_hold) {
            m_held.emplace_back(reply, lineBytes);
            return;
        }
        // Freed before the write, so a test that has seen the answer also sees the lower count.
        m_unacknowledged -= lineBytes;
    }
    writeToProgram(reply + "\r\n");
}

void GrblStandIn::writeToProgram(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    // write() may take only part of the data. Interrupted or momentarily refused writes are tried
    // again; another error drops the rest.
    while (left > 0) {
        const ssize_t written = ::write(m_master, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return;
        }
        data += written;
        left -= written;
    }
}

void GrblStandIn::setBanner(const QByteArrayList &lines)
{
    QMutexLocker lock(&m_mutex);
    m_banner = lines;
}

void GrblStandIn::setStatusReport(const QByteArray &report)
{
    QMutexLocker lock(&m_mutex);
    m_status = report;
}

void GrblStandIn::setSettingsList(const QByteArrayList &lines)
{
    QMutexLocker lock(&m_mutex);
    m_settings = lines;
}

void GrblStandIn::setReply(const QByteArray &command, const QByteArray &reply)
{
    QMutexLocker lock(&m_mutex);
    // Give the reply without a line ending, as acknowledge() adds it. A second reply for the same
    // command replaces the first.
    m_replies.insert(command, reply);
}

void GrblStandIn::setBytesPerSecond(int bytesPerSecond)
{
    QMutexLocker lock(&m_mutex);
    m_bytesPerSecond = qMax(0, bytesPerSecond);
}

void GrblStandIn::setReplyDelay(int milliseconds)
{
    QMutexLocker lock(&m_mutex);
    m_replyDelayMs = qMax(0, milliseconds);
}

void GrblStandIn::setReading(bool reading)
{
    {
        QMutexLocker lock(&m_mutex);
        m_reading = reading;
    }
    // Makes the thread rebuild its poll set now instead of at the next timeout.
    wake();
}

void GrblStandIn::wake()
{
    if (m_wakeWrite >= 0) {
        // The byte stays in the pipe until read, so a wake sent before poll() begins is not lost.
        const char byte = 0;
        (void)!::write(m_wakeWrite, &byte, 1);
    }
}

// Turning the hold off does not send what is already held; that takes releaseAcknowledgements().
void GrblStandIn::holdAcknowledgements(bool hold)
{
    QMutexLocker lock(&m_mutex);
    m_hold = hold;
}

void GrblStandIn::releaseAcknowledgements(int count)
{
    QByteArray out;
    {
        QMutexLocker lock(&m_mutex);
        // A negative count never reaches 0 and so empties the queue; 2 releases the two oldest, 0
        // none.
        while (!m_held.empty() && count != 0) {
            out += m_held.front().first + "\r\n";
            m_unacknowledged -= m_held.front().second;
            m_held.pop_front();
            if (count > 0)
                --count;
        }
    }
    if (!out.isEmpty())
        writeToProgram(out);
}

int GrblStandIn::heldAcknowledgements() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_held.size());
}

void GrblStandIn::send(const QByteArray &bytes)
{
    // Adds no line ending and leaves the counters alone.
    writeToProgram(bytes);
}

QByteArray GrblStandIn::received() const
{
    QMutexLocker lock(&m_mutex);
    return m_received;
}

QByteArrayList GrblStandIn::receivedLines() const
{
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

int GrblStandIn::realtimeCount(char byte) const
{
    QMutexLocker lock(&m_mutex);
    // value() gives 0 for a byte never seen, without inserting it.
    return m_realtime.value(byte);
}

int GrblStandIn::maxUnacknowledged() const
{
    QMutexLocker lock(&m_mutex);
    return m_maxUnacknowledged;
}

int GrblStandIn::unacknowledged() const
{
    QMutexLocker lock(&m_mutex);
    return m_unacknowledged;
}

void GrblStandIn::clearRecord()
{
    QMutexLocker lock(&m_mutex);
    m_received.clear();
    m_lines.clear();
    m_realtime.clear();
    // Bytes still unanswered go on filling the buffer, so the new peak starts from them, not from
    // 0. A line in progress is kept too.
    m_maxUnacknowledged = m_unacknowledged;
}
