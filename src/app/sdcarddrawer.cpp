/*
 * Wires the SD-card widgets of the main form to an FTP object and ties the drawer's sliding to
 * that object's connection. The constructor hands over the widgets, calls initConnections after
 * them and leaves the drawer collapsed. Afterwards setShown slides the drawer and may connect,
 * while uploadJob turns a job into bytes and passes them on.
 */
#include "sdcarddrawer.h"

#include "ui_frmmain.h"

#include "qftpdemo.h"
#include "sdcardjob.h"
#include "sdcardscrollarea.h"

SdCardDrawer::SdCardDrawer(SdCardHost *host, Ui::frmMain *ui, QObject *parent)
    : QObject(parent), m_ftp(new QFtpDemo(host, parent)), m_drawer(ui->scrollArea_sdFileList)
{
    m_ftp->setConnectBtn(ui->btn_sdCardConnect);
    m_ftp->setDirBackBtn(ui->btn_dir_back);
    m_ftp->setUploadBtn(ui->btn_sdCardUpload);
    m_ftp->setUpload2Btn(ui->btn_sdCardUpload_2);
    m_ftp->setDownloadBtn(ui->btn_sdCardDownload);
    m_ftp->setOptionInterruptBtn(ui->btn_sdCardOptionInterrupt);
    m_ftp->setDelBtn(ui->btn_sdCardDel);
    m_ftp->setEngravingBtn(ui->btn_sdCardEngraving);
    m_ftp->setStopBtn(ui->btn_sdCardStop);
    m_ftp->setPauseBtn(ui->btn_sdCardPause);
    m_ftp->setProgressBar(ui->progressBar);
    m_ftp->setTreeWidget(ui->treeWidget);
    m_ftp->setInfoLabel(ui->label_scCardInfo);
    m_ftp->setCurrentPathLabel(ui->label_currentSDCardPath);
    m_ftp->initConnections();

    sdCardScrollarea *drawer = m_drawer;
    connect(drawer, &sdCardScrollarea::updateUI, this, [drawer] {
        // One pixel in and out again makes the window lay itself out anew.
        drawer->resize(drawer->width() - 1, drawer->height());
        drawer->resize(drawer->width() + 1, drawer->height());
    });
    drawer->collapse();
    ui->treeWidget->viewport()->setStyleSheet(QStringLiteral("border-radius:6px;"));
}

void SdCardDrawer::setShown(bool shown)
{
    // Hiding returns before the connection is touched, so a later showing can find it still there
    // and skip connectFun.
    if (!shown) {
        m_drawer->slideOut();
        return;
    }
    m_drawer->slideIn();
    if (!m_ftp->hasConnection())
        m_ftp->connectFun();
}

void SdCardDrawer::uploadJob(const QList<QString> &lines, MachineType machineType)
{
    if (lines.isEmpty())
        return;
    const QByteArray bytes = sdCardJobBytes(lines, machineType);
    // When this check fails nothing is uploaded and the prepared bytes are dropped; no later
    // attempt is queued here.
    if (m_ftp->checkFtpConnected())
        m_ftp->uploadDataFun(bytes);
}
