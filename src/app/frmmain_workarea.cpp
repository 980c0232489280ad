// The work area of the main window: scene, job preview, head marker, the
// status labels over the view, and the layout editor in the edit tab.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "canvasgeometry.h"
#include "jobplacement.h"
#include "jobrefusals.h"
#include "grblsettingsmirror.h"
#include "layergraphicsscene.h"
#include "layergraphicsview.h"
#include "layermainwindow.h"
#include "mygraphicsscene.h"
#include "ncgraphicsitem.h"
#include "programpicture.h"
#include "statusbarview.h"
#include "statusdisplay.h"
#include "svgeditwindow.h"
#include "utils.h"

#include <QGraphicsEllipseItem>
#include <QGridLayout>
#include <QLabel>
#include <QStatusBar>

namespace {

// The labels over the view, in the order of m_workAreaLabels: their names,
// and how far above the view's bottom edge each stands. Each is one line
// high and as wide as the view, so long numbers and long words stay whole.
struct StatusLabelLayout
{
    const char *name;
    int rise;
};

const StatusLabelLayout kStatusLabels[] = {
    {"workPosLabel", 40},
    {"machinePosLabel", 20},
    {"stateLabel", 100},
    {"speedLabel", 60},
    {"powerLabel", 80},
};
constexpr int kStatusLabelHeight = 20;
constexpr int kStatusLabelLeft = 10;

const QColor kHeadColour(244, 94, 0);
// Room around the bed in the view's scene rectangle, in millimetres: at
// start, and once the bed is known.
constexpr double kStartMargin = 50;
constexpr double kBedMargin = CanvasGeometry::viewMargin;
// Room around the items when the view is fitted to them.
constexpr double kFitMargin = 40;

QRectF widened(const QRectF &rect, double margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

} // namespace

void frmMain::initWorkAreaViews()
{
    const GrblSettingsMirror &grbl = GrblSettingsMirror::instance();
    m_scene = new myGraphicsScene(this);
    m_scene->setSceneRect(Utils::getInstance()->originRect(CoordinateCenter, QSizeF(grbl.travelX(), grbl.travelY())));

    m_ncItem = new ncGraphicsItem;
    m_scene->addItem(m_ncItem);
    new ProgramPicture(m_connection, m_ncItem, this);
    m_headMarker = m_scene->addEllipse(-1, -1, 2, 2, QPen(kHeadColour), QBrush(kHeadColour));
    m_headMarker->setZValue(100);
    m_headMarker->setCacheMode(QGraphicsItem::DeviceCoordinateCache);

    for (const StatusLabelLayout &layout : kStatusLabels) {
        auto *label = new QLabel(ui->graphicsView);
        label->setObjectName(QLatin1String(layout.name));
        // The texts lie over the work area: the mouse reaches the view under them.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setStyleSheet(QStringLiteral("background-color: transparent; color: black; font: 10pt \"等线\";"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_workAreaLabels.append(label);
    }
    placeGraphicsViewTexts();

    myGraphicsView *view = ui->graphicsView;
    view->setHost(this);
    view->setScene(m_scene);
    view->setSceneRect(widened(m_scene->sceneRect(), kStartMargin));
    // Keeping the aspect ratio keeps millimetres square: a stretched bed
    // would show circles of the job as ellipses until the bed size arrives.
    view->fitInView(view->sceneRect(), Qt::KeepAspectRatio);
    view->setImportPanel(new SvgEditWindow(view));
    connect(view, &myGraphicsView::viewMousePress, this, &frmMain::thePopUpWindowDisappears);
    // Imported art goes to the bed where the head stands.
    connect(view, &myGraphicsView::loadGcode, this, [this](const QStringList &lines) {
        QList<QString> placed = lines;
        const PlacementTarget target = JobPlacement::importedJob(
            m_statusDisplay->headPosition(), GrblSettingsMirror::instance().travelY(), ui->graphicsView->paperSet());
        const GcodePlacement placement = Utils::getInstance()->relocateGcode(placed, target.x, target.y, target.depth);
        if (!placement.placed()) {
            JobRefusals::tell(this, JobRefusals::notPlaced(placement));
            return;
        }
        loadGcodeLines(placed);
    });

    ui->cmdFileOpenPicture->hide();
    ui->cmdFileOpen->hide();
    ui->tabWidget->setCurrentIndex(1);
    initLayoutEditor();

    m_statusDisplay = new StatusDisplay(m_connection,
                                        {ui->txtMPosX, ui->txtMPosY, ui->txtMPosZ, ui->txtWPosX, ui->txtWPosY,
                                         ui->txtWPosZ, ui->txtStatus, m_workAreaLabels, m_headMarker, m_ncItem,
                                         m_layerWindow},
                                        this);
    // What follows a report besides its display: the controls.
    connect(&m_connection, &MachineConnection::statusReport, this,
            [this](const StatusReportLine &report, int, bool overWifi) {
                if (!overWifi && m_machineType == MachineType::Skink)
                    m_layerWindow->setLiveWorkPosY(m_connection.workY());
                updateStateControls(report.state);
            });
}

void frmMain::initLayoutEditor()
{
    m_layerWindow = new layerMainWindow(this, this);
    auto *editLayout = new QGridLayout(ui->tab_2);
    editLayout->setSpacing(0);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->addWidget(m_layerWindow);
    m_layerWindow->setPositionButtonEnabled(false);
    m_layerWindow->updateAttribute(nullptr);
    connect(m_layerWindow, &layerMainWindow::sendCmd, this, &frmMain::sendCommandByLink);
    connect(m_layerWindow, &layerMainWindow::sendMoreQStringBackToSafePos, this,
            &frmMain::runCmdCommandsBackToSafePos);
    connect(m_layerWindow, &layerMainWindow::fileSaveAs, ui->actFileSaveAs, &QAction::trigger);
    connect(m_layerWindow, &layerMainWindow::changeCanvas, m_scene, &myGraphicsScene::changeRegion);
    connect(m_layerWindow, &layerMainWindow::changeCanvas, this, &frmMain::setWorkAreaRect);
    layerGraphicsView *canvasView = m_layerWindow->getView();
    connect(canvasView, &layerGraphicsView::mainUpdateBackground, this, &frmMain::setWorkAreaOrigin);
    // The work area starts with its origin at the bed's left-bottom corner.
    emit canvasView->mainUpdateBackground(CoordinateLeftBottom);
}

// The bed in work coordinates, placed and scaled by the layout canvas's rule:
// the machine origin lies at the bed's left-bottom corner (its centre on the YQB).
void frmMain::setWorkAreaRect(double width, double height)
{
    const GrblSettingsMirror &grbl = GrblSettingsMirror::instance();
    CanvasGeometry::Machine machine;
    machine.travel = QSizeF(grbl.travelX(), grbl.travelY());
    machine.machinePos = QPointF(ui->txtMPosX->value(), ui->txtMPosY->value());
    machine.workPos = QPointF(ui->txtWPosX->value(), ui->txtWPosY->value());
    machine.centredOrigin = m_machineType == MachineType::YQB;
    const QSizeF bed(width, height);
    m_scene->setSceneRect(CanvasGeometry::sceneRect(bed, machine));
    myGraphicsView *view = ui->graphicsView;
    view->setSceneRect(CanvasGeometry::viewRect(m_scene->sceneRect()));
    // A bed without size (a machine reporting a travel of 0) keeps the scale.
    if (qMax(width, height) > 0)
        view->setTransform(CanvasGeometry::withScale(view->transform(), CanvasGeometry::viewScale(bed)));
    view->viewport()->update();
}

void frmMain::setWorkAreaOrigin(ECoordinateSystem type)
{
    const QSizeF bed = m_scene->sceneRect().size();
    QRectF rect = Utils::getInstance()->originRect(type, bed);
    if (rect.isNull())
        rect = QRectF(QPointF(0, 0), bed);
    m_scene->setSceneRect(rect);
    ui->graphicsView->setSceneRect(widened(rect, kBedMargin));
    m_ncItem->setOriginType(type);
    m_ncItem->setDirty(true);
    m_ncItem->update();
}

// The whole bed in view, with a margin, at the view's own aspect ratio.
void frmMain::fitViewToItems()
{
    const QRectF items = m_scene->itemsBoundingRect();
    const QRect view = ui->graphicsView->rect();
    if (items.isEmpty() || view.isEmpty())
        return;
    QSizeF size = items.size();
    const double viewRatio = double(view.width()) / view.height();
    if (size.width() / size.height() < viewRatio)
        size.setWidth(size.height() * viewRatio);
    else
        size.setHeight(size.width() / viewRatio);
    QRectF extended(QPointF(), size);
    extended.moveCenter(items.center());
    ui->graphicsView->fitInView(widened(extended, kFitMargin), Qt::KeepAspectRatio);
}

void frmMain::placeGraphicsViewTexts()
{
    const int bottom = ui->graphicsView->height();
    const int width = qMax(0, ui->graphicsView->width() - 2 * kStatusLabelLeft);
    for (int k = 0; k < m_workAreaLabels.size(); ++k)
        m_workAreaLabels.at(k)->setGeometry(kStatusLabelLeft, bottom - kStatusLabels[k].rise, width,
                                            kStatusLabelHeight);
}

void frmMain::graphicsViewTextsVisibled(bool visible)
{
    for (QLabel *label : qAsConst(m_workAreaLabels))
        label->setVisible(visible);
}

void frmMain::updateMousePos(const QPointF &scenePos)
{
    m_statusBar->showCursor(scenePos);
}
