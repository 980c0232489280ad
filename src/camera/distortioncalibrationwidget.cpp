#include "distortioncalibrationwidget.h"

#include <QPushButton>
#include <QVBoxLayout>

DistortionCalibrationWidget::DistortionCalibrationWidget(QWidget *parent)
    : QWidget(parent)
    , m_distortionStepButton(new QPushButton(this))
{
    setAutoFillBackground(true);
    retranslate();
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

// Open, the panel lies over the canvas; closed, it waits just above it (the
// window puts it there whenever it lays itself out).
void DistortionCalibrationWidget::toggleEject()
{
    m_ejectStatus = !m_ejectStatus;
    move(x(), m_ejectStatus ? y() + height() : y() - height());
    raise();
    emit distortionCalibrationWidgetOpen(m_ejectStatus);
}

void DistortionCalibrationWidget::frameCaptured(const QImage &raw, const QImage &undistorted)
{
    m_rawPicture = raw;
    m_undistortedPicture = undistorted;
}

void DistortionCalibrationWidget::retranslate()
{
    m_distortionStepButton->setText(tr("畸变校准"));
}

void DistortionCalibrationWidget::findChessboardCornersFailed(int)
{
}

void DistortionCalibrationWidget::findChessboardCornersSuccess(int)
{
}

void DistortionCalibrationWidget::nextPhotoRectOrChessboard()
{
}

void DistortionCalibrationWidget::calibrationSuccess()
{
}
