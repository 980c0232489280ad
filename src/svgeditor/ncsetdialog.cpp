/*
 * Reads the export settings straight from the form's spin boxes, so the getters need the dialog
 * object to be alive.
 */
#include "ncsetdialog.h"

#include "ui_ncsetdialog.h"

NCSetDialog::NCSetDialog(QWidget *parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::NCSetDialog>())
{
    m_ui->setupUi(this);
}

// Defaulted here because unique_ptr needs the complete Ui type to delete it.
NCSetDialog::~NCSetDialog() = default;

QPoint NCSetDialog::offset() const
{
    return QPoint(m_ui->spinBox_offset_x->value(), m_ui->spinBox_offset_y->value());
}

int NCSetDialog::laserPower() const
{
    return m_ui->spinBox_laser_pwm->value();
}

int NCSetDialog::speed() const
{
    return m_ui->spinBox_speed->value();
}
