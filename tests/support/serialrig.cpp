/*
 * Runs a CommandQueue over a QSerialPort from the event loop and records what comes of it.
 * Received lines go from readLines to the queue, which calls back through the host methods to
 * write, echo and ask, while a timer sends status queries in between. open() has to come first, as
 * writeSerial returns -1 while the port is closed.
 */
#include "serialrig.h"

#include "grblprotocol.h"

SerialRig::SerialRig()
    : m_queue(this)
{
    m_statusTimer.setInterval(20);
    connect(&m_statusTimer, &QTimer::timeout, this, &SerialRig::poll);
    connect(&m_port, &QSerialPort::readyRead, this, &SerialRig::readLines, Qt::QueuedConnection);
    connect(&m_queue, &CommandQueue::jobDone, this, [this] {
        ++m_jobsDone;
        m_ackedAtJobDone = m_linesAcknowledged;
    });
}

SerialRig::~SerialRig() = default;

bool SerialRig::open(const QString &portName, int baud)
{
    m_port.setPortName(portName);
    m_port.setBaudRate(baud);
    if (!m_port.open(QIODevice::ReadWrite))
        return false;
    // Reset before the byte goes out, so no reply to it can meet the queue in its earlier state.
    m_queue.reset(false);
    writeSerial(QByteArray(1, GrblProtocol::kSoftReset));
    m_statusTimer.start();
    return true;
}

void SerialRig::close()
{
    m_statusTimer.stop();
    m_port.close();
}

void SerialRig::setStatusInterval(int milliseconds)
{
    m_statusTimer.setInterval(milliseconds);
}

qint64 SerialRig::writeSerial(const QByteArray &bytes)
{
    return m_port.isOpen() ? m_port.write(bytes) : -1;
}

int SerialRig::echoCommand(const QString &text)
{
    m_console.append(text);
    return m_console.size() - 1;
}

bool SerialRig::askToIgnoreErrors(const QString &text)
{
    m_errorTexts.append(text);
    return m_ignoreAnswer;
}

void SerialRig::updateErrorText(const QString &text)
{
    m_errorTexts.append(text);
}

void SerialRig::readLines()
{
    // A line still without its newline stays in the port's buffer until more bytes arrive.
    while (m_port.canReadLine()) {
        const QString line = QString::fromUtf8(m_port.readLine().trimmed());
        // Asked before takeReply, which may change what the queue waits for. The count rises only
        // afterwards, so a jobDone emitted inside takeReply records the count without this line.
        const bool acknowledges = m_queue.isAcknowledgedBy(line);
        m_queue.takeReply(line);
        if (acknowledges)
            ++m_linesAcknowledged;
    }
}

void SerialRig::poll()
{
    if (m_queue.resetCompleted() && m_port.isOpen())
        m_port.write(QByteArray(1, GrblProtocol::kStatusQuery));
}
