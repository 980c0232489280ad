/*
 * Turns an angle set by slider or spin box into relative rotation steps. The dialog passes a new
 * value from one control to the other and emits the angle. The menu subtracts the angle it sent
 * last, so settings of 30 and then 45 go out as 30 and 15. Destroying the menu emits the finishing
 * step.
 */
#include "menurotate.h"

#include "ui_uirotateslider.h"

#include <QWidgetAction>

CDlgRotateSlider::CDlgRotateSlider(QWidget *parent)
    : QDialog(parent), ui(new Ui::UIRotateSlider)
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->spinBox->setRange(-360, 360);
    ui->spinBox->setValue(0);
    ui->horizontalSlider->setRange(0, 360);
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, &CDlgRotateSlider::OnvalueChanged);
    connect(ui->spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CDlgRotateSlider::OnSpinvalueChanged);
    ui->spinBox->setFocus(Qt::OtherFocusReason);
}

CDlgRotateSlider::~CDlgRotateSlider()
{
    delete ui;
}

void CDlgRotateSlider::OnvalueChanged(int value)
{
    // Setting the other control brings its signal back with the same value; this test ends the
    // echo, which is why m_value is stored first.
    if (value == m_value)
        return;
    m_value = value;
    ui->spinBox->setValue(value);
    emit RotatevalueChanged(value);
}

void CDlgRotateSlider::OnSpinvalueChanged(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    ui->horizontalSlider->setValue(value);
    emit RotatevalueChanged(value);
}

CMenuRotate::CMenuRotate(QObject *receiver)
    : QMenu(nullptr), m_slider(new CDlgRotateSlider(this))
{
    connect(m_slider, &CDlgRotateSlider::RotatevalueChanged, this, &CMenuRotate::OnValueChange);
    if (receiver)
        connect(this, SIGNAL(valueChanged(int, bool)), receiver, SLOT(OnRotate(int, bool)));
    auto *action = new QWidgetAction(this);
    action->setDefaultWidget(m_slider);
    addAction(action);
}

CMenuRotate::~CMenuRotate()
{
    // OnValueChange leaves both fields equal, so this step is 0 and serves to carry the true flag.
    emit valueChanged(m_value - m_lastEmitted, true);
}

void CMenuRotate::OnValueChange(int nValue)
{
    m_value = nValue;
    emit valueChanged(nValue - m_lastEmitted, false);
    m_lastEmitted = nValue;
}
