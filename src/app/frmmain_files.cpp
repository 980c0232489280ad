// Job files (jobfiles.h): the window's open, recent-file, Save as, drop and
// drawing commands, each handing its work to the job files.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "jobfiles.h"
#include "layermainwindow.h"
#include "parametersettings.h"
#include "previewthread.h"

#include <QDragEnterEvent>
#include <QDropEvent>

// Open dialogs

void frmMain::on_actFileOpen_nc_triggered()
{
    openFileOfKind(0);
}

void frmMain::on_actionOpen_dxf_triggered()
{
    openFileOfKind(1);
}

void frmMain::on_actionOpen_svg_triggered()
{
    openFileOfKind(2);
}

void frmMain::on_cmdFileOpen_clicked()
{
    openFileOfKind(3);
}

// The slots above fix the meaning of kind: 0 for NC, 1 for DXF, 2 for SVG and 3 for the general
// open button. The numbers are bare here, so renumbering in the job files means changing these
// calls too.
void frmMain::openFileOfKind(int kind)
{
    m_jobFiles->openFileOfKind(kind);
}

void frmMain::on_cmdFileOpenPicture_clicked()
{
    // isHidden() turns the click into a toggle. The attribute update with no item follows both
    // showing and hiding.
    m_layerWindow->setVisible(m_layerWindow->isHidden());
    m_layerWindow->updateAttribute(nullptr);
}

void frmMain::openQFileDialog()
{
    m_jobFiles->openAnyFileForFolder();
}

// The recent-file list

void frmMain::addRecentFile(const QString &path)
{
    m_jobFiles->addRecentFile(path);
}

void frmMain::rebuildRecentMenu()
{
    QMenu *menu = ui->mnuRecent;
    for (QAction *action : menu->actions()) {
        // The first action without text, such as a separator, ends the path entries; it and what
        // stands below it are kept.
        if (action->text().isEmpty())
            break;
        menu->removeAction(action);
        // The entries belong to the window and not to the menu, so removal alone would leave them
        // alive until the window goes.
        delete action;
    }
    for (const QString &path : m_jobFiles->recentFiles()) {
        // The path itself is the entry; an "&" in it is no shortcut mark.
        auto *action = new QAction(QString(path).replace(QLatin1Char('&'), QLatin1String("&&")), this);
        action->setData(path);
        connect(action, &QAction::triggered, this, &frmMain::onActRecentFileTriggered);
        // Each path goes in above the one before: a list of a, b shows b on top. In an empty menu
        // value(0) is null and the entry is appended.
        menu->insertAction(menu->actions().value(0), action);
    }
    refreshControlStates();
}

void frmMain::onActRecentFileTriggered()
{
    // The path comes from the action's data, since its text has the ampersands doubled. Called
    // other than by a signal, sender() is null and nothing opens.
    if (auto *action = qobject_cast<QAction *>(sender()))
        m_jobFiles->openRecentFile(action->data().toString());
}

void frmMain::on_actRecentClear_triggered()
{
    m_jobFiles->clearRecentFiles();
}

// Save as

void frmMain::on_actFileSaveAs_triggered()
{
    m_jobFiles->saveAs();
}

bool frmMain::saveGcodeToFile(const QString &path)
{
    return m_jobFiles->saveGcodeToFile(path);
}

// Drops

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    m_jobFiles->acceptDrag(event);
}

void frmMain::dropEvent(QDropEvent *event)
{
    receiveAnalogTriggerDrop(event);
}

void frmMain::receiveAnalogTriggerDrop(QDropEvent *event)
{
    m_jobFiles->takeDrop(event);
}

// DXF and SVG drawings into jobs

void frmMain::openDxfFile(const QString &path)
{
    m_jobFiles->openDxfFile(path);
}

bool frmMain::convertDxfToGcode(const char *path, const int &speed, const int &power)
{
    return m_jobFiles->convertDxfToGcode(path, speed, power);
}

void frmMain::openSvgFile(const QString &path)
{
    m_jobFiles->openSvgFile(path);
}

// The extents scanner

void frmMain::slotVertexComplete(float Xmin, float Xmax, float Ymin, float Ymax)
{
    // All four are floats in the order min, max for X and then for Y, so a swapped pair would
    // compile unnoticed.
    m_jobFiles->takeScannedExtents(Xmin, Xmax, Ymin, Ymax);
}
