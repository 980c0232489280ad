#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "machinetype.h"

class QFtpDemo;
class SdCardHost;
class sdCardScrollarea;

namespace Ui {
class frmMain;
}

// The SD-card drawer at the window's side, with the card's file list and
// its FTP connection. It comes with the Wi-Fi link and opens the card's
// connection; it goes with the link and leaves the connection to the user.
class SdCardDrawer : public QObject
{
public:
    SdCardDrawer(SdCardHost *host, Ui::frmMain *ui, QObject *parent);

    QFtpDemo &ftp() { return *m_ftp; }
    void setShown(bool shown);
    // Over Wi-Fi the loaded job also goes to the card, as "temp.nc".
    void uploadJob(const QList<QString> &lines, MachineType machineType);

private:
    QFtpDemo *m_ftp;
    sdCardScrollarea *m_drawer;
};
