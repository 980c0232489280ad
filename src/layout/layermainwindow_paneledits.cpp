// The property panel's edits: what its boxes, buttons and sliders do to the
// selected items. Position, size and angle go through the undo stack; every
// other change takes effect at once.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "itemcommand.h"
#include "layergraphicsitemlinesegment.h"
#include "layergraphicsitempic.h"
#include "layergraphicsscene.h"
#include "layergraphicsshapes.h"
#include "layouttools.h"
#include "panelvalues.h"

namespace {

// A typed value is applied once: losing the focus ends the editing a second
// time, which must not run the slot again.
void releaseFocus(QDoubleSpinBox *box, std::initializer_list<QDoubleSpinBox *> boxes, layerMainWindow *window,
                  void (layerMainWindow::*slot)())
{
    // Only this box's link to the slot is cut. clearFocus() does nothing on a box without the
    // focus, so the others in the list can stay connected.
    QObject::disconnect(box, &QDoubleSpinBox::editingFinished, window, slot);
    for (QDoubleSpinBox *each : boxes)
        each->clearFocus();
    QObject::connect(box, &QDoubleSpinBox::editingFinished, window, slot);
}

// The member pointers let the three picture buttons share one body: the flag is read through get
// and written back negated through set.
void toggleFlag(layerGraphicsItemPic *picture, bool (layerGraphicsItemPic::*get)() const,
                void (layerGraphicsItemPic::*set)(bool), layerMainWindow *window)
{
    if (!picture)
        return;
    (picture->*set)(!(picture->*get)());
    // The flag has to be set before this call, so that the picture is worked out with the new
    // value.
    window->scalePic(picture);
    picture->update();
}

} // namespace

// The boxes show the top-left corner; the item keeps its centre. Pushing the
// move runs it once more, so the item is put back where the boxes say.
bool layerMainWindow::moveFirstSelected()
{
    // Both boxes are read whichever one was typed in, so an edit of X places the item by the Y
    // shown as well.
    const QPointF corner(ui->doubleSpinBox_x->value(), ui->doubleSpinBox_y->value());
    layerGraphicsItem *item = firstSelectedItem();
    if (!item)
        return false;
    const QPointF oldPos = item->pos();
    const QPointF newPos = LayoutTools::centreOfCorner(corner, item->getSize());
    item->setPos(newPos);
    // A move from (25, 35) to (30, 35) is pushed as the offset (5, 0). Running that on the moved
    // item would carry it to (35, 35), which the second setPos() takes back to (30, 35).
    scene->pushMove(new ItemCommand({item}, CommandMove, this), newPos - oldPos);
    item->setPos(newPos);
    updateAttribute(item);
    return true;
}

void layerMainWindow::changeCoordinateX()
{
    if (moveFirstSelected())
        releaseFocus(ui->doubleSpinBox_x, {ui->doubleSpinBox_x, ui->doubleSpinBox_y}, this,
                     &layerMainWindow::changeCoordinateX);
}

void layerMainWindow::changeCoordinateY()
{
    if (moveFirstSelected())
        releaseFocus(ui->doubleSpinBox_y, {ui->doubleSpinBox_x, ui->doubleSpinBox_y}, this,
                     &layerMainWindow::changeCoordinateY);
}

// A side below 1 mm becomes 1 mm; the lock keeps the proportions, and an
// ellipse stays a true circle, as its engraving follows its width alone.
bool layerMainWindow::resizeFirstSelected(bool widthTyped)
{
    // Both sides are raised, not just the typed one, and before the selection is looked up, so the
    // boxes are corrected even with no item selected. setValue() does not emit editingFinished, so
    // this starts no second edit.
    for (QDoubleSpinBox *box : {ui->doubleSpinBox_w, ui->doubleSpinBox_h}) {
        if (box->value() < 1)
            box->setValue(1);
    }
    layerGraphicsItem *item = firstSelectedItem();
    if (!item)
        return false;
    // The old proportions have to come from the item, as the boxes already hold the typed value.
    // widthTyped says which side leads: with the lock on, a 40 x 20 item whose width is set to 60
    // becomes 60 x 30.
    LayoutTools::SizeEdit edit;
    edit.boxes = QSizeF(ui->doubleSpinBox_w->value(), ui->doubleSpinBox_h->value());
    edit.current = item->getSize();
    edit.keepRatio = item->getEqualProportion();
    edit.circle = item->getKind() == KindCircular;
    const QSizeF newSize = widthTyped ? LayoutTools::sizeForWidth(edit) : LayoutTools::sizeForHeight(edit);
    // The side that was not typed may have changed too, so both boxes are written back. The item
    // is given newSize itself, not what the boxes make of it after rounding to their decimals.
    ui->doubleSpinBox_w->setValue(newSize.width());
    ui->doubleSpinBox_h->setValue(newSize.height());

    const QSizeF oldSize = item->getSize();
    item->setSize(newSize);
    scene->pushResize(new ItemCommand({item}, CommandResize, this), oldSize, newSize);
    // Set again for the same reason as in moveFirstSelected(): whatever running the command did,
    // the item ends at newSize.
    item->setSize(newSize);
    // The strokes are rescaled last, against the final size; for other items the cast gives null.
    if (auto *polyline = dynamic_cast<LayerGraphicsItemLineSegment *>(item)) {
        polyline->rescaleStrokes();
        polyline->update();
    }
    return true;
}

