// The link to the machine as the window shows it: the connection dialog and
// the indicator, what the connection says of its link, and the Part of the
// window's methods that hand the link's work to the connection.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "dialogconnectcomlist.h"
#include "frmsettings.h"
#include "globalerrortips.h"
#include "networksetting.h"
#include "parametersettings.h"
#include "previewthread.h"

#include <QLabel>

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
    m_connection.startStatusTimer();
    connectLinkSignals();
    connectCommandQueue();
    connectReplySignals();
    connectSdJobSignals();
}

void frmMain::connectLinkSignals()
{
    connect(&m_connection, &MachineConnection::serialOpened, this, &frmMain::showSerialOpened);
    connect(&m_connection, &MachineConnection::wifiOpened, this, &frmMain::showWifiOpened);
    connect(&m_connection, &MachineConnection::linkClosed, this, &frmMain::resetLinkIndicator);
    connect(&m_connection, &MachineConnection::linkLost, this, &frmMain::showLinkLost);
    connect(&m_connection, &MachineConnection::linkNotice, this, &frmMain::showLinkNotice);
    connect(&m_connection, &MachineConnection::linkStateChanged, this, &frmMain::refreshControlStates);
    connect(&m_connection, &MachineConnection::httpFailed, this,
            [this](const QString &error) { setTimedStatusText(tr("错误信息:%1").arg(error)); });
}

MachineConnectionHost::Options frmMain::connectionOptions() const
{
    Options options;
    options.baud = m_settings->baud();
    options.queryStateTime = m_settings->queryStateTime();
    options.httpQueryStateTime = m_settings->httpQueryStateTime();
    options.autoHome = m_settings->autoHome();
    options.showUICommands = m_settings->showUICommands();
    options.previewLaserPower = m_parameterSettings ? m_parameterSettings->previewLaserPower() : 0;
    options.workMode = m_workMode;
    return options;
}

QString frmMain::listedPort(bool relist)
{
    if (relist)
        m_connectionDialog->reflashCom();
    return m_connectionDialog->portName();
}

void frmMain::initThreads()
{
    m_previewThread = new preViewThread(this);
    m_connection.initThreads();
    connect(&m_connection, &MachineConnection::moduleTimedOut, this, &showToast);
    // The status polls tell the module dialog when the module answers again after a restart.
    connect(&m_connection, &MachineConnection::moduleReachable, m_networkSetting,
            &NetworkSetting::setModuleReachable);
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
            m_connection.disconnectSerial();
        else
            m_connection.connectSerial();
    } else if (m_wifiConnected) {
        m_connection.disconnectWifi();
        setSdCardPanelShown(false);
    } else {
        m_connection.connectWifi();
    }
    refreshControlStates();
}

bool frmMain::openPort()
{
    return m_connection.openPort();
}

void frmMain::showSerialOpened()
{
    ui->txtStatus->setText(tr("Port opened"));
    ui->txtStatus->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                     .arg(QStringLiteral("rgb(255,255,255)"), QStringLiteral("rgb(0,0,0)")));
    m_connectionDialog->setConnectButtonText(tr("断开"));
    showLinkStatus(tr("有线已连接"));
    m_connectionDialog->setRefreshEnabled(false);
    m_connectionDialog->setPortListEnabled(false);
}

void frmMain::showWifiOpened()
{
    showLinkStatus(tr("无线已连接"));
    m_connectionDialog->setConnectButtonText(tr("断开"));
    ui->label_IP->setText(getDeviceIp());
    setSdCardPanelShown(true);
}

void frmMain::showLinkLost(const QString &reason, bool wasOpen)
{
    m_connectionDialog->setConnectButtonText(tr("连接"));
    // The reason alone says too little: the toast names the lost link.
    showLinkStatus(wasOpen ? tr("Connection to the machine lost: %1").arg(reason) : reason);
    m_connectionDialog->setRefreshEnabled(true);
    m_connectionDialog->setConnectButtonEnabled(true);
    m_connectionDialog->setPortListEnabled(true);
    if (wasOpen) {
        refreshControlStates();
        m_connectionDialog->reflashCom();
    }
}

void frmMain::showLinkNotice(MachineConnection::LinkNotice notice)
{
    switch (notice) {
    case MachineConnection::LinkNotice::PortBusy:
        showLinkStatus(tr("端口繁忙"));
        break;
    case MachineConnection::LinkNotice::Trying:
        showLinkStatus(tr("尝试连接中"));
        break;
    case MachineConnection::LinkNotice::Failed:
        showLinkStatus(tr("连接失败"));
        break;
    case MachineConnection::LinkNotice::NoData:
        showToast(tr("没有数据返回,检测波特率是否设置成功"));
        break;
    case MachineConnection::LinkNotice::ModuleUnreachable:
        showToast(tr("IP is not reachable"));
        break;
    }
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

qint64 frmMain::writeSerial(const QByteArray &data)
{
    return m_connection.writeSerial(data);
}

bool frmMain::httpGetRequest(const QString &url)
{
    return m_connection.httpGetRequest(url);
}

bool frmMain::checkIpReachable()
{
    return m_connection.checkIpReachable();
}
