/*
 * Lets the user choose a serial port or a module address and turns a press of the connect button
 * into a wired or a wireless request, leaving the link itself to whoever receives the signal. The
 * current tab decides which request goes out, and on a tab change which link query sets the
 * button's caption. The status URL is rebuilt whenever the address field changes, so it follows
 * typing and setIpText alike. The port list is refilled on show and on refresh, keeping the chosen
 * port current if it is still there.
 */
#include "dialogconnectcomlist.h"
#include "ui_dialogconnectcomlist.h"

#include "globalerrortips.h"
#include "serialportlister.h"

#include <QCoreApplication>
#include <QListView>
#include <QMouseEvent>
#include <QRegExpValidator>

namespace {

// One octet is one or two digits, 100 to 199, 200 to 249 or 250 to 255: 07 and 255 pass, 256 and
// 007 do not. The field's validator and isIpv4Address share this text, so they agree on what a
// complete address is.
const char kIpv4Pattern[] =
    "^((\\d{1,2}|1\\d{2}|2[0-4]\\d|25[0-5])\\.){3}(\\d{1,2}|1\\d{2}|2[0-4]\\d|25[0-5])$";

// The text goes in unchecked, so while an address is being typed the URL holds the unfinished one.
QString statusAddress(const QString &ip)
{
    return QStringLiteral("http://") + ip + QStringLiteral("/reportstatus");
}

} // namespace

DialogConnectComList::DialogConnectComList(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogConnectComList)
{
    ui->setupUi(this);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::FramelessWindowHint);
    ui->tabWidget->setTabEnabled(1, false);
    // A frameless window has no title bar to drag; eventFilter moves the dialog by this label
    // instead.
    ui->label_title->installEventFilter(this);
    ui->tabWidget->setCurrentIndex(0);
    ui->comboBox_connect_list->setView(new QListView(ui->comboBox_connect_list));
    ui->lineEdit_IP->setValidator(
        new QRegExpValidator(QRegExp(QString::fromLatin1(kIpv4Pattern)), ui->lineEdit_IP));
    // textChanged is connected only further down, so the text the form starts with has to be taken
    // here.
    m_statusUrl = statusAddress(ui->lineEdit_IP->text());

    connect(ui->pushButton_close, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->pushButton_connect, &QPushButton::clicked, this, &DialogConnectComList::checkAndConnect);
    connect(ui->pushButton_refresh, &QPushButton::clicked, this, &DialogConnectComList::reflashCom);
    connect(ui->lineEdit_IP, &QLineEdit::textChanged, this,
            [this](const QString &ip) { m_statusUrl = statusAddress(ip); });
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &DialogConnectComList::followTab);
}

DialogConnectComList::~DialogConnectComList()
{
    delete ui;
}

QString DialogConnectComList::portName() const
{
    return ui->comboBox_connect_list->currentText();
}

QString DialogConnectComList::ipText() const
{
    return ui->lineEdit_IP->text();
}

void DialogConnectComList::setIpText(const QString &ip)
{
    ui->lineEdit_IP->setText(ip);
}

void DialogConnectComList::setPortListEnabled(bool enabled)
{
    ui->comboBox_connect_list->setEnabled(enabled);
}

// The button's state also steers showEvent: while it is disabled, opening the dialog leaves the
// port list alone.
void DialogConnectComList::setRefreshEnabled(bool enabled)
{
    ui->pushButton_refresh->setEnabled(enabled);
}

void DialogConnectComList::setConnectButtonEnabled(bool enabled)
{
    ui->pushButton_connect->setEnabled(enabled);
}

void DialogConnectComList::setConnectButtonText(const QString &text)
{
    ui->pushButton_connect->setText(text);
}

// Either query may be empty, which followTab takes as "not connected". The caption is not updated
// here, only at the next tab change.
void DialogConnectComList::setLinkStateQueries(std::function<bool()> wifiConnected,
                                               std::function<bool()> serialOpen)
{
    m_wifiConnected = std::move(wifiConnected);
    m_serialOpen = std::move(serialOpen);
}

