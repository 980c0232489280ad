/*
 * Keeps a number box and a slider in step and reports changes in two ways. User input on either
 * one copies its value to the other and emits valueUserChanged() at once. A slider change while
 * the title box is checked also restarts a timer, and valueChanged() follows when that runs out.
 */
#include "sliderbox.h"

#include "ui_sliderbox.h"

#include <QTimer>

SliderBox::SliderBox(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SliderBox)
    , m_timer(new QTimer(this))
{
    ui->setupUi(this);
    m_timer->setInterval(kSettleMs);
    m_timer->setTimerType(Qt::PreciseTimer);   // a coarse timer may fire a little early
    connect(m_timer, &QTimer::timeout, this, &SliderBox::onTimerValueChanged);
    setCheckable(true);
    setMinimum(m_minimum);
    setMaximum(m_maximum);
    setValue(0);
    setNumberColor(palette().color(QPalette::Text));
}

SliderBox::~SliderBox()
{
    delete ui;
}

void SliderBox::setCheckable(bool checkable)
{
    m_checkable = checkable;
    // Only one of the two titles shows. The check box keeps its state while hidden, and
    // isChecked() still reads it.
    ui->chkTitle->setVisible(checkable);
    ui->lblTitle->setVisible(!checkable);
}

bool SliderBox::isChecked() const
{
    return ui->chkTitle->isChecked();
}

void SliderBox::setChecked(bool checked)
{
    ui->chkTitle->setChecked(checked);
}

void SliderBox::setTitle(const QString &title)
{
    ui->chkTitle->setText(title);
    ui->lblTitle->setText(title);
}

// Call this before setting bounds or value, which divide by the ratio and are not recomputed here.
// Values below 1 become 1, which rules out division by zero.
void SliderBox::setRatio(int ratio)
{
    // The slider bounds and position are number units divided by the ratio.
    m_ratio = qMax(1, ratio);
}

void SliderBox::setMinimum(int minimum)
{
    m_minimum = minimum;
    ui->txtValue->setMinimum(minimum);
    ui->sliValue->setMinimum(minimum / m_ratio);
}

void SliderBox::setMaximum(int maximum)
{
    m_maximum = maximum;
    ui->txtValue->setMaximum(maximum);
    ui->sliValue->setMaximum(maximum / m_ratio);
}

int SliderBox::value() const
{
    return ui->txtValue->value();
}

void SliderBox::setValue(int value)
{
    ui->txtValue->setValue(value);
    ui->sliValue->setValue(value / m_ratio);
}

int SliderBox::sliderPosition() const
{
    return ui->sliValue->sliderPosition();
}

void SliderBox::setSliderPosition(int position)
{
    ui->sliValue->setSliderPosition(position);
}

void SliderBox::on_sliValue_actionTriggered(int)
{
    // actionTriggered arrives before the slider's value is updated, so the position is read
    // instead. At ratio 10, position 37 gives 370.
    ui->txtValue->setValue(m_ratio * ui->sliValue->sliderPosition());
    emit valueUserChanged();
}

void SliderBox::on_txtValue_editingFinished()
{
    // Integer division drops the remainder: 375 at ratio 10 puts the slider at 37, while the box
    // keeps 375.
    ui->sliValue->setValue(ui->txtValue->value() / m_ratio);
    emit valueUserChanged();
}

void SliderBox::on_sliValue_valueChanged(int)
{
    if (!ui->chkTitle->isChecked())
        return;
    setNumberColor(Qt::red);
    // Starting a running timer begins its interval again, so a steady drag keeps postponing the
    // report.
    m_timer->start();
}

void SliderBox::onTimerValueChanged()
{
    // The timer repeats by default, so it is stopped to give one report per settled change.
    m_timer->stop();
    emit valueChanged();
}

void SliderBox::on_chkTitle_toggled(bool checked)
{
    emit toggled(checked);
}

void SliderBox::setNumberColor(const QColor &color)
{
    QPalette palette = ui->txtValue->palette();
    palette.setColor(QPalette::Text, color);
    ui->txtValue->setPalette(palette);
}
