#pragma once

#include <QDialog>
#include <QStringList>

namespace Ui {
class NetworkSetting;
}
class WifiScanner;

// The machine's Wi-Fi module: its mode, the network names and passwords of
// both modes, a restart, and what the module reports about itself. Every
// command goes out as a command list through sendQStringList; the reply
// parsers hand the module's answers back through the setters (or all at once
// through applyModuleAnswer).
class NetworkSetting : public QDialog
{
    Q_OBJECT

public:
    // Built-in values of the two password fields, kept in the settings file
    // under "wifiApPassword" and "wifiStaPassword".
    static const QString kDefaultApPassword;
    static const QString kDefaultStaPassword;

    // The dialog runs its own scanner unless one is handed in.
    explicit NetworkSetting(QWidget *parent = nullptr, WifiScanner *scanner = nullptr);
    ~NetworkSetting() override;

    void setIP(const QString &ip);
    void setNetworkName(const QString &name);
    void setMode(int mode);
    void setWifiOn(bool on);
    void setButtonsEnabled(bool enabled);

    // A module answer line ("$ESP115=...", "$ESP110=...", "$ESP100=...",
    // "$ESP105=...") goes to its setter; false for any other line.
    bool applyModuleAnswer(const QString &line);

    // Over Wi-Fi the module's restart shows as requests that fail and then
    // succeed again: the window reports every request's outcome here, and the
    // first success after a failure that follows Restart brings Read back.
    void setModuleReachable(bool reachable);

    // Lists the nearby networks in the station name box when the scan ends;
    // the window goes on at once.
    void scanWifiNetworks();

    // Captions only: names, passwords, scanned networks and reported values
    // stay as they are.
    void retranslate();

    QString wifiApPassword() const;
    void setWifiApPassword(const QString &password);
    QString wifiStaPassword() const;
    void setWifiStaPassword(const QString &password);

signals:
    void sendQStringList(const QStringList &commands);

private:
    void onModeIndexChanged(int index);
    void write();
    void restart();
    void read();
    void clearModuleLabels();
    void fillStationNames(const QStringList &names);

    Ui::NetworkSetting *ui;
    WifiScanner *m_scanner;
    bool m_stationNameTyped = false;
    bool m_awaitingRestart = false;
    bool m_moduleWentAway = false;
};