bool DialogConnectComList::isIpv4Address(const QString &text)
{
    static const QRegExp pattern(QString::fromLatin1(kIpv4Pattern));
    return pattern.exactMatch(text);
}

void DialogConnectComList::checkAndConnect()
{
    if (ui->tabWidget->currentIndex() != 0) {
        // The validator lets an unfinished address stand in the field, so the whole text is tested
        // again before the request goes out.
        if (isIpv4Address(ui->lineEdit_IP->text()))
            emit wirelessConnection();
        else
            GlobalErrorTips::instance()->showTips(tr("IP格式错误"));
        return;
    }
    if (ui->comboBox_connect_list->count() > 0)
        emit wiredConnection();
    else
        GlobalErrorTips::instance()->showTips(tr("请接入串口线"));
}

void DialogConnectComList::followTab(int index)
{
    const std::function<bool()> &linkUp = index != 0 ? m_wifiConnected : m_serialOpen;
    const bool connected = linkUp && linkUp();
    ui->pushButton_connect->setText(connected ? tr("断开") : tr("连接"));
}

void DialogConnectComList::reflashCom()
{
    QComboBox *list = ui->comboBox_connect_list;
    const QString remembered = list->count() > 0 ? list->currentText() : QString();
    list->clear();
    // The port chosen before goes to the top, so it stays the current one.
    for (const SerialPortLister::Port &port : SerialPortLister::availablePorts()) {
        if (!remembered.isEmpty() && port.name == remembered)
            list->insertItem(0, port.name);
        else
            list->addItem(port.name);
    }
    // Needed after insertItem: with COM3, COM5 and COM7 found and COM5 remembered, the list
    // becomes COM5, COM3, COM7, but COM3, added first, would still be current. An empty list gets
    // -1, and portName() is then empty.
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

// Devices come and go while the dialog is closed (a cable pulled, one
// plugged in): it lists what is there now, unless a port is in use.
void DialogConnectComList::showEvent(QShowEvent *event)
{
    if (ui->pushButton_refresh->isEnabled())
        reflashCom();
    QDialog::showEvent(event);
}

bool DialogConnectComList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->label_title) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            m_pressGlobalPos = mouse->globalPos();
            m_pressDialogPos = pos();
        } else if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The dialog moves by the pointer's distance from the press: pressed at (500, 300)
            // with the dialog at (400, 200), a move to (530, 310) puts it at (430, 210).
            if (mouse->buttons() & Qt::LeftButton)
                move(m_pressDialogPos + mouse->globalPos() - m_pressGlobalPos);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Maps a caption in one of the known languages back to the Chinese source text that translate()
// needs as its key. The comparison is exact, case included, so a new or changed translation of
// either caption must be added here; any other text gives an empty string.
QString DialogConnectComList::sourceTextOfButton(const QString &text)
{
    static const QStringList connectTexts = {
        QStringLiteral("连接"), QStringLiteral("connect"), QStringLiteral("connecter"),
        QStringLiteral("接続"), QStringLiteral("연결"), QStringLiteral("Подключение"),
        QStringLiteral("Conectar")};
    static const QStringList disconnectTexts = {
        QStringLiteral("断开"), QStringLiteral("disconnect"), QStringLiteral("déconnecter"),
        QStringLiteral("切断"), QStringLiteral("연결 끊기"), QStringLiteral("Отключение"),
        QStringLiteral("Desconectar")};
    if (connectTexts.contains(text))
        return QStringLiteral("连接");
    if (disconnectTexts.contains(text))
        return QStringLiteral("断开");
    return QString();
}

void DialogConnectComList::retranslate()
{
    // Address and caption are read before retranslateUi, which can put the form's own texts back.
    // The caption depends on the link state, so it is translated anew from its source text; an
    // unrecognised caption leaves the button blank.
    const QString ip = ui->lineEdit_IP->text();
    const QString source = sourceTextOfButton(ui->pushButton_connect->text());
    ui->retranslateUi(this);
    ui->pushButton_connect->setText(
        source.isEmpty() ? QString()
                         : QCoreApplication::translate("DialogConnectComList", source.toUtf8().constData()));
    ui->lineEdit_IP->setText(ip);
}
