/*
 * Keeps a slider and a number box in step and reports what the user sets in either through
 * changeValue(). Values set by the program go in through setValue() and are not reported back. The
 * pointer entering emits stopTimer(); the pointer leaving hides the widget.
 */
#include "parametersettingadjustment.h"

#include "ui_parametersettingadjustment.h"

#include <QSignalBlocker>

ParameterSettingAdjustment::ParameterSettingAdjustment(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ParameterSettingAdjustment)
{
    ui->setupUi(this);
    // Both signals come from user input: sliderMoved from a drag, editingFinished from Enter or
    // lost focus. Setting one control from the other's handler therefore sends no second
    // changeValue().
    connect(ui->horizontalSlider, &QSlider::sliderMoved, this, &ParameterSettingAdjustment::onSliderMoved);
    connect(ui->doubleSpinBox, &QDoubleSpinBox::editingFinished, this,
            &ParameterSettingAdjustment::onNumberEditingFinished);
}

ParameterSettingAdjustment::~ParameterSettingAdjustment()
{
    delete ui;
}

// The number box starts at 0 for every row; the slider at the row's minimum.
void ParameterSettingAdjustment::setRange(int minimum, int maximum)
{
    ui->horizontalSlider->setRange(minimum, maximum);
    ui->doubleSpinBox->setRange(0, maximum);
}

void ParameterSettingAdjustment::setValue(double value)
{
    const QSignalBlocker sliderBlocker(ui->horizontalSlider);
    const QSignalBlocker numberBlocker(ui->doubleSpinBox);
    ui->horizontalSlider->setValue(int(value));
    ui->doubleSpinBox->setValue(value);
}

void ParameterSettingAdjustment::setUnit(const QString &unit)
{
    ui->label->setText(unit);
}

void ParameterSettingAdjustment::retranslate()
{
    ui->retranslateUi(this);
}

void ParameterSettingAdjustment::enterEvent(QEvent *event)
{
    emit stopTimer();
    QWidget::enterEvent(event);
}

void ParameterSettingAdjustment::leaveEvent(QEvent *event)
{
    hide();
    QWidget::leaveEvent(event);
}

void ParameterSettingAdjustment::onSliderMoved(int value)
{
    ui->doubleSpinBox->setValue(value);
    emit changeValue(value);
}

void ParameterSettingAdjustment::onNumberEditingFinished()
{
    const double typed = ui->doubleSpinBox->value();
    // With a slider minimum of 100, a typed 50 puts the slider at 100, while 50 is what goes out.
    ui->horizontalSlider->setValue(qMax(ui->horizontalSlider->minimum(), int(typed)));
    emit changeValue(typed);
}
