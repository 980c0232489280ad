// The connection's construction and the serial port's life: connect, open, read, errors, reconnect, close.
#include "machineconnection.h"

#include "curlthread.h"
#include "fenlowlog.h"
#include "grblprotocol.h"
#include "httpclient.h"
#include "linklossreason.h"

#include <QDebug>
#include <QFileInfo>
#include <QSerialPortInfo>

using namespace GrblProtocol;

MachineConnection::MachineConnection(MachineConnectionHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_curlThread(new curlThread)
{
    m_serialPort.setParity(QSerialPort::NoParity);
    m_serialPort.setDataBits(QSerialPort::Data8);
    m_serialPort.setFlowControl(QSerialPort::NoFlowControl);
    m_serialPort.setStopBits(QSerialPort::OneStop);
    connect(&m_serialPort, &QSerialPort::readyRead, this, &MachineConnection::onSerialPortReadyRead,
            Qt::QueuedConnection);
    connect(&m_serialPort, &QSerialPort::errorOccurred, this, &MachineConnection::onSerialPortError);
    connect(&m_checkDataTimer, &QTimer::timeout, this, &MachineConnection::onCheckDataReceived);
    connect(&m_connectionTimer, &QTimer::timeout, this, &MachineConnection::onTimerConnection);
    connect(&m_statusTimer, &QTimer::timeout, this, &MachineConnection::onTimerStateQuery);
    connect(&m_queue, &CommandQueue::progressChanged, this, &MachineConnection::jobProgress);
    connect(&m_queue, &CommandQueue::jobDone, this, &MachineConnection::jobDone);
    connect(&m_queue, &CommandQueue::resetAnswered, this, &MachineConnection::followResetAnswer);
}

MachineConnection::~MachineConnection()
{
    if (m_curlQThread)
        stopStatusPoller();
    else
        delete m_curlThread;   // never moved to a thread of its own
}

void MachineConnection::startStatusTimer()
{
    m_closeAfterReset = false;
    // Started at the poll interval: at Qt's default of 0 it would spin until
    // the stored options arrive.
    m_statusTimer.start(m_host->connectionOptions().queryStateTime);
}

qint64 MachineConnection::writeSerial(const QByteArray &data)
{
    if (!m_serialPort.isOpen())
        return -1;
    return m_serialPort.write(data);
}

void MachineConnection::disconnectSerial()
{
    m_closeAfterReset = true;
    grblReset();
    m_serialPort.close();
    m_identifyPending = false;
    m_connectionTimer.stop();
    m_statusTimer.stop();
    m_checkDataTimer.stop();
    emit linkClosed();
}

void MachineConnection::connectSerial()
{
    if (m_wifiConnected) {
        m_statusTimer.stop();
        m_wifiConnected = false;
        emit linkClosed();
    }
    const QString port = m_host->listedPort(false);
    if (port.isEmpty()) {
        emit linkClosed();
        return;
    }
    const MachineConnectionHost::Options options = m_host->connectionOptions();
    m_settingsRead = false;
    m_identifyPending = true;
    m_serialPort.setPortName(port);
    m_serialPort.setBaudRate(options.baud);
    qCDebug(lcFenlow) << "baud" << options.baud;
    if (openPort()) {
        m_connectionTimer.stop();
        m_statusTimer.start(options.queryStateTime);
    } else {
        m_identifyPending = false;
    }
}

bool MachineConnection::openPort()
{
    // A flag or error left from an earlier connection must not act on this one.
    m_closeAfterReset = false;
    if (!m_serialPort.open(QIODevice::ReadWrite)) {
        emit linkNotice(LinkNotice::PortBusy);
        m_connectionTimer.stop();
        return false;
    }
    m_lastSerialError = QSerialPort::NoError;
    m_serialLines.clear();
    // The machine on this port has yet to say what it is; an abort of an
    // earlier connection does not follow this one's reset.
    m_modelIdentified = false;
    m_identificationQueried = false;
    m_abortFollowUp.cancel();
    m_queue.setAbortPending(false);
    m_checkDataLines.clear();
    m_checkDataTimer.start(2000);
    qCDebug(lcFenlow) << "openPort()";
    grblReset();
    emit serialOpened();
    return true;
}

void MachineConnection::onSerialPortReadyRead()
{
    if (!m_serialPort.isOpen())
        return;
    m_serialLines.append(m_serialPort.readAll());
    QByteArray line;
    // A handler may close the port (a disconnect waits for the reset banner).
    while (m_serialPort.isOpen() && m_serialLines.takeLine(&line))
        serialPortReturnedMessagesHandle(QString::fromUtf8(line));
}

void MachineConnection::onSerialPortError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError || error == m_lastSerialError)
        return;
    m_lastSerialError = error;
    const QString reason = LinkLossReason::text(error, m_serialPort.errorString(), serialDeviceExists());
    qCDebug(lcFenlow).noquote() << "Serial port error " << error << ": " << reason;
    writeLaserOffWithinBudget();
    const bool wasOpen = m_serialPort.isOpen();
    const int jobLine = wasOpen ? m_queue.jobLine() : 0;
    if (wasOpen) {
        m_serialPort.close();
        // Nothing written to the lost link will be answered, and a closed
        // port says nothing of the baud rate.
        m_queue.dropEverything();
        m_checkDataTimer.stop();
    }
    emit linkLost(reason, wasOpen);
    m_connectionTimer.start(1000);
    m_reconnectAttempts = 0;
    if (jobLine > 0)
        emit jobStopped(JobStop::LinkLost, jobLine, programLines().size(), reason);
}

