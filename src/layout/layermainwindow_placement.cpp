// Where the panels that float over the canvas go when the window changes
// size or is shown.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "distortioncalibrationwidget.h"
#include "layergraphicsview.h"
#include "linesegmentokwidget.h"

namespace {

constexpr int panelSlideMs = 200;

} // namespace

void layerMainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeFloatingPanels();
    // The column starts under the action bar: it ends where the canvas ends.
    ui->widget_toolbar->resize(ui->widget_toolbar->width(), view->geometry().height() - ui->widget_toolbar->y());
    ui->widget_actionbar->resize(view->geometry().width(), ui->widget_actionbar->height());
    placeCalibrationPanel();
    if (view->getViewScale() == fittedScale)
        fitCanvasIntoView();
}

void layerMainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A resize back and forth lays the panels out for the size shown.
    resize(width() + 1, height() + 1);
    resize(width() - 1, height() - 1);
    updateUndoRedoButtons();
    placeFloatingPanels();
    ui->widget_actionbar->resize(view->geometry().width(), ui->widget_actionbar->height());
    if (canvasFitPending)
        fitCanvasIntoView();
}

// The pen tool's OK panel beside the tool column, and the property panel at
// the right edge of the canvas: inside it when expanded, just beyond it when not.
void layerMainWindow::placeFloatingPanels()
{
    const QRect tools = ui->widget_toolbar->geometry();
    lineSegmentOKWidget->move(tools.x() + tools.width() + 4, tools.center().y() / 2);
    DynamicScrollArea *panel = ui->scrollArea;
    const QPoint corner = view->rect().topRight();
    if (panel->isExpanded())
        panel->move(corner.x() - panel->width() + 2, corner.y() + 2);
    else
        panel->move(corner.x() + 1, corner.y() + 2);
    panel->resize(panel->width(), view->geometry().height());
}

// Slid in, the calibration panel covers the canvas left of the property
// panel; slid out, it waits just above the canvas.
void layerMainWindow::placeCalibrationPanel()
{
    const QRect canvas = view->rect();
    const int width = canvas.width() - ui->scrollArea->width() + 2;
    const int top = distortionCalibrationWidget->getEjectStatus() ? canvas.top() : canvas.top() - canvas.height() - 1;
    distortionCalibrationWidget->setGeometry(canvas.left(), top, width, canvas.height() + 1);
    distortionCalibrationWidget->raise();
}

// The property panel slides in while one of its sections shows, and out
// (or the calibration panel closes) when none does.
void layerMainWindow::slidePropertyPanel()
{
    if (!view->isVisible())
        return;
    DynamicScrollArea *panel = ui->scrollArea;
    const QPoint corner = view->rect().topRight();
    if (ui->widget_argsSet->isVisible() || ui->widget_cameraSet->isVisible() || ui->widget_outputSet->isVisible()) {
        panel->animateTo(QPoint(corner.x() - (panel->width() - 2), corner.y() + 2), panel->size(), panelSlideMs, true);
    } else if (distortionCalibrationWidget->getEjectStatus()) {
        distortionCalibrationWidget->toggleEject();
    } else {
        panel->animateTo(QPoint(corner.x() + 1, corner.y() + 2), panel->size(), panelSlideMs, false);
    }
}
