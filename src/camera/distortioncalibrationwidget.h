#pragma once

#include "calibrationphotos.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class CalibrationDialogs;
class CalibrationPanelHost;
class CameraGraphicsScene;
class QLabel;
class QPropertyAnimation;
class QTimer;
class QVBoxLayout;
class cameragraphcisPixItem;

namespace Ui {
class DistortionCalibrationWidget;
}

// The camera calibration panel of the layout editor. It slides down over the
// canvas and leads through three steps, one page each: photos of the circle
// grid for the lens, then at a low and at a high work-surface height a burnt
// reference rectangle whose corners the user clicks. The calibration worker
// does the mathematics; the panel sends it the photos and corners and keeps
// the heights, the corners and the rectangle size the window reads.
class DistortionCalibrationWidget : public QWidget
{
    Q_OBJECT

public:
    // The parent is the editor window; the panel reaches it as a
    // CalibrationPanelHost.
    explicit DistortionCalibrationWidget(QWidget *parent = nullptr);
    ~DistortionCalibrationWidget() override;

    // Tests hand in dialogs that answer at once.
    void setDialogs(std::unique_ptr<CalibrationDialogs> dialogs);

    bool getEjectStatus() const { return ejectStatus; }
    void toggleEject();

    bool getDistortionIsShow() const { return distortionIsShow; }
    void setDistortionIsShow(bool show);
    QSize getEngravingSize() const { return engravingSize; }
    void setEngravingSize(const QSize &size);
    double getLowMM() const { return lowMM; }
    double getHighMM() const { return highMM; }
    void setLowMM(double mm);
    void setHighMM(double mm);
    QVector<QPointF> getLowPoints() const;
    QVector<QPointF> getHighPoints() const;
    void setLowPoints(const QVector<QPointF> &points);
    void setHighPoints(const QVector<QPointF> &points);
    void setCanvasCenter(const QPointF &center) { canvasCenter = center; }
    void setPreviewLaserPower(int percent) { previewLaserPower = percent; }
    void setPreviewSpeed(int speed) { previewSpeed = speed; }
    void retranslate();

    // The latest camera frame as it came and corrected for the lens.
    QImage getRawPicture() const { return currentImage; }
    QImage getUndistortedPicture() const { return undistortedImage; }
    QVector<QImage> getPhotos() const { return photos; }
    // The reprojection error shown under the photos, in pixels; the window
    // hands in that of the lens in use when it loads the settings. -1 shows
    // none.
    void setReprojectionError(double pixels);

    // The calibration rectangle's burn and its outline preview, for the machine.
    void carvingRectangles();
    void previewRectangles();

public slots:
    void handleTakePhoto();
    void handleOk();
    void handleAbnormalCalibration2();
    void imageExport();
    void frameCaptured(const QImage &raw, const QImage &undistorted);

    // The calibration worker's answers.
    void findChessboardCornersFailed(int index);
    void findChessboardCornersSuccess(int index);
    void nextPhotoRectOrChessboard();
    void calibrationSuccess();
    void lensCalibrationChecked(const LensCalibration::Verdict &verdict);
    void photoUnreadable(int index);

    void laserMoveToTopLeft();

signals:
    // To the calibration worker.
    void detectCircleGridPoints(QImage image, int index, int size = 24);
    void extract_Corner_Points(QImage image, int index, int size = 25);
    void calibration(QImage image);
    void abnormalCalibration();
    void abnormalCalibration2(QVector<QPointF> points);
    void changeEngravingSize(QSize size);
    // The rectangle's lines, for the machine.
    void signalEngraving(QStringList lines);
    void updateDoubleSpinBox_MMToolTip(QString text);
    void distortionCalibrationWidgetOpen(bool open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CalibrationPanelHost *host() const;
    void connectControls();
    void setUpThumbnailColumn();
    QVBoxLayout *thumbnailLayout() const;
    void addThumbnail(const QImage &photo);
    void removeThumbnailAt(int position);
    void removePhotoAt(int position);
    void clearPhotos();
    void showReprojectionError();
    QString refusalText(const LensCalibration::Verdict &verdict) const;
    void openEngravingSizeDialog(const QPoint &at);
    void finishLensStep();
    void finishLowStep();
    void finishHighStep();

    Ui::DistortionCalibrationWidget *ui;
    QTimer *takePhotoTimer;
    QPropertyAnimation *ejectAnimation;
    bool ejectStatus = false;
    QImage currentImage;
    QVector<QImage> photos;
    double lowMM = 0;
    double highMM = 0;
    CameraGraphicsScene *scene;
    cameragraphcisPixItem *pixItem;
    bool distortionIsShow = false;
    int previewLaserPower = 6;
    int previewSpeed = 5000;
    QSize engravingSize{100, 100};
    QPointF canvasCenter;

    QImage undistortedImage;
    PhotoNumbers photoNumbers;
    // The reprojection error on show, pixels: the last lens calibration's,
    // or the one of the lens in use; -1 for none.
    double lastReprojectionError = -1;
    QLabel *reprojectionLabel;
    std::unique_ptr<CalibrationDialogs> dialogs;
};
