// The link to the machine: the serial port and the Wi-Fi module, connecting
// and disconnecting, the reconnect after serial errors, the check that data
// arrives, the status poll, HTTP requests and the connection indicator.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "curlthread.h"
#include "dialogconnectcomlist.h"
#include "frmsettings.h"
#include "globalerrortips.h"
#include "httpclient.h"
#include "grblprotocol.h"
#include "httpcommandurl.h"
#include "linklossreason.h"
#include "networksetting.h"
#include "previewthread.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QSerialPortInfo>
#include <QThread>

namespace {

QString indicatorStyle(const char *colour)
{
    return QStringLiteral("QPushButton{color: white; background-color: %1; border-radius: 6px; font-size: 16px;}"
                          "QPushButton:hover{background-color: #D0D0D0; border: 2px solid transparent;}"
                          "QPushButton:pressed{background-color: #D0D0D0;}"
                          "QPushButton:disabled{background-color: rgb(156, 156, 156);}")
        .arg(QLatin1String(colour));
}

void showToast(const QString &text)
{
    GlobalErrorTips::instance()->showTips(text);
}

} // namespace

void frmMain::initSerialPort()
{
    m_closeAfterReset = false;
    m_serialPort.setParity(QSerialPort::NoParity);
    m_serialPort.setDataBits(QSerialPort::Data8);
    m_serialPort.setFlowControl(QSerialPort::NoFlowControl);
    m_serialPort.setStopBits(QSerialPort::OneStop);

    m_connectionDialog = new DialogConnectComList(this);
    m_connectionDialog->hide();
    m_connectionDialog->reflashCom();
    m_connectionDialog->setLinkStateQueries([this] { return m_wifiConnected; },
                                            [this] { return m_serialPort.isOpen(); });

    connect(ui->pushButton_open, &QPushButton::clicked, this, [this] {
        if (m_connectionDialog->isVisible()) {
            m_connectionDialog->close();
            return;
        }
        setEnabled(false);
        m_connectionDialog->setEnabled(true);
        m_connectionDialog->exec();
        setEnabled(true);
    });
    connect(m_connectionDialog, &DialogConnectComList::wiredConnection, this, [this] {
        m_linkMode = 0;
        comDisconnectAndConnect();
    });
    connect(m_connectionDialog, &DialogConnectComList::wirelessConnection, this, [this] {
        m_linkMode = 1;
        comDisconnectAndConnect();
    });
    connect(&m_serialPort, &QSerialPort::readyRead, this, &frmMain::onSerialPortReadyRead,
            Qt::QueuedConnection);
    connect(&m_serialPort, &QSerialPort::errorOccurred, this, &frmMain::onSerialPortError);
    connect(&m_checkDataTimer, &QTimer::timeout, this, &frmMain::onCheckDataReceived);

    connect(&m_connectionTimer, &QTimer::timeout, this, &frmMain::onTimerConnection);
    connect(&m_statusTimer, &QTimer::timeout, this, &frmMain::onTimerStateQuery);
    // Started at the poll interval: at Qt's default of 0 it would spin until
    // the stored options arrive.
    m_statusTimer.start(m_settings->queryStateTime());
    connectCommandQueue();
}

void frmMain::initHttpClient()
{
    m_curl = std::make_unique<HttpClient>();
}

void frmMain::initThreads()
{
    m_previewThread = new preViewThread(this);
    m_curlQThread = new QThread;
    m_curlThread = new curlThread;
    connect(m_curlThread, &curlThread::curlThreadReturnMessage, this, &frmMain::httpReturnedMessagesHandle);
    connect(m_curlThread, &curlThread::returnTimeOutInfo, this, &showToast);
    // The status polls tell the module dialog when the module answers again after a restart.
    connect(m_curlThread, &curlThread::curlThreadReturnMessage, m_networkSetting,
            [this] { m_networkSetting->setModuleReachable(true); });
    connect(m_curlThread, &curlThread::returnTimeOutInfo, m_networkSetting,
            [this] { m_networkSetting->setModuleReachable(false); });
    m_curlThread->moveToThread(m_curlQThread);
    connect(m_curlQThread, &QThread::finished, m_curlThread, &QObject::deleteLater);
    m_curlQThread->start();
}

void frmMain::stopStatusPoller()
{
    // The poller may be inside a request: it is waited for, so no request is
    // in flight when the HTTP client's process-wide state goes.
    if (!m_curlQThread)
        return;
    m_curlQThread->quit();
    m_curlQThread->wait();
    delete m_curlQThread;
    m_curlQThread = nullptr;
    m_curlThread = nullptr;
}

QString frmMain::getDeviceIp() const
{
    return m_connectionDialog ? m_connectionDialog->ipText() : QString();
}

