// The job library: its tree at start-up, the page and work mode it opens
// with (the pages themselves are the browser's, librarybrowser.cpp), opening a
// library job or an enciphered file, and placing film jobs and imported art
// on the bed.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "statusdisplay.h"

#include "drawingpicture.h"
#include "globalerrortips.h"
#include "grblsettingsmirror.h"
#include "jobplacement.h"
#include "jobfiles.h"
#include "jobrefusals.h"
#include "layermainwindow.h"
#include "librarybrowser.h"
#include "librarystart.h"
#include "programarea.h"
#include "mygraphicsview.h"
#include "ncgraphicsitem.h"
#include "utils.h"

#include <QFileDialog>
#include <QTabBar>

namespace {

const QString kLibraryRoot = QStringLiteral(":/ResourceMode");

QString number6(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void frmMain::initResourceMode()
{
    ui->lineEdit_findName->setAlignment(Qt::AlignCenter);
    ui->widget_2->setMinimumHeight(ProgramArea::kPanelClosedHeight);
    ui->tabWidget_2->setStyleSheet(QStringLiteral("QTabWidget:pane{border:none}") + ui->tabWidget_2->styleSheet());
    ui->tabWidget_2->tabBar()->hide();
    ui->btn_MainOptionPopUp->setCheckable(true);
    connect(ui->btn_findItems, &QPushButton::clicked, this, &frmMain::handle_btn_findItems);
    fileStandardItem *root = m_library->root();
    if (!root)
        return;
    root->setName(QStringLiteral("ResourceMode"));
    root->setPath(kLibraryRoot);
    const LibraryStart start = libraryStart(root, getWorkMode());
    showResourcePage(start.page);
    if (start.mode)
        switchWorkMode(*start.mode);
}

void frmMain::showResourcePage(fileStandardItem *node)
{
    m_library->showPage(node);
}

void frmMain::handle_btn_findItems()
{
    m_library->search();
}

QStringList frmMain::findItems(const QString &dir)
{
    return m_library->findItems(dir);
}

void frmMain::on_actionCrop_Encryption_triggered()
{
    soltDoubleClickFile(QFileDialog::getOpenFileName(this, tr("Open file"), lastFolder(), tr("nc file(*.nc *.NC)")));
}

void frmMain::soltDoubleClickFile(const QString &path)
{
    if (path.isEmpty())
        return;
    myGraphicsView *view = ui->graphicsView;
    view->setIncrementMode(myGraphicsView::PhoneSet);
    const IncrementSet phone = view->phoneSet();
    if (ui->btn_MainOptionPopUp->isChecked())
        ui->btn_MainOptionPopUp->click();

    // Looked at for a picture only once it is known to be a regular file: the
    // content of a FIFO or a device would never end.
    if (DrawingPicture::isPicture(path)) {
        m_jobFiles->placeOnLayout(path, [&path](layerMainWindow &layout) { layout.addPicItem(path); });
        return;
    }
    ui->tabWidget->setCurrentIndex(0);
    // Checked before reading: a refused load would leave the size of the
    // running job beside this one's name.
    if (loadRefusedWhileSending())
        return;
    // Read into a list of its own: a file that gives no job leaves the
    // loaded one in place, and says why.
    std::optional<QList<QString>> lines = JobRefusals::open(this, path, JobFileForm::Enciphered);
    if (!lines)
        return;
    if (m_workMode == WorkMode::FilmCutting) {
        const PlacementTarget target =
            JobPlacement::libraryJob(m_statusDisplay->headPosition(), GrblSettingsMirror::instance().travelY(), phone);
        const GcodePlacement placement = Utils::getInstance()->relocateGcode(*lines, target.x, target.y, target.depth);
        if (!placement.placed()) {
            JobRefusals::tell(this, JobRefusals::notPlaced(placement));
            return;
        }
    }
    loadData(*lines);
    if (programLines().isEmpty())
        return;
    // What Start sends is named in the title and the recent list.
    m_jobFiles->takeEncipheredJob(path);
    refreshControlStates();
    m_library->showJobSize(JobPlacement::sizeCaption(m_ncItem->extents()));
}

void frmMain::applyJobOffset()
{
    if (loadRefusedWhileSending() || m_workMode != WorkMode::FilmCutting)
        return;
    myGraphicsView *view = ui->graphicsView;
    const int mode = view->incrementMode();
    if (mode != myGraphicsView::PhoneSet && mode != myGraphicsView::PaperSet)
        return;
    const IncrementSet set = mode == myGraphicsView::PhoneSet ? view->phoneSet() : view->paperSet();
    QList<QString> lines = programLines();
    const GcodePlacement placement =
        Utils::getInstance()->shiftGcode(lines, set.hisX, set.hisY, set.hisZ, set.curX, set.curY, set.curZ);
    if (!placement.placed()) {
        JobRefusals::tell(this, JobRefusals::notPlaced(placement));
        return;
    }
    if (mode == myGraphicsView::PhoneSet) {
        view->setXIncrementHisPhone(set.curX);
        view->setYIncrementHisPhone(set.curY);
        view->setZIncrementHisPhone(set.curZ);
    } else {
        view->setXIncrementHisPaper(set.curX);
        view->setYIncrementHisPaper(set.curY);
        view->setZIncrementHisPaper(set.curZ);
    }
    loadData(lines);
    GlobalErrorTips::instance(this)->showTips(
        QStringLiteral("[ %1 , %2 , %3 ]").arg(number6(set.curX), number6(set.curY), number6(set.curZ)));
}
