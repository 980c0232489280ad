// The camera key set as the main window loads and saves it: heights, the
// clicked corners as point list text and the calibration worker's matrices
// as matrix text.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "camerathread.h"
#include "distortioncalibrationwidget.h"
#include "matrixtext.h"
#include "pointlisttext.h"

namespace {

constexpr int squareSide = 3;
constexpr int coefficientCount = 5;

// An unset matrix is written as zeros of its shape, which loads as unset
// again; anything else as OpenCV prints it.
QString matrixText(const cv::Mat &matrix, int rows, int cols)
{
    return CameraThread::isSet(matrix) ? MatrixText::print(matrix) : MatrixText::zeros(rows, cols);
}

// An empty or damaged text loads as unset, never half read.
cv::Mat matrixFromText(const QString &text, int rows, int cols)
{
    cv::Mat matrix;
    if (!MatrixText::parse(text, rows, cols, &matrix))
        return cv::Mat();
    return matrix;
}

} // namespace

double layerMainWindow::getCameraLowMM() const
{
    return distortionCalibrationWidget->getLowMM();
}

double layerMainWindow::getCameraHighMM() const
{
    return distortionCalibrationWidget->getHighMM();
}

void layerMainWindow::setCameraLowMM(double mm)
{
    distortionCalibrationWidget->setLowMM(mm);
}

void layerMainWindow::setCameraHighMM(double mm)
{
    distortionCalibrationWidget->setHighMM(mm);
}

// The spin box shows the height, within the calibrated range; its change
// recomputes the perspective once the corners are known.
void layerMainWindow::setCameraFindMM(double mm)
{
    ui->doubleSpinBox_MM->setRange(0, distortionCalibrationWidget->getHighMM());
    ui->doubleSpinBox_MM->setValue(mm);
    cameraFindMM = ui->doubleSpinBox_MM->value();
}

QStringList layerMainWindow::getCameraLowPoints() const
{
    return pointsToStringList(distortionCalibrationWidget->getLowPoints());
}

QStringList layerMainWindow::getCameraHighPoints() const
{
    return pointsToStringList(distortionCalibrationWidget->getHighPoints());
}

QStringList layerMainWindow::getCameraFindPoints() const
{
    return pointsToStringList(findPoints);
}

void layerMainWindow::setCameraLowPoints(const QStringList &points)
{
    distortionCalibrationWidget->setLowPoints(stringListToPoints(points));
}

void layerMainWindow::setCameraHighPoints(const QStringList &points)
{
    distortionCalibrationWidget->setHighPoints(stringListToPoints(points));
}

void layerMainWindow::setCameraFindPoints(const QStringList &points)
{
    findPoints = stringListToPoints(points);
}

QStringList layerMainWindow::pointsToStringList(const QVector<QPointF> &points)
{
    return PointListText::pointsToStringList(points);
}

QVector<QPointF> layerMainWindow::stringListToPoints(const QStringList &texts)
{
    return PointListText::stringListToPoints(texts);
}

QString layerMainWindow::getCameraMatrixText() const
{
    return matrixText(calibrationWorker->getCameraMatrix(), squareSide, squareSide);
}

QString layerMainWindow::getDistCoeffsText() const
{
    return matrixText(calibrationWorker->getDistCoeffs(), 1, coefficientCount);
}

QString layerMainWindow::getHomographyText() const
{
    return matrixText(calibrationWorker->getHomographyMatrix(), squareSide, squareSide);
}

void layerMainWindow::setCameraMatrixText(const QString &text)
{
    calibrationWorker->setCameraMatrix(matrixFromText(text, squareSide, squareSide));
}

void layerMainWindow::setDistCoeffsText(const QString &text)
{
    calibrationWorker->setDistCoeffs(matrixFromText(text, 1, coefficientCount));
}

void layerMainWindow::setHomographyText(const QString &text)
{
    calibrationWorker->setHomographyMatrix(matrixFromText(text, squareSide, squareSide));
}

double layerMainWindow::getCameraReprojectionError() const
{
    return calibrationWorker->getReprojectionError();
}

void layerMainWindow::setCameraReprojectionError(double pixels)
{
    calibrationWorker->setReprojectionError(pixels);
    distortionCalibrationWidget->setReprojectionError(pixels);
}
