// The tool column: which tools the user can reach, and the end of a pen
// drawing, which becomes one polyline item.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "globalerrortips.h"
#include "layergraphicsitemlinesegment.h"
#include "layergraphicsscene.h"
#include "layergraphicssvgitem.h"
#include "layergraphicsview.h"
#include "layouttools.h"
#include "linesegmentokwidget.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QKeyEvent>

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

// Ctrl+Z takes back the pen's last point; layout changes are undone with the
// undo button. Keys stop at the editor: the main window's own keys do not
// act while the user works on the canvas.
void layerMainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Z && event->modifiers() == Qt::ControlModifier)
        scene->removeLastPenPoint();
}

// A new text says "Hello" in the panel's typeface; the item is as large as
// the text, cut to whole millimetres.
void layerMainWindow::on_toolButtonText_clicked()
{
    const QString path = LayoutTools::nextTextFilePath();
    TextItemInfo text;
    text.text = QStringLiteral("Hello");
    const QFont font = LayoutTools::textFont(ui->typeface->currentText(), text.pointSize);
    text.family = QFontInfo(font).family();
    const QSizeF size = LayoutTools::measureText(text.text, font);
    if (!LayoutTools::writeTextSvg(path, text.text, font, size, LayoutTools::textAlignment(text.align)))
        return;
    ItemCreateInfo info;
    info.scene = scene;
    info.pos = scene->sceneRect().center();
    info.size = QSizeF(int(size.width()), int(size.height()));
    info.equalProportion = true;
    auto *item = new layerGraphicsSVGItem(info, path, text, KindText);
    item->setPictureMode(BlackWhite);
    view->selectItem(nullptr);
    pushAddItem(item);
}

void layerMainWindow::on_toolButtonQRCode_clicked()
{
    const QString path = LayoutTools::nextCodeFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!saveQRCodeSvg(QStringLiteral("123456"), path)) {
        GlobalErrorTips::instance(this)->showTips(tr("The code file could not be written."));
        return;
    }
    addSvgItem(path, KindCode);
}
