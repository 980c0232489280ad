/*
 * Shows the state of the machine link in the window's button, labels and dialog. The constructor
 * wires it up: the connection's signals lead to the show methods and reset(), the dialog's two
 * choices to the connectAsked callback. Changes of state pass through showStatus(), which sets the
 * colours, tells the connectedShown callback and raises a toast. The methods around it bring the
 * dialog's controls into line with that state.
 */
#include "linkindicator.h"

#include "dialogconnectcomlist.h"
#include "globalerrortips.h"
#include "machineconnection.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString indicatorStyle(const char *colour)
{
    // Only the resting background takes the colour; hovered, pressed and disabled the button is
    // grey whatever the link.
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

LinkIndicator::LinkIndicator(MachineConnection &connection, const Widgets &widgets, QWidget *window,
                             std::function<void(int)> connectAsked, std::function<void(bool)> connectedShown)
    : QObject(window)
    , m_connection(connection)
    , m_widgets(widgets)
    , m_window(window)
    , m_connectedShown(std::move(connectedShown))
{
    connect(widgets.button, &QPushButton::clicked, this, &LinkIndicator::openDialog);
    // The callback is captured by copy, because the parameter is gone once the constructor returns
    // and no member keeps it.
    connect(widgets.dialog, &DialogConnectComList::wiredConnection, this, [connectAsked] { connectAsked(0); });
    connect(widgets.dialog, &DialogConnectComList::wirelessConnection, this, [connectAsked] { connectAsked(1); });

    connect(&connection, &MachineConnection::serialOpened, this, &LinkIndicator::showSerialOpened);
    connect(&connection, &MachineConnection::wifiOpened, this, &LinkIndicator::showWifiOpened);
    connect(&connection, &MachineConnection::linkClosed, this, &LinkIndicator::reset);
    connect(&connection, &MachineConnection::linkLost, this, &LinkIndicator::showLinkLost);
    // The first three notices are states and turn the indicator red. The last two only raise a
    // toast and leave the colours and the connected state alone.
    connect(&connection, &MachineConnection::linkNotice, this, [this](MachineConnection::LinkNotice notice) {
        switch (notice) {
        case MachineConnection::LinkNotice::PortBusy:
            showStatus(tr("端口繁忙"));
            break;
        case MachineConnection::LinkNotice::Trying:
            showStatus(tr("尝试连接中"));
            break;
        case MachineConnection::LinkNotice::Failed:
            showStatus(tr("连接失败"));
            break;
        case MachineConnection::LinkNotice::NoData:
            showToast(tr("没有数据返回,检测波特率是否设置成功"));
            break;
        case MachineConnection::LinkNotice::ModuleUnreachable:
            showToast(tr("IP is not reachable"));
            break;
        }
    });
    connect(&connection, &MachineConnection::moduleAddress, this, &LinkIndicator::showAddress);
}

// The window waits while the dialog is open; a second click closes it.
void LinkIndicator::openDialog()
{
    DialogConnectComList *dialog = m_widgets.dialog;
    if (dialog->isVisible()) {
        dialog->close();
        return;
    }
    m_window->setEnabled(false);
    dialog->setEnabled(true);
    // exec() runs an event loop of its own until the dialog closes, so the connection's signals
    // still arrive here meanwhile. The window is enabled again only after that.
    dialog->exec();
    m_window->setEnabled(true);
}

void LinkIndicator::showStatus(const QString &text)
{
    // The state is read from the text itself. The first two phrases must stay word for word those
    // that showSerialOpened() and showWifiOpened() pass, or a made link would show red.
    const bool connected = text.contains(tr("有线已连接")) || text.contains(tr("无线已连接"))
                           || text.contains(QStringLiteral("串口连接成功"));
    m_widgets.button->setStyleSheet(indicatorStyle(connected ? "green" : "red"));
    m_widgets.modeLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 30px;").arg(QLatin1String(connected ? "green" : "red")));
    // Without a link the caption falls back to the general one; with a link it is left as it
    // stands.
    if (!connected)
        m_widgets.button->setText(tr("设备连接"));
    m_connectedShown(connected);
    showToast(text);
}

void LinkIndicator::showInitialStatus()
{
    // A Wi-Fi link made before this first word already shows as connected.
    if (m_connection.isWifiConnected())
        return;
    showStatus(m_connection.isSerialOpen() ? tr("串口连接成功") : tr("请连接串口"));
}

void LinkIndicator::reset()
{
    showStatus(tr("未连接"));
    m_widgets.dialog->setConnectButtonText(tr("连接"));
    setDialogIdle(true);
}

void LinkIndicator::setDialogIdle(bool idle)
{
    m_widgets.dialog->setRefreshEnabled(idle);
    // Enabled in both cases, since the same button, with its caption changed, also breaks the
    // link.
    m_widgets.dialog->setConnectButtonEnabled(true);
    m_widgets.dialog->setPortListEnabled(idle);
}

void LinkIndicator::showSerialOpened()
{
    m_widgets.stateBox->setText(tr("Port opened"));
    m_widgets.stateBox->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                          .arg(QStringLiteral("rgb(255,255,255)"), QStringLiteral("rgb(0,0,0)")));
    m_widgets.dialog->setConnectButtonText(tr("断开"));
    showStatus(tr("有线已连接"));
    // The port cannot be changed under an open link. setDialogIdle(true) frees both controls
    // again, from reset() or showLinkLost().
    m_widgets.dialog->setRefreshEnabled(false);
    m_widgets.dialog->setPortListEnabled(false);
}

void LinkIndicator::showWifiOpened()
{
    showStatus(tr("无线已连接"));
    m_widgets.dialog->setConnectButtonText(tr("断开"));
    // The address is first taken from the dialog; showAddress() can replace it when the module
    // reports one over Wi-Fi.
    m_widgets.addressLabel->setText(m_widgets.dialog->ipText());
}

void LinkIndicator::showLinkLost(const QString &reason, bool wasOpen)
{
    m_widgets.dialog->setConnectButtonText(tr("连接"));
    // The reason alone says too little: the toast names the lost link.
    showStatus(wasOpen ? tr("Connection to the machine lost: %1").arg(reason) : reason);
    setDialogIdle(true);
    // Only for a link that was open; a failed attempt shows its reason and leaves it at that.
    if (wasOpen)
        m_widgets.dialog->reflashCom();
}

void LinkIndicator::showAddress(const QString &address, bool overWifi)
{
    // Over Wi-Fi the address belongs to the link in use and goes on the window's label. Otherwise
    // it only fills in the dialog's field.
    if (overWifi)
        m_widgets.addressLabel->setText(address);
    else
        m_widgets.dialog->setIpText(address);
}