void layerMainWindow::changeCoordinateW()
{
    if (!resizeFirstSelected(true))
        return;
    releaseFocus(ui->doubleSpinBox_w, {ui->doubleSpinBox_w}, this, &layerMainWindow::changeCoordinateW);
    scene->update();
}

void layerMainWindow::changeCoordinateH()
{
    if (resizeFirstSelected(false))
        releaseFocus(ui->doubleSpinBox_h, {ui->doubleSpinBox_h}, this, &layerMainWindow::changeCoordinateH);
}

void layerMainWindow::changeRotateAngle()
{
    const double angle = ui->doubleSpinBox_angle->value();
    layerGraphicsItem *item = firstSelectedItem();
    if (!item)
        return;
    // The undo step gets both angles, not a difference, so the old one has to be read before the
    // item is turned.
    const double oldAngle = item->getRotateAngle();
    item->setRotateAngle(angle);
    scene->pushRotate(new ItemCommand({item}, CommandRotate, this), oldAngle, angle);
}

// Only the flag changes here; the size stays until resizeFirstSelected() next reads the flag as
// keepRatio.
void layerMainWindow::changeEqualProportion(bool on)
{
    if (layerGraphicsItem *item = firstSelectedItem())
        item->setEqualProportion(on);
}

// A colour chosen with nothing selected is dropped; only shapes have one.
void layerMainWindow::changeColor()
{
    const QColor chosen = dialogs->chooseColor(getCurrentColor());
    if (!chosen.isValid())
        return;
    // The item is looked up only after the dialog has closed, so no pointer to it is held while
    // the dialog is open.
    layerGraphicsItem *item = firstSelectedItem();
    if (!item)
        return;
    if (auto *shape = dynamic_cast<layerGraphicsShapeItem *>(item))
        shape->setColor(chosen);
    item->update();
    updateAttribute(item);
}

void layerMainWindow::changePenWidthF(const QString &text)
{
    layerGraphicsItem *item = firstSelectedItem();
    if (!item)
        return;
    if (auto *shape = dynamic_cast<layerGraphicsShapeItem *>(item))
        shape->setPenWidthF(PanelValues::penWidthFromText(text));
    item->update();
    updateAttribute(item);
}

void layerMainWindow::changeFillMode(int index)
{
    layerGraphicsItem *item = firstSelectedItem();
    if (!item)
        return;
    auto *shape = dynamic_cast<layerGraphicsShapeItem *>(item);
    // An index outside this range leaves both flags alone and is not passed to fillFlagsOf(); the
    // panel is still refreshed from the item below.
    if (shape && index >= PanelValues::FillLineOnly && index <= PanelValues::FillCustom) {
        const PanelValues::FillFlags flags = PanelValues::fillFlagsOf(index);
        shape->setFill(flags.fill);
        shape->setLineOnly(flags.lineOnly);
    }
    updateAttribute(item);
}

void layerMainWindow::changeItemPosToCenter()
{
    if (layerGraphicsItem *item = firstSelectedItem()) {
        item->setPos(scene->sceneRect().center());
        item->update();
        updateAttribute(item);
    }
}

void layerMainWindow::changeItemPosToOrigin()
{
    if (layerGraphicsItem *item = firstSelectedItem()) {
        // The position is the item's centre, so its middle, not its corner, lands on (0, 0).
        item->setPos(0, 0);
        item->update();
        updateAttribute(item);
    }
}

// Each click turns the flag over and works the picture out again.
void layerMainWindow::changeLeftRightFlip()
{
    toggleFlag(firstSelectedPicture(), &layerGraphicsItemPic::getLeftRightFlip, &layerGraphicsItemPic::setLeftRightFlip,
               this);
}

void layerMainWindow::changeUpDownFlip()
{
    toggleFlag(firstSelectedPicture(), &layerGraphicsItemPic::getUpDownFlip, &layerGraphicsItemPic::setUpDownFlip, this);
}

void layerMainWindow::changeInvertColor()
{
    toggleFlag(firstSelectedPicture(), &layerGraphicsItemPic::getInvertColor, &layerGraphicsItemPic::setInvertColor,
               this);
}

// Outlines are traced at a fixed resolution: the clarity slider then has
// nothing to set.
void layerMainWindow::setPictureMode(int mode)
{
    // Done before the selection is looked up, so the slider follows the chosen mode even with no
    // picture selected.
    ui->widget_accuracy->setEnabled(mode != Outline);
    layerGraphicsItemPic *picture = firstSelectedPicture();
    if (!picture)
        return;
    picture->setPictureMode(mode);
    scalePic(picture);
    updateAttribute(picture);
}

