// The tool column: which tool the canvas works with, the items the tools
// create (pictures, SVG files, text, codes), undo, redo and clearing, the end
// of a pen drawing, and the window's keys and drops.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "drawingpicture.h"
#include "fenlowlog.h"
#include "filedialogfilter.h"
#include "globalerrortips.h"
#include "itemcommand.h"
#include "layergraphicsitemlinesegment.h"
#include "layergraphicsscene.h"
#include "layergraphicssvgitem.h"
#include "layergraphicsview.h"
#include "layouthost.h"
#include "layouttools.h"
#include "linesegmentokwidget.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontInfo>
#include <QKeyEvent>

namespace {

// Items the tools create stand in the middle of the canvas.
ItemCreateInfo createdInCentre(QGraphicsScene *scene, bool equalProportion)
{
    ItemCreateInfo info;
    info.scene = scene;
    info.pos = scene->sceneRect().center();
    info.equalProportion = equalProportion;
    return info;
}

// What the file holds decides how it is read, not its name. An unreadable
// file shows the reader's own reason and gives a null image.
QImage readImageOrTell(const QString &path, QWidget *window)
{
    QString error;
    const QImage image = DrawingPicture::read(path, &error);
    if (image.isNull())
        GlobalErrorTips::instance(window)->showTips(error);
    return image;
}

} // namespace

void layerMainWindow::setToolCaption(const QString &caption)
{
    emit updateStatusBar(caption);
    if (caption.contains(selectToolCaption())) {
        view->viewport()->setCursor(Qt::ArrowCursor);
        ui->toolButtonCursor->setChecked(true);
    }
    ui->widget_vector->setVisible(toolState >= ToolRectangle && toolState <= ToolEllipse);
    // The fly-out floats without a layout around it: widen it by hand where a
    // language names the shapes with longer words than the form leaves room for.
    ui->widget_vector->resize(qMax(ui->widget_vector->width(), ui->widget_vector->sizeHint().width()),
                              ui->widget_vector->height());
}

void layerMainWindow::resetToSelectMode()
{
    if (!view)
        return;
    view->viewport()->setCursor(Qt::ArrowCursor);
    view->selectItem(nullptr);
    toolState = ToolSelect;
    setToolCaption(selectToolCaption());
    updateAttribute(nullptr);
}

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

// A shape is drawn by the next drag on the canvas.
void layerMainWindow::startShapeTool(int tool, const QString &caption)
{
    view->viewport()->setCursor(Qt::CrossCursor);
    view->selectItem(nullptr);
    toolState = tool;
    setToolCaption(caption);
    updateAttribute(nullptr);
}

void layerMainWindow::on_toolButtonRectangle_clicked()
{
    startShapeTool(ToolRectangle,
                   tr("Rectangle [press and drag the left mouse button for a certain distance] (can be used with shift)"));
}

void layerMainWindow::on_toolButtonTriangle_clicked()
{
    startShapeTool(ToolTriangle, tr("三角形 [鼠标左键按下并拖动一定距离](可搭配shift使用)"));
}

void layerMainWindow::on_toolButtonCircular_clicked()
{
    startShapeTool(ToolEllipse, tr("圆形 [鼠标左键按下并拖动一定距离](只支持正圆)"));
}

// Clicks on the canvas add points until the OK panel ends the drawing.
void layerMainWindow::on_toolButtonLineSegment_clicked()
{
    view->setDragMode(QGraphicsView::NoDrag);
    view->selectItem(nullptr);
    scene->startPenTool();
    lineSegmentOKWidget->show();
    setToolButtonsEnabled(false);
    toolState = ToolPen;
    setToolCaption(tr("线段 [鼠标点击获取点,自动连线]"));
    updateAttribute(nullptr);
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

void layerMainWindow::on_toolButtonPic_clicked()
{
    const QString path = dialogs->openFileName(
        this, tr("Open image file"), host ? host->lastFolder() : QString(),
        FileDialogFilter::withUpperCasePatterns(tr("Images (*.png *.jpeg *.jpg *.bmp)")));
    if (!path.isEmpty())
        addPicItem(path);
}

void layerMainWindow::on_toolButtonVector_clicked()
{
    const QString path = dialogs->openFileName(this, tr("Open svg file"), host ? host->lastFolder() : QString(),
                                               tr("files (*.svg *.SVG)"));
    if (!path.isEmpty())
        addSvgItem(path, KindSvgFile);
}

void layerMainWindow::addPicItem(const QString &path)
{
    // A path without a folder leaves the remembered one as it was.
    const QString folder = LayoutTools::folderOfPath(path);
    if (host && !folder.isEmpty())
        host->setLastFolder(folder);
    view->selectItem(nullptr);
    toolState = ToolPicture;
    if (path.isEmpty())
        return;
    const QImage image = readImageOrTell(path, this);
    if (image.isNull())
        return;
    auto *item = new layerGraphicsItemPic(createdInCentre(scene, false), image);
    item->setObjectName(QFileInfo(path).fileName());
    pushAddItem(item);
}

// The item takes its size from the file; a file that cannot be drawn would
// give an item without a size, so it gives a toast instead.
void layerMainWindow::addSvgItem(const QString &path, int kind)
{
    if (readImageOrTell(path, this).isNull())
        return;
    auto *item = new layerGraphicsSVGItem(createdInCentre(scene, true), path, TextItemInfo(), kind);
    item->setPictureMode(kind == KindCode ? BlackWhite : Outline);
    view->selectItem(nullptr);
    pushAddItem(item);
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
    if (size.isEmpty())
        return;
    if (!LayoutTools::writeTextSvg(path, text.text, font, size, LayoutTools::textAlignment(text.align))) {
        GlobalErrorTips::instance(this)->showTips(tr("The text file could not be written."));
        return;
    }
    ItemCreateInfo info = createdInCentre(scene, true);
    info.size = QSizeF(int(size.width()), int(size.height()));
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

void layerMainWindow::handleUndo()
{
    if (undoStack.canUndo())
        undoStack.undo();
    updateUndoRedoButtons();
}

void layerMainWindow::handleRedo()
{
    if (undoStack.canRedo())
        undoStack.redo();
    updateUndoRedoButtons();
}

// Every item goes in one remove command, so one undo brings them all back.
// An empty canvas still records the command.
void layerMainWindow::handle_clear()
{
    if (!dialogs->confirm(QStringLiteral("font: 14pt '微软雅黑';"), tr("确定清空所有图层?"), tr("确定"), tr("取消")))
        return;
    QVector<layerGraphicsItem *> items;
    for (QGraphicsItem *each : scene->items(Qt::DescendingOrder)) {
        if (auto *item = dynamic_cast<layerGraphicsItem *>(each))
            items << item;
    }
    scene->pushRemove(new ItemCommand(items, CommandRemove, nullptr));
}

// Ctrl+Z takes back the pen's last point; layout changes are undone with the
// undo button. Keys stop at the editor: the main window's own keys do not
// act while the user works on the canvas.
void layerMainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Z && event->modifiers() == Qt::ControlModifier)
        scene->removeLastPenPoint();
}

// Files are dropped on the canvas view, which takes them; the window only
// lets the drag through.
void layerMainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    qCDebug(lcFenlow) << "MainWindow::dragEnterEvent";
    event->acceptProposedAction();
}

void layerMainWindow::dropEvent(QDropEvent *)
{
    qCDebug(lcFenlow) << "MainWindow::dropEvent";
}
