// The SD-card drawer at the window's side (sdcarddrawer.h): its
// construction step and the upload of the edit area's layout to the card.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "globalerrortips.h"
#include "layermainwindow.h"
#include "qftpdemo.h"
#include "sdcarddrawer.h"

void frmMain::initSdCardPanel()
{
    m_sdCardDrawer = new SdCardDrawer(this, ui, this);
    connect(&m_sdCardDrawer->ftp(), &QFtpDemo::upload2Clicked, this, &frmMain::uploadEditAreaPattern);
}

void frmMain::uploadEditAreaPattern()
{
    if (ui->tabWidget->currentIndex() != 1) {
        GlobalErrorTips::instance()->showTips(tr("请切换到编辑区域操作"));
        return;
    }
    const QList<QString> layout = m_layerWindow->savePicToGcode();
    if (!layout.isEmpty())
        loadGcodeLines(layout);
    else if (!m_layerWindow->jobWithheld())
        GlobalErrorTips::instance()->showTips(tr("编辑区域没有图案可上传"));
}
