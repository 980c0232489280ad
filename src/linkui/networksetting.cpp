/*
 * Edits the Wi-Fi module's mode, names and passwords, and shows what the module reports, by
 * exchanging command lists and answer lines with the window. The answers form a chain: Wi-Fi on
 * makes the dialog ask for the mode, and the mode makes it ask for the network name. A restart is
 * tracked by two flags, which setModuleReachable and setButtonsEnabled use to notice the module's
 * return and read it again. The station name box starts with preset names, which the scan's result
 * replaces.
 */
#include "networksetting.h"
#include "fenlowlog.h"
#include "ui_networksetting.h"

#include "espcommandset.h"
#include "wifiscanner.h"

#include <QDebug>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

const QString NetworkSetting::kDefaultApPassword = QStringLiteral("90817263");
const QString NetworkSetting::kDefaultStaPassword = QStringLiteral("40286139");

namespace {

const QStringList kPresetStationNames = {QStringLiteral("888"), QStringLiteral("Fenlow")};
constexpr int kReadAfterRestartMs = 300;

} // namespace

// A scanner made here is a child of the dialog and goes with it; one handed in keeps its own owner
// and must stay alive while the dialog uses it.
NetworkSetting::NetworkSetting(QWidget *parent, WifiScanner *scanner)
    : QDialog(parent)
    , ui(new Ui::NetworkSetting)
    , m_scanner(scanner ? scanner : new WifiScanner(this))
{
    ui->setupUi(this);
    // Nothing is known of the module until it answers.
    clearModuleLabels();
    ui->comboBox_STAName->addItems(kPresetStationNames);
    ui->lineEdit_SSIDPassword->setText(kDefaultApPassword);
    ui->lineEdit_STAPassword->setText(kDefaultStaPassword);
    // A plain list lets the style sheet's item height apply to the pop-up.
    ui->comboBox_mode->setView(new QListView(ui->comboBox_mode));

    connect(ui->comboBox_mode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &NetworkSetting::onModeIndexChanged);
    ui->comboBox_mode->setCurrentIndex(EspCommandSet::Off);
    // The combo box sends no signal when its index is Off already, so the call is made directly to
    // hide both groups in either case.
    onModeIndexChanged(EspCommandSet::Off);

    connect(ui->pushButton_read_2, &QPushButton::clicked, this, &NetworkSetting::read);
    connect(ui->pushButton_write_2, &QPushButton::clicked, this, &NetworkSetting::write);
    connect(ui->pushButton_restart, &QPushButton::clicked, this, &NetworkSetting::restart);
    // textEdited fires only for the user's typing, so refilling the box from code does not set the
    // flag. The box must be editable, or lineEdit() is null.
    connect(ui->comboBox_STAName->lineEdit(), &QLineEdit::textEdited, this,
            [this] { m_stationNameTyped = true; });
    connect(m_scanner, &WifiScanner::finished, this, &NetworkSetting::fillStationNames);
}

NetworkSetting::~NetworkSetting()
{
    delete ui;
}

void NetworkSetting::setIP(const QString &ip)
{
    ui->label_IP->setText(ip);
}

void NetworkSetting::setNetworkName(const QString &name)
{
    ui->label_NetWork->setText(name);
}

// The mode numbers double as combo box indexes, so the order of the box's entries must match
// EspCommandSet.
void NetworkSetting::setMode(int mode)
{
    switch (mode) {
    case EspCommandSet::Station:
        ui->label_Mode->setText(QStringLiteral("STA"));
        ui->comboBox_mode->setCurrentIndex(mode);
        break;
    case EspCommandSet::AccessPoint:
        ui->label_Mode->setText(QStringLiteral("AP"));
        ui->comboBox_mode->setCurrentIndex(mode);
        break;
    default:
        ui->label_Mode->setText(tr("CLOSE"));
        // An unknown number is turned into Off, so the question below is asked with a known mode;
        // the combo box keeps its selection.
        mode = EspCommandSet::Off;
        break;
    }
    emit sendQStringList(EspCommandSet::askNetworkName(EspCommandSet::Mode(mode)));
}

// Off ends the chain of questions here: only the label changes, and neither mode nor network name
// is asked for.
void NetworkSetting::setWifiOn(bool on)
{
    if (!on) {
        ui->label_Mode->setText(tr("CLOSE"));
        return;
    }
    // The mode answer that follows sets the real mode.
    ui->comboBox_mode->setCurrentIndex(EspCommandSet::Off);
    emit sendQStringList(EspCommandSet::askMode());
}

void NetworkSetting::setButtonsEnabled(bool enabled)
{
    // Ends the wait for a restart, so later successful requests do not trigger another read.
    if (enabled)
        m_awaitingRestart = false;
    ui->pushButton_restart->setEnabled(enabled);
    ui->pushButton_read_2->setEnabled(enabled);
    // The delayed click goes through the button, so it does nothing if the button is disabled by
    // then, and it is dropped if the button is destroyed first. A hidden dialog asks nothing.
    if (isVisible())
        QTimer::singleShot(kReadAfterRestartMs, ui->pushButton_read_2, &QPushButton::click);
}

