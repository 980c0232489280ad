#pragma once

#include <QCoreApplication>
#include <QObject>

#include <functional>

class DialogConnectComList;
class MachineConnection;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The link as the window shows it: the connection button, green or red with
// its caption, the colour of the work-mode label, the module's address and
// the connection dialog the button opens. It follows what the connection
// says of its link by itself; toasts tell every change.
class LinkIndicator : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(frmMain)

public:
    struct Widgets
    {
        QPushButton *button;
        QLabel *modeLabel;
        QLabel *addressLabel;
        QLineEdit *stateBox;
        DialogConnectComList *dialog;
    };
    // connectAsked: the dialog's choice, 0 for the serial link and 1 for
    // Wi-Fi. connectedShown: whether the link shows as connected now.
    LinkIndicator(MachineConnection &connection, const Widgets &widgets, QWidget *window,
                  std::function<void(int)> connectAsked, std::function<void(bool)> connectedShown);

    // A text that names a made link shows green, any other red.
    void showStatus(const QString &text);
    // The first word after start-up, unless a link was made already.
    void showInitialStatus();

private:
    void openDialog();
    void reset();
    void showSerialOpened();
    void showWifiOpened();
    void showLinkLost(const QString &reason, bool wasOpen);
    void showAddress(const QString &address, bool overWifi);
    void setDialogIdle(bool idle);

    MachineConnection &m_connection;
    Widgets m_widgets;
    QWidget *m_window;
    std::function<void(bool)> m_connectedShown;
};