void frmMain::resetLinkIndicator()
{
    showLinkStatus(tr("未连接"));
    m_connectionDialog->setConnectButtonText(tr("连接"));
    m_connectionDialog->setRefreshEnabled(true);
    m_connectionDialog->setConnectButtonEnabled(true);
    m_connectionDialog->setPortListEnabled(true);
}

void frmMain::comDisconnectAndConnect()
{
    if (m_linkMode == 0) {
        ui->label_IP->clear();
        setSdCardPanelShown(false);
        if (m_serialPort.isOpen())
            disconnectSerial();
        else
            connectSerial();
    } else if (m_wifiConnected) {
        disconnectWifi();
    } else {
        connectWifi();
    }
    refreshControlStates();
}

void frmMain::disconnectSerial()
{
    m_closeAfterReset = true;
    grblReset();
    m_serialPort.close();
    m_identifyPending = false;
    m_connectionTimer.stop();
    m_statusTimer.stop();
    m_checkDataTimer.stop();
    resetLinkIndicator();
}

void frmMain::connectSerial()
{
    if (m_wifiConnected) {
        m_statusTimer.stop();
        resetLinkIndicator();
        m_wifiConnected = false;
    }
    const QString port = m_connectionDialog->portName();
    if (port.isEmpty()) {
        resetLinkIndicator();
        return;
    }
    m_settingsRead = false;
    m_identifyPending = true;
    m_serialPort.setPortName(port);
    m_serialPort.setBaudRate(m_settings->baud());
    qCDebug(lcFenlow) << "baud" << m_settings->baud();
    if (openPort()) {
        m_connectionTimer.stop();
        m_statusTimer.start(m_settings->queryStateTime());
    } else {
        m_identifyPending = false;
    }
}

void frmMain::disconnectWifi()
{
    grblReset();
    m_identifyPending = false;
    m_statusTimer.stop();
    resetLinkIndicator();
    m_wifiConnected = false;
    setSdCardPanelShown(false);
}

void frmMain::connectWifi()
{
    if (m_serialPort.isOpen()) {
        m_serialPort.close();
        m_identifyPending = false;
        m_closeAfterReset = true;
        m_connectionTimer.stop();
        m_statusTimer.stop();
        resetLinkIndicator();
    }
    if (!checkIpReachable())
        return;
    m_identifyPending = true;
    m_commandQueue.setResetCompleted(true);
    // The poller asks the module the dialog names, at the Wi-Fi interval.
    m_curlThread->setIp(getDeviceIp());
    m_curlThread->setTimeout(m_settings->httpQueryStateTime());
    m_statusTimer.start(m_settings->httpQueryStateTime());
    m_settingsRead = false;
    showLinkStatus(tr("无线已连接"));
    m_connectionDialog->setConnectButtonText(tr("断开"));
    ui->label_IP->setText(getDeviceIp());
    setSdCardPanelShown(true);
}

bool frmMain::openPort()
{
    // A flag or error left from an earlier connection must not act on this one.
    m_closeAfterReset = false;
    if (!m_serialPort.open(QIODevice::ReadWrite)) {
        showLinkStatus(tr("端口繁忙"));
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
    m_commandQueue.setAbortPending(false);
    m_checkDataLines.clear();
    m_checkDataTimer.start(2000);
    ui->txtStatus->setText(tr("Port opened"));
    ui->txtStatus->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                     .arg(QStringLiteral("rgb(255,255,255)"), QStringLiteral("rgb(0,0,0)")));
    qCDebug(lcFenlow) << "openPort()";
    grblReset();
    m_connectionDialog->setConnectButtonText(tr("断开"));
    showLinkStatus(tr("有线已连接"));
    m_connectionDialog->setRefreshEnabled(false);
    m_connectionDialog->setPortListEnabled(false);
    return true;
}

void frmMain::onSerialPortReadyRead()
{
    if (!m_serialPort.isOpen())
        return;
    m_serialLines.append(m_serialPort.readAll());
    QByteArray line;
    // A handler may close the port (a disconnect waits for the reset banner).
    while (m_serialPort.isOpen() && m_serialLines.takeLine(&line))
        serialPortReturnedMessagesHandle(QString::fromUtf8(line));
}

