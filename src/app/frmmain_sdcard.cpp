// The SD-card drawer at the window's side: its construction step, the
// uploads of the loaded job to the card, and what the drawer asks of the
// window.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "globalerrortips.h"
#include "layermainwindow.h"
#include "qftpdemo.h"
#include "sdcardjob.h"
#include "sdcardscrollarea.h"

void frmMain::initSdCardPanel()
{
    m_ftpDemo = new QFtpDemo(this, this);
    m_ftpDemo->setConnectBtn(ui->btn_sdCardConnect);
    m_ftpDemo->setDirBackBtn(ui->btn_dir_back);
    m_ftpDemo->setUploadBtn(ui->btn_sdCardUpload);
    m_ftpDemo->setUpload2Btn(ui->btn_sdCardUpload_2);
    m_ftpDemo->setDownloadBtn(ui->btn_sdCardDownload);
    m_ftpDemo->setOptionInterruptBtn(ui->btn_sdCardOptionInterrupt);
    m_ftpDemo->setDelBtn(ui->btn_sdCardDel);
    m_ftpDemo->setEngravingBtn(ui->btn_sdCardEngraving);
    m_ftpDemo->setStopBtn(ui->btn_sdCardStop);
    m_ftpDemo->setPauseBtn(ui->btn_sdCardPause);
    m_ftpDemo->setProgressBar(ui->progressBar);
    m_ftpDemo->setTreeWidget(ui->treeWidget);
    m_ftpDemo->setInfoLabel(ui->label_scCardInfo);
    m_ftpDemo->setCurrentPathLabel(ui->label_currentSDCardPath);
    m_ftpDemo->initConnections();
    connect(m_ftpDemo, &QFtpDemo::upload2Clicked, this, &frmMain::uploadEditAreaPattern);

    sdCardScrollarea *drawer = ui->scrollArea_sdFileList;
    connect(drawer, &sdCardScrollarea::updateUI, this, [drawer] {
        // One pixel in and out again makes the window lay itself out anew.
        drawer->resize(drawer->width() - 1, drawer->height());
        drawer->resize(drawer->width() + 1, drawer->height());
    });
    drawer->collapse();
    ui->treeWidget->viewport()->setStyleSheet(QStringLiteral("border-radius:6px;"));
}

// The drawer comes with the Wi-Fi link and opens the card's connection; it
// goes with the link and leaves the connection to the user.
void frmMain::setSdCardPanelShown(bool shown)
{
    if (!shown) {
        ui->scrollArea_sdFileList->slideOut();
        return;
    }
    ui->scrollArea_sdFileList->slideIn();
    if (!m_ftpDemo->hasConnection())
        m_ftpDemo->connectFun();
}

// Over Wi-Fi the loaded job also goes to the card, as "temp.nc".
void frmMain::uploadToSdCard(const QList<QString> &lines)
{
    if (!m_wifiConnected || lines.isEmpty())
        return;
    const QByteArray bytes = sdCardJobBytes(lines, m_machineType);
    if (m_ftpDemo->checkFtpConnected())
        m_ftpDemo->uploadDataFun(bytes);
}

void frmMain::uploadEditAreaPattern()
{
    if (ui->tabWidget->currentIndex() != 1) {
        GlobalErrorTips::instance()->showTips(tr("请切换到编辑区域操作"));
        return;
    }
    const QList<QString> layout = m_layerWindow->savePicToGcode();
    if (layout.isEmpty())
        GlobalErrorTips::instance()->showTips(tr("编辑区域没有图案可上传"));
    else
        loadGcodeLines(layout);
}
