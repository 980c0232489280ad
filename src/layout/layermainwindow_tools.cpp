// The tool column: which tools the user can reach, and the end of a pen
// drawing, which becomes one polyline item.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "layergraphicsitemlinesegment.h"
#include "layergraphicsscene.h"
#include "layergraphicsview.h"
#include "linesegmentokwidget.h"

// The pen tool keeps the user on the canvas until the drawing is finished:
// every tool that would start something else is switched off meanwhile.
void layerMainWindow::setToolButtonsEnabled(bool enabled)
{
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             ui->toolButtonCursor, ui->toolButtonShape, ui->toolButtonRectangle, ui->toolButtonTriangle,
             ui->toolButtonCircular, ui->toolButtonLineSegment, ui->toolButtonPic, ui->toolButtonText,
             ui->toolButton_center, ui->toolButton_origin, ui->toolButton_position, ui->toolButton_clear,
             ui->toolButton_gradient})
        button->setEnabled(enabled);
}

void layerMainWindow::finishLineSegment()
{
    const PenStrokes strokes = scene->finishPenTool();
    view->setDragMode(QGraphicsView::NoDrag);
    lineSegmentOKWidget->hide();
    setToolButtonsEnabled(true);
    ui->toolButtonCursor->click();

    LayerGraphicsItemLineSegment *item = createLineSegment(scene, strokes);
    if (!item)
        return;
    const QRectF extent = penStrokesExtent(strokes);
    ui->doubleSpinBox_x->setValue(extent.left());
    ui->doubleSpinBox_y->setValue(extent.top());
    ui->doubleSpinBox_w->setValue(extent.width());
    ui->doubleSpinBox_h->setValue(extent.height());
    pushAddItem(item);
    item->setPos(item->center);
    toolState = ToolSelect;
    updateAttribute(item);
}
