// The canvas follows the machine: its travel, its work offset and its
// maximum feed, and the laser marker.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "camerathread.h"
#include "canvasgeometry.h"
#include "distortioncalibrationwidget.h"
#include "grblsettingsmirror.h"
#include "layergraphicsscene.h"
#include "layergraphicsview.h"
#include "layouthost.h"

void layerMainWindow::setCanvasWidth(double width)
{
    // A travel of nothing would make the scale infinite: keep the canvas.
    if (!(width > 0))
        return;
    canvasWidth = width;
    changeCanvasW();
}

void layerMainWindow::setCanvasHeight(double height)
{
    if (!(height > 0))
        return;
    canvasHeight = height;
    changeCanvasW();
}

void layerMainWindow::changeCanvasW()
{
    applyCanvasRect();
    emit changeCanvas(canvasWidth, canvasHeight, ECoordinateSystem(view->getCoordinateType()));
}

void layerMainWindow::changeCanvasH()
{
    changeCanvasW();
}

void layerMainWindow::applyCanvasRect()
{
    const GrblSettingsMirror &settings = GrblSettingsMirror::instance();
    CanvasGeometry::Machine machine;
    machine.travel = QSizeF(settings.travelX(), settings.travelY());
    machine.machinePos = QPointF(machinePosX, machinePosY);
    machine.workPos = QPointF(workPosX, workPosY);
    machine.centredOrigin = host && host->getMachineType() == MachineType::YQB;
    const QRectF rect = CanvasGeometry::sceneRect(QSizeF(canvasWidth, canvasHeight), machine);
    scene->setSceneRect(rect);
    view->setSceneRect(CanvasGeometry::viewRect(rect));
    fitCanvasIntoView();
    view->viewport()->update();
    // The calibration's work-area picture spans the machine's travel.
    calibrationWorker->changeWorkAreaSize(machine.travel);
    if (distortionCalibrationWidget)
        distortionCalibrationWidget->setCanvasCenter(rect.center());
}

void layerMainWindow::setMaxRunSpeed(int speed)
{
    ui->runSpeed->setMaximum(speed > 0 ? speed - 1 : 0);
}

void layerMainWindow::setPositionButtonEnabled(bool enabled)
{
    ui->toolButton_position->setEnabled(enabled);
}