// The setters for Wi-Fi state and mode may emit the next question before this returns, so a
// directly connected slot runs inside this call.
bool NetworkSetting::applyModuleAnswer(const QString &line)
{
    const EspCommandSet::Answer answer = EspCommandSet::parseAnswer(line);
    switch (answer.kind) {
    case EspCommandSet::Answer::WifiOn:
        setWifiOn(EspCommandSet::wifiOnFromAnswer(answer.value));
        return true;
    case EspCommandSet::Answer::ModeAnswer:
        setMode(EspCommandSet::modeFromAnswer(answer.value));
        return true;
    case EspCommandSet::Answer::NetworkName:
        setNetworkName(answer.value);
        return true;
    case EspCommandSet::Answer::None:
        break;
    }
    return false;
}

void NetworkSetting::setModuleReachable(bool reachable)
{
    if (!m_awaitingRestart)
        return;
    // After Restart, the outcomes success, failure, success act only on the last: the first may
    // come from a module that has not gone down yet, the failure sets the flag, and the next
    // success enables the buttons and reads.
    if (!reachable)
        m_moduleWentAway = true;
    else if (m_moduleWentAway)
        setButtonsEnabled(true);
}

void NetworkSetting::scanWifiNetworks()
{
    // Only typing done after this point protects the name from the scan's result.
    m_stationNameTyped = false;
    m_scanner->scan();
}

void NetworkSetting::retranslate()
{
    ui->retranslateUi(this);
}

QString NetworkSetting::wifiApPassword() const
{
    return ui->lineEdit_SSIDPassword->text();
}

void NetworkSetting::setWifiApPassword(const QString &password)
{
    ui->lineEdit_SSIDPassword->setText(password);
}

QString NetworkSetting::wifiStaPassword() const
{
    return ui->lineEdit_STAPassword->text();
}

void NetworkSetting::setWifiStaPassword(const QString &password)
{
    ui->lineEdit_STAPassword->setText(password);
}

void NetworkSetting::onModeIndexChanged(int index)
{
    switch (index) {
    case EspCommandSet::Station:
        ui->groupBox->show();
        ui->groupBox_2->hide();
        break;
    case EspCommandSet::AccessPoint:
        ui->groupBox->hide();
        ui->groupBox_2->show();
        break;
    case EspCommandSet::Off:
        ui->groupBox->hide();
        ui->groupBox_2->hide();
        break;
    default:
        break;
    }
    // The inner widget is fitted first, because the dialog's own size follows from it once a group
    // is shown or hidden.
    ui->widget_2->adjustSize();
    adjustSize();
}

void NetworkSetting::write()
{
    ui->pushButton_restart->setEnabled(true);
    const auto mode = EspCommandSet::Mode(ui->comboBox_mode->currentIndex());
    // Both stay empty when the mode is Off.
    QString networkName;
    QString password;
    if (mode == EspCommandSet::Station) {
        networkName = ui->comboBox_STAName->currentText();
        password = ui->lineEdit_STAPassword->text();
    } else if (mode == EspCommandSet::AccessPoint) {
        networkName = ui->lineEdit_SSIDName->text();
        password = ui->lineEdit_SSIDPassword->text();
    }
    const QStringList commands = EspCommandSet::writeCommands(mode, networkName, password);
    // The old report may no longer hold after the write, so the labels stay empty until new
    // answers arrive.
    clearModuleLabels();
    emit sendQStringList(commands);
}

void NetworkSetting::restart()
{
    emit sendQStringList(EspCommandSet::restartCommands());
    ui->pushButton_restart->setEnabled(false);
    ui->pushButton_read_2->setEnabled(false);
    m_awaitingRestart = true;
    // Starts afresh at each restart; a failure left from an earlier one would make the first
    // success count as the module's return.
    m_moduleWentAway = false;
    clearModuleLabels();
    qCDebug(lcFenlow) << "RESTART";
}

void NetworkSetting::read()
{
    emit sendQStringList(EspCommandSet::readCommands());
}

void NetworkSetting::clearModuleLabels()
{
    ui->label_Mode->clear();
    ui->label_IP->clear();
    ui->label_NetWork->clear();
}

void NetworkSetting::fillStationNames(const QStringList &names)
{
    // A name the user typed while the scan ran is theirs, not the scan's.
    const QString typed = m_stationNameTyped ? ui->comboBox_STAName->currentText() : QString();
    // clear() empties the edit text too, which is why the typed name is saved first and put back
    // after the new names are in.
    ui->comboBox_STAName->clear();
    ui->comboBox_STAName->addItems(names);
    if (m_stationNameTyped)
        ui->comboBox_STAName->setEditText(typed);
}
