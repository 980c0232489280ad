#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QPushButton;

// The camera calibration panel of the layout editor: calibration heights,
// clicked corner points, the calibration rectangle and its preview moves.
// For now it keeps the values and slides in and out; the calibration steps
// and their answers to the calibration worker come with the panel's pages.
class DistortionCalibrationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DistortionCalibrationWidget(QWidget *parent = nullptr);

    void setDistortionIsShow(bool show);
    bool getDistortionIsShow() const { return m_distortionIsShow; }

    void setEngravingSize(const QSize &size);
    QSize getEngravingSize() const { return m_engravingSize; }

    void setLowMM(double mm) { m_lowMM = mm; }
    void setHighMM(double mm) { m_highMM = mm; }
    double getLowMM() const { return m_lowMM; }
    double getHighMM() const { return m_highMM; }

    QVector<QPointF> getLowPoints() const { return m_lowPoints; }
    QVector<QPointF> getHighPoints() const { return m_highPoints; }
    void setLowPoints(const QVector<QPointF> &points) { m_lowPoints = points; }
    void setHighPoints(const QVector<QPointF> &points) { m_highPoints = points; }

    void setPreviewLaserPower(int power) { m_previewLaserPower = power; }
    void setPreviewSpeed(int speed) { m_previewSpeed = speed; }
    void setCanvasCenter(const QPointF &center) { m_canvasCenter = center; }

    // Slid in over the canvas (true) or waiting above it.
    bool getEjectStatus() const { return m_ejectStatus; }
    void toggleEject();

    void retranslate();

    // The latest camera frame as it came and corrected for the lens; the
    // calibration photos are taken from the raw one.
    QImage getRawPicture() const { return m_rawPicture; }
    QImage getUndistortedPicture() const { return m_undistortedPicture; }

public slots:
    void frameCaptured(const QImage &raw, const QImage &undistorted);

    // The calibration worker's answers.
    void findChessboardCornersFailed(int index);
    void findChessboardCornersSuccess(int index);
    void nextPhotoRectOrChessboard();
    void calibrationSuccess();

signals:
    void changeEngravingSize(QSize size);
    void distortionCalibrationWidgetOpen(bool open);
    void updateDoubleSpinBox_MMToolTip(QString text);
    // To the calibration worker.
    void extract_Corner_Points(QImage image, int index, int size);
    void detectCircleGridPoints(QImage image, int index, int size);
    void calibration(QImage image);
    void abnormalCalibration();
    void abnormalCalibration2(QVector<QPointF> points);
    // The calibration rectangle's G-code, for the machine.
    void signalEngraving(QStringList lines);

private:
    QPushButton *m_distortionStepButton = nullptr;
    bool m_distortionIsShow = true;
    bool m_ejectStatus = false;
    QSize m_engravingSize{100, 100};
    double m_lowMM = 0;
    double m_highMM = 0;
    QVector<QPointF> m_lowPoints;
    QVector<QPointF> m_highPoints;
    QPointF m_canvasCenter;
    int m_previewLaserPower = 0;
    int m_previewSpeed = 0;
    QImage m_rawPicture;
    QImage m_undistortedPicture;
};
