// The tool column, the action bar and the property panel: what their
// buttons, sliders and boxes do to the canvas and its items.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "globalerrortips.h"
#include "itemcommand.h"
#include "laserpowerrange.h"
#include "layergraphicsitempic.h"
#include "layergraphicsscene.h"
#include "layergraphicsshapes.h"
#include "layergraphicssvgitem.h"
#include "layergraphicsview.h"
#include "layouttools.h"
#include "panelvalues.h"

#include <QFileInfo>
#include <QGraphicsEllipseItem>
#include <QImageReader>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

// Relies on the order of the kind constants: a kind inserted between KindRect and KindCircular
// counts as a shape here. isPictureKind depends on its own two ends in the same way.
bool isShapeKind(int kind)
{
    return kind >= KindRect && kind <= KindCircular;
}

bool isPictureKind(int kind)
{
    return kind >= KindPic && kind <= KindCode;
}

void setAllVisible(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

void setAllEnabled(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

// A power slider shows the S value as a whole percentage of the machine's
// range. Without a range ($30 equal to $31) there is no percentage: the
// panel shows 0 % and the items keep their S values.
void showPower(QSlider *slider, QLabel *label, const QString &caption, int sValue)
{
    const int shown = LaserPowerRange::percent(sValue);
    // With a range the slider keeps its signals, so a changed value runs changeLaserPower or
    // changeLaserPowerMin.
    if (!LaserPowerRange::isEmpty()) {
        slider->setValue(shown);
        return;
    }
    // With the signal blocked no slot hears of the 0, so the S value is not overwritten, and the
    // label has to be written here.
    const QSignalBlocker blocker(slider);
    slider->setValue(shown);
    label->setText(caption.arg(shown));
}

} // namespace

// The %1 is left in the returned text for the caller; showPower fills in the percentage.
QString layerMainWindow::highestPowerCaption()
{
    return tr("最高激光功率(%): %1");
}

QString layerMainWindow::lowestPowerCaption()
{
    return tr("最低激光功率(%): %1");
}

// Fills the panel for one item, or empties and disables it for null. showSections has to run
// before showValues: it shows sections by kind, and showValues then hides some of them again for
// outlines, line-only shapes and pen drawings.
void layerMainWindow::updateAttribute(layerGraphicsItem *item)
{
    scene->update();
    // Without an item nothing further down shows this section again; with one, showSections
    // decides it afresh.
    ui->widget_printMethod->hide();
    if (item) {
        emit preViewBtnEnable(true);
        if (ui->toolButton_camera->isChecked())
            ui->toolButton_camera->click();
        // While the controls are being filled, selectedLayoutItems gives just this item, so values
        // written back by change signals do not spread to the rest of a multiple selection. The
        // rollback restores the former pointer when the block ends, which also keeps nested calls
        // right.
        const QScopedValueRollback<layerGraphicsItem *> shown(itemBeingShown, item);
        showSections(item);
        showValues(item);
    } else {
        emit preViewBtnEnable(false);
        setAllEnabled({ui->toolButton_center, ui->toolButton_origin, ui->toolButton_flip, ui->invertColor,
                       ui->widget_location, ui->widget_size, ui->widget_angle, ui->label_24},
                      false);
        ui->widget_flip->hide();
        // clear() empties the text only, so the boxes look blank; a 0 would read like a real
        // position or size.
        for (QDoubleSpinBox *box : {ui->doubleSpinBox_x, ui->doubleSpinBox_y, ui->doubleSpinBox_w,
                                    ui->doubleSpinBox_h, ui->doubleSpinBox_angle})
            box->clear();
        setFocus();
    }
    ui->widget_argsSet->setVisible(item != nullptr);
    ui->widget_outputSet->setVisible(item != nullptr);
    // Group mode overrides the two lines above: the output section shows even when no item was
    // passed, and the item's own settings stay hidden.
    if (scene->isGroupMode()) {
        ui->widget_argsSet->hide();
        ui->widget_outputSet->show();
    }
    const QList<QGraphicsItem *> items = scene->items();
    // The scene also holds items that are no layout items, such as the laser marker, so a scene
    // that is not empty is not enough for a simulation.
    ui->toolButton_simulation->setEnabled(std::any_of(items.cbegin(), items.cend(), [](QGraphicsItem *each) {
        return dynamic_cast<layerGraphicsItem *>(each) != nullptr;
    }));
    slidePropertyPanel();
}

// Which sections and buttons the item's kind has. Shapes follow the fill
// combo as it stands; setting it from the item afterwards refreshes again.
void layerMainWindow::showSections(const layerGraphicsItem *item)
{
    const int kind = item->getKind();
    const bool shape = isShapeKind(kind);
    const bool picture = isPictureKind(kind);
    const int fillIndex = ui->comboBox_fillMode->currentIndex();
    ui->comboBox_fillMode->setVisible(shape);
    if (shape) {
        // Line only hides colour, line width and print method and brings up widget_paint below;
        // the custom fill shows colour and line width; the other fills show the colour without the
        // width.
        ui->widget_color->setVisible(fillIndex != PanelValues::FillLineOnly);
        ui->widget_lineSize->setVisible(fillIndex == PanelValues::FillCustom);
        ui->widget_printMethod->setVisible(fillIndex != PanelValues::FillLineOnly);
    } else {
        setAllVisible({ui->widget_color, ui->widget_lineSize}, false);
        ui->widget_printMethod->setVisible(kind != KindLineSegment);
    }
    setAllEnabled({ui->toolButton_flip, ui->invertColor}, picture);
    setAllVisible({ui->widget_picMode, ui->toolBtnOutLine, ui->label_outline, ui->toolBtnBw, ui->label_BW,
                   ui->widget_attributes},
                  picture);
    // Text and codes do not get the two grey modes; they are left with black and white and
    // outline.
    setAllVisible({ui->toolBtnGray, ui->label_gray, ui->toolBtnOriginGray, ui->label_Ogary},
                  kind == KindPic || kind == KindSvgFile);
    ui->widget_text->setVisible(kind == KindText);
    ui->widget_qrCode->setVisible(kind == KindCode);
    ui->widget_paint->setVisible(shape && fillIndex == PanelValues::FillLineOnly);
    // This method only closes the flip panel; opening it is left to toggleFlipPanel, so going from
    // one picture to another keeps it as it was.
    if (!picture)
        ui->widget_flip->hide();
    setAllEnabled({ui->label_24, ui->toolButton_center, ui->toolButton_origin, ui->widget_location, ui->widget_size,
                   ui->widget_angle},
                  true);
    // Shown for each kind first; the value methods that follow hide it where no engraving method
    // applies.
    ui->widget_engravingMethod->show();
}

// The controls are set with their notifications on (except where noted):
// what they show is written back into the selected items.
void layerMainWindow::showValues(layerGraphicsItem *item)
{
    const int kind = item->getKind();
    if (isPictureKind(kind)) {
        if (auto *picture = dynamic_cast<layerGraphicsItemPic *>(item))
            showPictureValues(picture);
    }
    if (isShapeKind(kind))
        showShapeValues(item);
    // A pen drawing is engraved as lines, pass after pass: its pass count
    // shows, with the section around it.
    if (kind == KindLineSegment) {
        ui->widget_engravingMethod->hide();
        ui->widget_paint->show();
        ui->paintCounts->show();
    }
    showOutputValues(item);
}

void layerMainWindow::showPictureValues(layerGraphicsItemPic *item)
{
    const int mode = item->getPictureMode();
    // The picture mode is itself the index, so the buttons must stand in the order of the mode
    // constants, counted from BlackWhite as 0. A mode outside the range checked below leaves the
    // buttons as they are.
    QAbstractButton *const modeButtons[] = {ui->toolBtnBw, ui->toolBtnOriginGray, ui->toolBtnOutLine,
                                            ui->toolBtnGray};
    if (mode >= BlackWhite && mode <= GrayScale)
        modeButtons[mode]->setChecked(true);
    ui->widget_accuracy->setEnabled(mode != Outline);
    // An outline has neither an engraving method nor a print method to choose, so both sections
    // that showSections opened are closed again.
    if (mode == Outline) {
        ui->widget_engravingMethod->hide();
        ui->widget_printMethod->hide();
    } else {
        ui->widget_printMethod->show();
    }
    // The lower power can be set only in Line2lineGray mode.
    setAllEnabled({ui->label_laser_Min, ui->laserPower_Min}, mode == Line2lineGray);
    ui->accuracy->setValue(item->getAccuracy());
    ui->label_clarity->setText(QString::number(item->getAccuracy()));
    ui->brightness->setValue(item->getBrightness());
    // The slider emits nothing when it already stands at this value, so the number box is set
    // explicitly and cannot keep the number of the item shown before.
    syncBrightnessSpinBox(item->getBrightness());
    ui->horizontalSlider_contrastRatio->setValue(item->getContrastRatio());
    syncContrastRatioSpinBox(item->getContrastRatio());

    auto *svgItem = dynamic_cast<layerGraphicsSVGItem *>(item);
    if (svgItem && item->getKind() == KindText) {
        const TextItemInfo &info = svgItem->getTextInfo();
        const QSignalBlocker textBlocker(ui->text);
        // Unblocked, filling these two boxes would run changeTypeFace and changeAlign, as if the
        // user had edited the text.
        const QSignalBlocker typefaceBlocker(ui->typeface);
        const QSignalBlocker alignBlocker(ui->comboBox_align);
        ui->text->setPlainText(info.text);
        // A family the box does not list gives index -1, which leaves no entry selected; the
        // blocker keeps this from reaching changeTypeFace.
        ui->typeface->setCurrentIndex(ui->typeface->findText(info.family, Qt::MatchExactly | Qt::MatchCaseSensitive));
        ui->comboBox_align->setCurrentIndex(info.align);
    } else if (svgItem && item->getKind() == KindCode) {
        ui->lineEdit_codeText->setText(svgItem->getCodeText());
        // A change of type would otherwise run changeqrCode although the item is only being shown.
        const QSignalBlocker blocker(ui->comboBox_qrCode);
        ui->comboBox_qrCode->setCurrentIndex(svgItem->getCodeType());
    }
}

void layerMainWindow::showShapeValues(const layerGraphicsItem *item)
{
    const auto *shape = dynamic_cast<const layerGraphicsShapeItem *>(item);
    if (!shape)
        return;
    ui->color->setStyleSheet(PanelValues::colorButtonStyle(shape->getColor()));
    // The tool tip is also where the colour is stored: getCurrentColor reads it back from there,
    // so it has to change together with the button's style.
    ui->color->setToolTip(PanelValues::toolTipOfColor(shape->getColor()));
    ui->pen_width->setCurrentText(PanelValues::penWidthText(shape->getPenWidthF()));
    const int fillIndex = PanelValues::fillIndexOf(shape->getFill(), shape->getLineOnly());
    // A changed index runs changeFillMode at once. The colour is set before it, so getCurrentColor
    // already gives this item's colour by then.
    ui->comboBox_fillMode->setCurrentIndex(fillIndex);
    if (fillIndex == PanelValues::FillLineOnly) {
        ui->widget_engravingMethod->hide();
        ui->paintCounts->show();
    }
}

void layerMainWindow::showOutputValues(const layerGraphicsItem *item)
{
    const QPointF corner = LayoutTools::cornerShown(item->pos(), item->getSize());
    // The position, size and angle boxes are connected through editingFinished, which setValue
    // does not emit. The rounding to the decimals of a box therefore does not move or resize the
    // item.
    ui->doubleSpinBox_x->setValue(corner.x());
    ui->doubleSpinBox_y->setValue(corner.y());
    ui->doubleSpinBox_w->setValue(item->getSize().width());
    ui->doubleSpinBox_h->setValue(item->getSize().height());
    ui->doubleSpinBox_angle->setValue(item->getRotateAngle());
    ui->toolButton_lock->setChecked(item->getEqualProportion());
    const int method = item->getEngravingMethod();
    // setChecked does not emit clicked, the signal these buttons are connected by, so showing the
    // method does not apply it again.
    ui->tBtn_L2L->setChecked(method == EngravingRows);
    ui->tBtn_I2O->setChecked(method == EngravingInsideOut);
    ui->tBtn_O2I->setChecked(method == EngravingOutsideIn);
    // Overscan can be edited only for row engraving; its values are still shown for the other
    // methods.
    setAllEnabled({ui->spinBox_overscanMM, ui->checkBox_overscan}, method == EngravingRows);
    ui->checkBox_overscan->setChecked(item->getOverscan());
    ui->spinBox_overscanMM->setValue(item->getOverscanMM());
    // The slider cuts the speed to its maximum: after setMaxRunSpeed(6000) that is 5999, so an
    // item speed of 8000 shows as 5999, and changeRunSpeed is called if the slider moved.
    ui->runSpeed->setValue(item->getRunSpeed());
    showPower(ui->laserPower, ui->label_laser, highestPowerCaption(), item->getLaserPower());
    showPower(ui->laserPower_Min, ui->label_laser_Min, lowestPowerCaption(), item->getLaserPowerMin());
    ui->paintCounts->setValue(item->getPaintCounts());
}

QColor layerMainWindow::getCurrentColor() const
{
    return PanelValues::colorFromToolTip(ui->color->toolTip());
}

double layerMainWindow::getCurrentPenWidth() const
{
    return PanelValues::penWidthFromText(ui->pen_width->currentText());
}

int layerMainWindow::getFillModeIndex() const
{
    return ui->comboBox_fillMode->currentIndex();
}

// Passes over selected items that are no layout items; null when none is left.
layerGraphicsItem *layerMainWindow::firstSelectedItem() const
{
    for (QGraphicsItem *each : scene->selectedItems()) {
        if (auto *item = dynamic_cast<layerGraphicsItem *>(each))
            return item;
    }
    return nullptr;
}

QVector<layerGraphicsItem *> layerMainWindow::selectedLayoutItems() const
{
    // Once the panel is filled, updateAttribute has put the pointer back, and an edit by the user
    // reaches the whole selection.
    if (itemBeingShown)
        return {itemBeingShown};
    QVector<layerGraphicsItem *> items;
    for (QGraphicsItem *each : scene->selectedItems()) {
        if (auto *item = dynamic_cast<layerGraphicsItem *>(each))
            items << item;
    }
    return items;
}

layerGraphicsSVGItem *layerMainWindow::firstSelectedSvgItem(int kind) const
{
    // Only the first selected layout item is looked at: if it is another kind the result is null,
    // even when a matching item is selected too. A null from firstSelectedItem passes through the
    // cast unharmed.
    auto *item = dynamic_cast<layerGraphicsSVGItem *>(firstSelectedItem());
    return item && item->getKind() == kind ? item : nullptr;
}

// The signal chosen for a control decides whether filling the panel writes back. clicked and
// editingFinished are not emitted by setChecked or setValue, while valueChanged, stateChanged,
// currentIndexChanged and currentTextChanged are, unless a QSignalBlocker holds them. Changing a
// signal here therefore also changes what showValues does to the items.
void layerMainWindow::connectPanelEditing()
{
    using W = layerMainWindow;
    connect(ui->doubleSpinBox_x, &QDoubleSpinBox::editingFinished, this, &W::changeCoordinateX);
    connect(ui->doubleSpinBox_y, &QDoubleSpinBox::editingFinished, this, &W::changeCoordinateY);
    connect(ui->doubleSpinBox_w, &QDoubleSpinBox::editingFinished, this, &W::changeCoordinateW);
    connect(ui->doubleSpinBox_h, &QDoubleSpinBox::editingFinished, this, &W::changeCoordinateH);
    connect(ui->doubleSpinBox_angle, &QDoubleSpinBox::editingFinished, this, &W::changeRotateAngle);
    connect(ui->color, &QToolButton::clicked, this, &W::changeColor);
    connect(ui->pen_width, &QComboBox::currentTextChanged, this, &W::changePenWidthF);
    connect(ui->comboBox_fillMode, qOverload<int>(&QComboBox::currentIndexChanged), this, &W::changeFillMode);
    connect(ui->leftRightFlip, &QToolButton::clicked, this, &W::changeLeftRightFlip);
    connect(ui->upDownFlip, &QToolButton::clicked, this, &W::changeUpDownFlip);
    connect(ui->invertColor, &QToolButton::clicked, this, &W::changeInvertColor);
    connect(ui->toolBtnGray, &QToolButton::clicked, this, &W::changeGrayScale);
    connect(ui->toolBtnOriginGray, &QToolButton::clicked, this, &W::changeLine2lineGray);
    connect(ui->toolBtnBw, &QToolButton::clicked, this, &W::changeBlackWhite);
    connect(ui->toolBtnOutLine, &QToolButton::clicked, this, &W::changeOutline);
    connect(ui->pushButton_textOK, &QPushButton::clicked, this, &W::changeTextEdit);
    connect(ui->typeface, &QComboBox::currentTextChanged, this, &W::changeTypeFace);
    connect(ui->comboBox_align, qOverload<int>(&QComboBox::currentIndexChanged), this, &W::changeAlign);
    connect(ui->btn_qrCodeOK, &QPushButton::clicked, this, &W::changeqrCode);
    // The lambda drops the index, so picking another code type runs the same update as the OK
    // button.
    connect(ui->comboBox_qrCode, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { changeqrCode(); });
    connect(ui->tBtn_L2L, &QToolButton::clicked, this, [this] { changeEngravingMethod(EngravingRows); });
    connect(ui->tBtn_I2O, &QToolButton::clicked, this, [this] { changeEngravingMethod(EngravingInsideOut); });
    connect(ui->tBtn_O2I, &QToolButton::clicked, this, [this] { changeEngravingMethod(EngravingOutsideIn); });
    connect(ui->checkBox_overscan, &QCheckBox::stateChanged, this, &W::whetherOverscan);
    connect(ui->spinBox_overscanMM, qOverload<int>(&QSpinBox::valueChanged), this, &W::changeOverscanMM);
    connect(ui->runSpeed, &QSlider::valueChanged, this, &W::changeRunSpeed);
    connect(ui->laserPower, &QSlider::valueChanged, this, &W::changeLaserPower);
    connect(ui->laserPower_Min, &QSlider::valueChanged, this, &W::changeLaserPowerMin);
    connect(ui->paintCounts, qOverload<int>(&QSpinBox::valueChanged), this, &W::changePaintCounts);
    connect(ui->toolButton_center, &QToolButton::clicked, this, &W::changeItemPosToCenter);
    connect(ui->toolButton_origin, &QToolButton::clicked, this, &W::changeItemPosToOrigin);
}

void layerMainWindow::pushCommand(ItemCommand *command)
{
    // The stack takes ownership of the command and runs its redo() during push, so the caller must
    // not delete it. A push also discards what could be redone, which is why both buttons are
    // refreshed.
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

// While a click on the canvas moves the laser head, no tool can be started.
// The target cross starts on the head, which the editor's marker follows.
void layerMainWindow::changePosition(bool checked)
{
    ui->toolButton_position->setIcon(QIcon(checked ? QStringLiteral(":/images/KeRuUI2/toolLocal_checked.png")
                                                   : QStringLiteral(":/images/KeRuUI2/toolLocal.png")));
    scene->setPositionMode(checked);
    const QString status = checked ? tr("绘制区域内左键标点,超出无效") : QStringLiteral(" ");
    emit updateStatusBar(status);
    // The tools come back as soon as the mode is left, since the same loop runs with checked
    // false.
    for (QAbstractButton *button : toolButtonGroup.buttons())
        button->setEnabled(!checked);
    scene->setTargetMarkerPos(laserMarker->pos());
    scene->update();
}

// The shape fly-out opens with the shape used last, its tool started again.
void layerMainWindow::openShapeFlyout()
{
    ui->widget_vector->show();
    // The rectangle is the choice when none of the three is checked yet.
    QAbstractButton *shape = ui->toolButtonRectangle;
    for (QAbstractButton *button : {ui->toolButtonRectangle, ui->toolButtonTriangle, ui->toolButtonCircular}) {
        if (button->isChecked()) {
            shape = button;
            break;
        }
    }
    // click() emits clicked even for a button that is already checked, which is what starts the
    // tool again; setChecked(true) would change nothing then.
    shape->click();
    view->viewport()->setCursor(Qt::CrossCursor);
}

void layerMainWindow::toggleFlipPanel()
{
    ui->widget_flip->setVisible(!ui->widget_flip->isVisible());
}

void layerMainWindow::setItemKeepRatio(bool checked)
{
    changeEqualProportion(checked);
}

// The picture sliders and their number boxes mirror each other. A drag only
// moves the number; the picture is worked out again when the slider is let
// go, or at once when the number is typed.
void layerMainWindow::syncBrightnessSpinBox(int value)
{
    // Blocked so that the box does not answer a moving slider through syncBrightnessSlider, which
    // would work out the picture at each step of the drag.
    const QSignalBlocker blocker(ui->spinBox_brightness);
    ui->spinBox_brightness->setValue(value);
}

void layerMainWindow::syncBrightnessSlider(int value)
{
    const QSignalBlocker blocker(ui->brightness);
    ui->brightness->setValue(value);
    // changeBrightness reads the slider, so the slider has to be set first. A typed number beyond
    // the slider's range is cut there, and with a selection the box then shows the cut value.
    changeBrightness();
}

void layerMainWindow::syncContrastRatioSpinBox(int value)
{
    const QSignalBlocker blocker(ui->doubleSpinBox_contrastRatio);
    // The slider counts in tenths: 15 on the slider is 1.5 in the box.
    ui->doubleSpinBox_contrastRatio->setValue(value / 10.0);
}

void layerMainWindow::syncContrastRatioSlider(double value)
{
    const QSignalBlocker blocker(ui->horizontalSlider_contrastRatio);
    // Back to tenths: 1.5 becomes 15. The cast cuts further digits instead of rounding, so 1.27
    // becomes 12.
    ui->horizontalSlider_contrastRatio->setValue(int(value * 10));
    changeContrastRatio();
}

// Looks at the first selected entry alone, where firstSelectedItem goes on searching, and it
// ignores itemBeingShown. The result is null when that entry is no picture. Qt promises no order
// for selectedItems(), so with several pictures selected any one of them may be the one changed.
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
        // The value has to be stored before scalePic, which builds the display and outline images
        // from the item itself.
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
        // The item gets the slider's tenths, 15 and not 1.5, the same unit showPictureValues puts
        // back into the slider.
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
    // Written for whatever is selected; when the first selected entry is no picture, the label
    // follows the slider and no item changes.
    ui->label_clarity->setText(QString::number(value));
    if (layerGraphicsItemPic *picture = firstSelectedPicture()) {
        picture->setAccuracy(value);
        scalePic(picture);
        picture->update();
    }
}
