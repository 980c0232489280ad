#pragma once

#include <QList>
#include <QPointF>
#include <QSize>
#include <QWidget>

class QPushButton;

// The camera calibration panel of the layout editor: calibration heights,
// clicked corner points, the calibration rectangle and its preview moves.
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

    QList<QPointF> getLowPoints() const { return m_lowPoints; }
    QList<QPointF> getHighPoints() const { return m_highPoints; }
    void setLowPoints(const QList<QPointF> &points) { m_lowPoints = points; }
    void setHighPoints(const QList<QPointF> &points) { m_highPoints = points; }

    void setPreviewLaserPower(int power) { m_previewLaserPower = power; }
    void setPreviewSpeed(int speed) { m_previewSpeed = speed; }

    void retranslateUi();

signals:
    void changeEngravingSize(QSize size);
    void distortionCalibrationWidgetOpen(bool open);

private:
    QPushButton *m_distortionStepButton = nullptr;
    bool m_distortionIsShow = true;
    QSize m_engravingSize{100, 100};
    double m_lowMM = 0;
    double m_highMM = 0;
    QList<QPointF> m_lowPoints;
    QList<QPointF> m_highPoints;
    int m_previewLaserPower = 0;
    int m_previewSpeed = 0;
};
