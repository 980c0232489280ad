// The link to the machine: the connection dialog, its indicator and the
// connection host set up, the switch between the serial and the Wi-Fi link,
// and the window's methods that hand the link's work to the connection.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "dialogconnectcomlist.h"
#include "globalerrortips.h"
#include "linkindicator.h"
#include "networksetting.h"
#include "previewthread.h"
#include "sdcarddrawer.h"

#include <QLabel>

namespace {

// A plain function with the signal's argument, so that initThreads() can connect moduleTimedOut to
// it directly.
void showToast(const QString &text)
{
    GlobalErrorTips::instance()->showTips(text);
}

} // namespace

// The dialog is made first because the connection host and the indicator both receive its pointer.
// The status timer and the window's signal connections follow once those receivers exist.
void frmMain::initSerialPort()
{
    m_connectionDialog = new DialogConnectComList(this);
    m_connectionDialog->hide();
    m_connectionDialog->reflashCom();
    // Handed over as functions, so the dialog reads the link's state at the moment it asks and
    // keeps no copy that could go stale.
    m_connectionDialog->setLinkStateQueries([this] { return m_wifiConnected; },
                                            [this] { return m_serialPort.isOpen(); });
    m_connectionHost.attach(m_connection,
                            {this, ui->txtConsole, m_settings, m_machineSettings, m_connectionDialog});
    m_linkIndicator = new LinkIndicator(
        m_connection, {ui->pushButton_open, ui->label_Mode, ui->label_IP, ui->txtStatus, m_connectionDialog}, this,
        [this](int linkMode) {
            // Stored before the call, because comDisconnectAndConnect() picks the link by this
            // member.
            m_linkMode = linkMode;
            comDisconnectAndConnect();
        },
        [this](bool connected) { graphicsViewTextsVisibled(connected); });
    m_connection.startStatusTimer();
    connectConnectionSignals();
}

// Needs m_networkSetting to be there already, as it is the receiver of a connection made here.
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
    return m_connectionHost.getDeviceIp();
}

// One toggle for both links. With link mode 0 an open port is closed and a closed one opened; any
// other mode does the same with Wi-Fi. Mode 0 with the port open, for example, ends in
// disconnectSerial().
void frmMain::comDisconnectAndConnect()
{
    if (m_linkMode == 0) {
        // The address and the SD-card drawer belong to the Wi-Fi link, so the serial branch clears
        // them whether it connects or disconnects.
        ui->label_IP->clear();
        m_sdCardDrawer->setShown(false);
        if (m_serialPort.isOpen())
            m_connection.disconnectSerial();
        else
            m_connection.connectSerial();
    } else if (m_wifiConnected) {
        m_connection.disconnectWifi();
        m_sdCardDrawer->setShown(false);
    } else {
        // The drawer is not shown here: the wifiOpened signal does that once the link is really
        // up.
        m_connection.connectWifi();
    }
    refreshControlStates();
}

bool frmMain::openPort()
{
    return m_connection.openPort();
}

// Usable only after initSerialPort(), which creates the indicator.
void frmMain::showLinkStatus(const QString &text)
{
    m_linkIndicator->showStatus(text);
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

void frmMain::httpReturnedMessagesHandle(const QString &line)
{
    m_connection.httpReturnedMessagesHandle(line);
}

void frmMain::setSdEngraveStarted(bool started)
{
    m_connection.setSdEngraveStarted(started);
}

void frmMain::onSerialPortReadyRead()
{
    m_connection.onSerialPortReadyRead();
}

void frmMain::onSerialPortError(QSerialPort::SerialPortError error)
{
    m_connection.onSerialPortError(error);
}

void frmMain::onTimerConnection()
{
    m_connection.onTimerConnection();
}

void frmMain::onCheckDataReceived()
{
    m_connection.onCheckDataReceived();
}

void frmMain::onTimerStateQuery()
{
    m_connection.onTimerStateQuery();
}
