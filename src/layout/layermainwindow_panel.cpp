// The tool column, the action bar and the property panel: what their
// buttons, sliders and boxes do to the canvas and its items.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "globalerrortips.h"
#include "itemcommand.h"
#include "layergraphicsitempic.h"
#include "layergraphicsscene.h"
#include "layergraphicssvgitem.h"
#include "layergraphicsview.h"

#include <QFileInfo>
#include <QGraphicsEllipseItem>
#include <QImageReader>
#include <QSignalBlocker>

void layerMainWindow::updateAttribute(layerGraphicsItem *item)
{
    scene->update();
    ui->widget_printMethod->hide();
    emit preViewBtnEnable(item != nullptr);
    if (!item) {
        for (QWidget *control : std::initializer_list<QWidget *>{
                 ui->toolButton_center, ui->toolButton_origin, ui->toolButton_flip, ui->invertColor,
                 ui->widget_location, ui->widget_size, ui->widget_angle, ui->label_24})
            control->setEnabled(false);
        ui->widget_flip->hide();
        for (QDoubleSpinBox *box : {ui->doubleSpinBox_x, ui->doubleSpinBox_y, ui->doubleSpinBox_w,
                                    ui->doubleSpinBox_h, ui->doubleSpinBox_angle})
            box->clear();
        setFocus();
    } else if (ui->toolButton_camera->isChecked()) {
        ui->toolButton_camera->click();
    }
    ui->widget_argsSet->setVisible(item != nullptr);
    ui->widget_outputSet->setVisible(item != nullptr);
    if (scene->isGroupMode()) {
        ui->widget_argsSet->hide();
        ui->widget_outputSet->show();
    }
    const QList<QGraphicsItem *> items = scene->items();
    ui->toolButton_simulation->setEnabled(std::any_of(items.cbegin(), items.cend(), [](QGraphicsItem *each) {
        return dynamic_cast<layerGraphicsItem *>(each) != nullptr;
    }));
    slidePropertyPanel();
}

void layerMainWindow::pushCommand(ItemCommand *command)
{
    undoStack.push(command);
    updateUndoRedoButtons();
}

void layerMainWindow::updateUndoRedoButtons()
{
    ui->toolButton_undo->setEnabled(undoStack.canUndo());
    ui->toolButton_redo->setEnabled(undoStack.canRedo());
}

bool layerMainWindow::isPositionMode() const
{
    return ui->toolButton_position->isChecked();
}

void layerMainWindow::changePosition(bool checked)
{
    scene->setPositionMode(checked);
    scene->setTargetMarkerPos(laserMarker->pos());
    scene->update();
}

// The shape fly-out opens with the shape used last, its tool started again.
void layerMainWindow::openShapeFlyout()
{
    ui->widget_vector->show();
    QAbstractButton *shape = ui->toolButtonRectangle;
    for (QAbstractButton *button : {ui->toolButtonRectangle, ui->toolButtonTriangle, ui->toolButtonCircular}) {
        if (button->isChecked()) {
            shape = button;
            break;
        }
    }
    shape->click();
    view->viewport()->setCursor(Qt::CrossCursor);
}

void layerMainWindow::toggleFlipPanel()
{
    ui->widget_flip->setVisible(!ui->widget_flip->isVisible());
}

void layerMainWindow::setItemKeepRatio(bool checked)
{
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.isEmpty())
        return;
    if (auto *item = dynamic_cast<layerGraphicsItem *>(selected.first()))
        item->setEqualProportion(checked);
}

// The picture sliders and their number boxes mirror each other. A drag only
// moves the number; the picture is worked out again when the slider is let
// go, or at once when the number is typed.
void layerMainWindow::syncBrightnessSpinBox(int value)
{
    const QSignalBlocker blocker(ui->spinBox_brightness);
    ui->spinBox_brightness->setValue(value);
}

void layerMainWindow::syncBrightnessSlider(int value)
{
    const QSignalBlocker blocker(ui->brightness);
    ui->brightness->setValue(value);
    changeBrightness();
}

void layerMainWindow::syncContrastRatioSpinBox(int value)
{
    const QSignalBlocker blocker(ui->doubleSpinBox_contrastRatio);
    ui->doubleSpinBox_contrastRatio->setValue(value / 10.0);
}

void layerMainWindow::syncContrastRatioSlider(double value)
{
    const QSignalBlocker blocker(ui->horizontalSlider_contrastRatio);
    ui->horizontalSlider_contrastRatio->setValue(int(value * 10));
    changeContrastRatio();
}

layerGraphicsItemPic *layerMainWindow::firstSelectedPicture() const
{
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    return selected.isEmpty() ? nullptr : dynamic_cast<layerGraphicsItemPic *>(selected.first());
}

void layerMainWindow::changeBrightness()
{
    if (scene->selectedItems().isEmpty())
        return;
    const int value = ui->brightness->value();
    {
        const QSignalBlocker blocker(ui->spinBox_brightness);
        ui->spinBox_brightness->setValue(value);
    }
    if (layerGraphicsItemPic *picture = firstSelectedPicture()) {
        picture->setBrightness(value);
        scalePic(picture);
        picture->update();
    }
}

void layerMainWindow::changeContrastRatio()
{
    if (scene->selectedItems().isEmpty())
        return;
    const int value = ui->horizontalSlider_contrastRatio->value();
    {
        const QSignalBlocker blocker(ui->doubleSpinBox_contrastRatio);
        ui->doubleSpinBox_contrastRatio->setValue(value / 10.0);
    }
    if (layerGraphicsItemPic *picture = firstSelectedPicture()) {
        picture->setContrastRatio(value);
        scalePic(picture);
        picture->update();
    }
}

void layerMainWindow::changeAccuracy()
{
    if (scene->selectedItems().isEmpty())
        return;
    const int value = ui->accuracy->value();
    ui->label_clarity->setText(QString::number(value));
    if (layerGraphicsItemPic *picture = firstSelectedPicture()) {
        picture->setAccuracy(value);
        scalePic(picture);
        picture->update();
    }
}