void layerMainWindow::changeBlackWhite()
{
    setPictureMode(BlackWhite);
}

void layerMainWindow::changeLine2lineGray()
{
    setPictureMode(Line2lineGray);
}

void layerMainWindow::changeOutline()
{
    setPictureMode(Outline);
}

void layerMainWindow::changeGrayScale()
{
    setPictureMode(GrayScale);
}

// Goes through the mode slots, which act on firstSelectedPicture() and not on an item passed in,
// so the picture meant has to be the selected one. An unknown mode changes nothing.
void layerMainWindow::reapplyPictureMode(int mode)
{
    switch (mode) {
    case BlackWhite:
        changeBlackWhite();
        break;
    case Line2lineGray:
        changeLine2lineGray();
        break;
    case Outline:
        changeOutline();
        break;
    case GrayScale:
        changeGrayScale();
        break;
    default:
        break;
    }
}

// A spiral has no overscan: the controls are emptied without telling the
// items, which keep their settings for when rows are chosen again.
void layerMainWindow::changeEngravingMethod(int method)
{
    ui->tBtn_L2L->setChecked(method == EngravingRows);
    ui->tBtn_I2O->setChecked(method == EngravingInsideOut);
    ui->tBtn_O2I->setChecked(method == EngravingOutsideIn);
    const QVector<layerGraphicsItem *> items = selectedLayoutItems();
    if (items.isEmpty())
        return;
    for (layerGraphicsItem *item : items)
        item->setEngravingMethod(method);
    if (method == EngravingRows) {
        ui->checkBox_overscan->setEnabled(true);
        ui->spinBox_overscanMM->setEnabled(true);
        // Rows bring the kept overscan settings back into the panel, read from the last selected
        // item; the list is not empty here.
        updateAttribute(items.last());
        return;
    }
    // Unblocked, clearing the check box could reach whetherOverscan() and switch overscan off in
    // the selected items. Both blockers last to the end of the function.
    const QSignalBlocker checkBlocker(ui->checkBox_overscan);
    const QSignalBlocker millimetreBlocker(ui->spinBox_overscanMM);
    ui->checkBox_overscan->setEnabled(false);
    ui->spinBox_overscanMM->setEnabled(false);
    ui->checkBox_overscan->setChecked(false);
    ui->spinBox_overscanMM->setValue(0);
}

void layerMainWindow::whetherOverscan(int state)
{
    for (layerGraphicsItem *item : selectedLayoutItems())
        item->setOverscan(state != Qt::Unchecked);
}

void layerMainWindow::changeOverscanMM(int value)
{
    // A value that arrives while the box is unchecked is not stored, so the items keep their last
    // millimetres.
    if (!ui->checkBox_overscan->isChecked())
        return;
    for (layerGraphicsItem *item : selectedLayoutItems())
        item->setOverscanMM(value);
}

void layerMainWindow::changeRunSpeed(int value)
{
    ui->label_runSpeed->setText(tr("运动速度(mm/min): %1").arg(value));
    for (layerGraphicsItem *item : selectedLayoutItems())
        item->setRunSpeed(value);
}

void layerMainWindow::changeLaserPower(int value)
{
    ui->label_laser->setText(highestPowerCaption().arg(value));
    const QVector<layerGraphicsItem *> items = selectedLayoutItems();
    if (items.isEmpty())
        return;
    for (layerGraphicsItem *item : items)
        item->setLaserPowerPercent(value);
    pullLowestPowerDown();
}

void layerMainWindow::changeLaserPowerMin(int value)
{
    ui->label_laser_Min->setText(lowestPowerCaption().arg(value));
    const QVector<layerGraphicsItem *> items = selectedLayoutItems();
    if (items.isEmpty())
        return;
    for (layerGraphicsItem *item : items)
        item->setLaserPowerMinPercent(value);
    pullLowestPowerDown();
}

// The lowest power never shows above the highest; the items keep theirs.
void layerMainWindow::pullLowestPowerDown()
{
    // With the highest at 40 and the lowest at 60, the lower slider moves to 40 and its caption
    // says 40, while the items keep 60. Equal values are left alone.
    const int highest = ui->laserPower->value();
    if (highest >= ui->laserPower_Min->value())
        return;
    // Blocked, since the change could otherwise run changeLaserPowerMin() and write the lowered
    // value into the items. The caption that slot would set is therefore set by hand.
    const QSignalBlocker blocker(ui->laserPower_Min);
    ui->laserPower_Min->setValue(highest);
    ui->label_laser_Min->setText(lowestPowerCaption().arg(highest));
}

void layerMainWindow::changePaintCounts(int value)
{
    if (layerGraphicsItem *item = firstSelectedItem())
        item->setPaintCounts(value);
}