void frmMain::onSerialPortError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError || error == m_lastSerialError)
        return;
    m_lastSerialError = error;
    const QString reason = LinkLossReason::text(error, m_serialPort.errorString(), serialDeviceExists());
    qCDebug(lcFenlow).noquote() << "Serial port error " << error << ": " << reason;
    writeLaserOffWithinBudget();
    const bool wasOpen = m_serialPort.isOpen();
    const int jobLine = wasOpen ? m_commandQueue.jobLine() : 0;
    m_connectionDialog->setConnectButtonText(tr("连接"));
    // The reason alone says too little: the toast names the lost link.
    showLinkStatus(wasOpen ? tr("Connection to the machine lost: %1").arg(reason) : reason);
    m_connectionDialog->setRefreshEnabled(true);
    m_connectionDialog->setConnectButtonEnabled(true);
    m_connectionDialog->setPortListEnabled(true);
    if (wasOpen) {
        m_serialPort.close();
        // Nothing written to the lost link will be answered.
        m_commandQueue.dropEverything();
        refreshControlStates();
        m_connectionDialog->reflashCom();
    }
    m_connectionTimer.start(1000);
    m_reconnectAttempts = 0;
    if (jobLine > 0)
        reportJobStopped(tr("The connection to the machine was lost during the job, at line %1 of %2 (%3). "
                            "The job was stopped.")
                             .arg(jobLine)
                             .arg(programLines().size())
                             .arg(reason));
}

bool frmMain::serialDeviceExists() const
{
    const QString device = QSerialPortInfo(m_serialPort).systemLocation();
    return !device.isEmpty() && QFileInfo::exists(device);
}

void frmMain::onTimerConnection()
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
    m_connectionDialog->reflashCom();
    const QString port = m_connectionDialog->portName();
    if (port.isEmpty()) {
        // The last word after giving up is that it failed.
        showLinkStatus(givingUp ? tr("连接失败") : tr("尝试连接中"));
        return;
    }
    m_serialPort.setPortName(port);
    m_serialPort.setBaudRate(m_settings->baud());
    m_identifyPending = true;
    if (openPort())
        m_connectionTimer.stop();
}

void frmMain::onCheckDataReceived()
{
    if (m_checkDataLines.isEmpty()) {
        qCDebug(lcFenlow) << "No data received within 5 seconds. Check baud rate";
        showToast(tr("没有数据返回,检测波特率是否设置成功"));
    } else {
        m_checkDataTimer.stop();
    }
    m_checkDataLines.clear();
}

void frmMain::onTimerStateQuery()
{
    if (m_wifiConnected)
        m_curlThread->requestStatus();
    else if (m_commandQueue.resetCompleted() && m_serialPort.isOpen())
        writeSerial(QByteArray(1, GrblProtocol::kStatusQuery));
}

void frmMain::showLinkStatus(const QString &text)
{
    const bool connected = text.contains(tr("有线已连接")) || text.contains(tr("无线已连接"))
                           || text.contains(QStringLiteral("串口连接成功"));
    ui->pushButton_open->setStyleSheet(indicatorStyle(connected ? "green" : "red"));
    ui->label_Mode->setStyleSheet(
        QStringLiteral("color: %1; font-size: 30px;").arg(QLatin1String(connected ? "green" : "red")));
    if (!connected)
        ui->pushButton_open->setText(tr("设备连接"));
    graphicsViewTextsVisibled(connected);
    showToast(text);
}

void frmMain::showInitialLinkStatus()
{
    // A Wi-Fi link made before this first word already shows as connected.
    if (m_wifiConnected)
        return;
    showLinkStatus(m_serialPort.isOpen() ? tr("串口连接成功") : tr("请连接串口"));
}

bool frmMain::httpGetRequest(const QString &url)
{
    if (!m_curl || !m_curl->isValid())
        return false;
    const HttpResult result = m_curl->get(url, m_settings->queryStateTime() + 500);
    const bool answered = result.ok && result.responseCode / 100 == 2;
    m_networkSetting->setModuleReachable(answered);
    if (answered) {
        for (const QString &line : HttpClient::replyLines(result.body))
            httpReturnedMessagesHandle(line);
        return true;
    }
    const QString error = result.ok ? QStringLiteral("HTTP %1").arg(result.responseCode) : result.errorText;
    qCWarning(lcFenlow).noquote() << "Failed to perform HTTP request: " << error;
    setTimedStatusText(tr("错误信息:%1").arg(error));
    if (result.timedOut)
        qCWarning(lcFenlow) << "Request timed out";
    return false;
}

bool frmMain::checkIpReachable()
{
    const QString address = getDeviceIp();
    HttpClient probe;
    const HttpResult answer = probe.head(HttpCommandUrl::probe(address), m_settings->queryStateTime() + 500);
    if (!answer.ok || answer.responseCode != 200) {
        showToast(tr("IP is not reachable"));
        return false;
    }
    qCDebug(lcFenlow) << "IP is reachable.";
    // Up while the module's information is read, so its replies take the
    // Wi-Fi road; down again when that fails, so the link is never half up.
    m_wifiConnected = true;
    if (httpGetRequest(HttpCommandUrl::reportInfo(address)))
        return true;
    m_wifiConnected = false;
    return false;
}

void frmMain::sendWifiCommand(const QString &command)
{
    qCDebug(lcFenlow).noquote() << "qString=" + HttpCommandUrl::commandForLog(getDeviceIp(), command);
    httpGetRequest(HttpCommandUrl::command(getDeviceIp(), command));
}