bool MachineConnection::serialDeviceExists() const
{
    const QString device = QSerialPortInfo(m_serialPort).systemLocation();
    return !device.isEmpty() && QFileInfo::exists(device);
}

void MachineConnection::onTimerConnection()
{
    if (m_serialPort.isOpen())
        return;
    if (m_wifiConnected) {
        m_connectionTimer.stop();
        return;
    }
    const bool givingUp = ++m_reconnectAttempts > 3;
    if (givingUp)
        m_connectionTimer.stop();
    const QString port = m_host->listedPort(true);
    if (port.isEmpty()) {
        // The last word after giving up is that it failed.
        emit linkNotice(givingUp ? LinkNotice::Failed : LinkNotice::Trying);
        return;
    }
    m_serialPort.setPortName(port);
    m_serialPort.setBaudRate(m_host->connectionOptions().baud);
    m_identifyPending = true;
    if (openPort())
        m_connectionTimer.stop();
}

void MachineConnection::onCheckDataReceived()
{
    if (m_checkDataLines.isEmpty()) {
        qCDebug(lcFenlow) << "No data received within 5 seconds. Check baud rate";
        emit linkNotice(LinkNotice::NoData);
    } else {
        m_checkDataTimer.stop();
    }
    m_checkDataLines.clear();
}

void MachineConnection::onTimerStateQuery()
{
    if (m_wifiConnected)
        m_curlThread->requestStatus();
    else if (m_queue.resetCompleted() && m_serialPort.isOpen())
        writeSerial(QByteArray(1, kStatusQuery));
}

// The link closes right after (or is already failing): the line need not be
// booked, only fit into the room the lines in flight leave in the machine's
// receive buffer.
void MachineConnection::writeLaserOffWithinBudget()
{
    const QByteArray line = QByteArrayLiteral("M5\r");
    if (m_queue.pendingBufferBytes() + line.size() <= kReceiveBufferBytes)
        writeSerial(line);
    else
        writeRawLaserLine(QStringLiteral("M5"));
}

void MachineConnection::closeLinkAfterClose()
{
    if (m_serialPort.isOpen())
        m_serialPort.close();
    if (!m_queue.pendingCommands().isEmpty())
        m_queue.clearQueues();
}
