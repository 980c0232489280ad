/*
 * Copies each edit of the form into plain fields, which the getters can still read after the
 * dialog closes. setupUi connects the slots by their names, so renaming one or its widget breaks
 * the link.
 */
#include "svginputinfo.h"

#include "ui_svginputinfo.h"

svgInputInfo::svgInputInfo(QWidget *parent)
    : QDialog(parent), ui(new Ui::svgInputInfo)
{
    ui->setupUi(this);
    ui->checkBox_ratio->setChecked(true);
}

svgInputInfo::~svgInputInfo()
{
    delete ui;
}

void svgInputInfo::on_doubleSpinBox_w_valueChanged(double value)
{
    width = value;
}

void svgInputInfo::on_doubleSpinBox_h_valueChanged(double value)
{
    height = value;
}

void svgInputInfo::on_spinBox_speed_valueChanged(int value)
{
    speed = value;
}

void svgInputInfo::on_spinBox_power_valueChanged(int value)
{
    power = value;
}

void svgInputInfo::on_checkBox_ratio_stateChanged(int state)
{
    // Unchecked is state 0; while the ratio is kept, the height cannot be edited.
    keepRatio = state != 0;
    ui->doubleSpinBox_h->setEnabled(!keepRatio);
}

void svgInputInfo::on_buttonBox_accepted()
{
    accept();
}

void svgInputInfo::on_buttonBox_rejected()
{
    reject();
}
