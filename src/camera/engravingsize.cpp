/*
 * Wraps a form whose two spin boxes hold the only copy of the width and height.
 */
#include "engravingsize.h"

#include "ui_engravingsize.h"

EngravingSize::EngravingSize(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::EngravingSize)
{
    ui->setupUi(this);
}

EngravingSize::~EngravingSize()
{
    delete ui;
}

void EngravingSize::setWidth(int width)
{
    ui->spinBox_w->setValue(width);
}

void EngravingSize::setHeight(int height)
{
    ui->spinBox_h->setValue(height);
}

int EngravingSize::getWidth() const
{
    return ui->spinBox_w->value();
}

int EngravingSize::getHeight() const
{
    return ui->spinBox_h->value();
}

// A spin box clamps values to its range, so set the maximum before the width.
void EngravingSize::setWidthMaximum(int maximum)
{
    ui->spinBox_w->setMaximum(maximum);
}

void EngravingSize::setHeightMaximum(int maximum)
{
    ui->spinBox_h->setMaximum(maximum);
}
