#include "distortioncalibrationwidget.h"

#include <QPushButton>
#include <QVBoxLayout>

DistortionCalibrationWidget::DistortionCalibrationWidget(QWidget *parent)
    : QWidget(parent)
    , m_distortionStepButton(new QPushButton(this))
{
    retranslateUi();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_distortionStepButton);
    layout->addStretch();
}

void DistortionCalibrationWidget::setDistortionIsShow(bool show)
{
    m_distortionIsShow = show;
    m_distortionStepButton->setVisible(show);
}

void DistortionCalibrationWidget::setEngravingSize(const QSize &size)
{
    m_engravingSize = size;
    emit changeEngravingSize(size);
}

void DistortionCalibrationWidget::retranslateUi()
{
    m_distortionStepButton->setText(tr("畸变校准"));
}
