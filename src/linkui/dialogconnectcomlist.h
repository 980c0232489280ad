#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <functional>

namespace Ui {
class DialogConnectComList;
}

// The dialog in which the user picks how to reach the machine: a USB serial
// port (wired tab) or the address of its Wi-Fi module (wireless tab). It opens
// no link itself; its connect button asks the main window to connect or
// disconnect. Its address field is the one place the module's address lives.
class DialogConnectComList : public QDialog
{
    Q_OBJECT

public:
    explicit DialogConnectComList(QWidget *parent = nullptr);
    ~DialogConnectComList() override;

    QString portName() const;
    QString ipText() const;
    void setIpText(const QString &ip);
    QString statusUrl() const { return m_statusUrl; }

    void setPortListEnabled(bool enabled);
    void setRefreshEnabled(bool enabled);
    void setConnectButtonEnabled(bool enabled);
    void setConnectButtonText(const QString &text);
    void retranslate();

    // How the connect button learns whether each link is up when the tab changes.
    void setLinkStateQueries(std::function<bool()> wifiConnected, std::function<bool()> serialOpen);

    static bool isIpv4Address(const QString &text);

public slots:
    void reflashCom();

signals:
    void wiredConnection();
    void wirelessConnection();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void checkAndConnect();
    void followTab(int index);
    static QString sourceTextOfButton(const QString &text);

    Ui::DialogConnectComList *ui;
    QString m_statusUrl;
    QPoint m_pressGlobalPos;
    QPoint m_pressDialogPos;
    std::function<bool()> m_wifiConnected;
    std::function<bool()> m_serialOpen;
};
