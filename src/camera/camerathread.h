#pragma once

#include "calibrationphotos.h"
#include "frameinflight.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QVector>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <atomic>
#include <functional>
#include <vector>

Q_DECLARE_METATYPE(cv::Mat)

// The bed camera's worker. The layout editor keeps two, each on a thread of
// its own: one runs the live capture loop (openCamera), the other the lens
// and perspective calibrations and keeps their matrices. One mutex guards
// everything the window's thread reads or writes while the worker runs: the
// picture settings, the three matrices, the engraving and work-area sizes.
class CameraThread : public QObject
{
    Q_OBJECT

public:
    explicit CameraThread(QObject *parent = nullptr);

    // Copies under the mutex; an empty or all-zero matrix counts as unset.
    cv::Mat getCameraMatrix() const;
    cv::Mat getDistCoeffs() const;
    cv::Mat getHomographyMatrix() const;
    void setCameraMatrix(const cv::Mat &matrix);
    void setDistCoeffs(const cv::Mat &coefficients);
    void setHomographyMatrix(const cv::Mat &homography);
    static bool isSet(const cv::Mat &matrix);
    // The reprojection error (pixels) of the lens calibration in use, kept
    // with its matrices; -1 when it is not known.
    double getReprojectionError() const;
    void setReprojectionError(double pixels);

    // Views gathered for the lens calibration, touched by the worker's thread only.
    int viewCount() const { return int(m_imagePoints.size()); }
    const std::vector<cv::Point2f> &viewPoints(int view) const { return m_imagePoints.at(size_t(view)); }

    // Drawn chessboard corners for a developer who wants to see them; unset
    // (nothing drawn) in the program. Called on the worker's thread.
    void setCornerDrawingHook(std::function<void(const cv::Mat &)> hook);

public slots:
    // Capture: opens the device or source and runs the loop until stopped
    // or the picture is lost. A second call while capturing is ignored. To
    // shut down, the owner calls cameraStop() and requestInterruption() on
    // the worker's thread (which also ends an open still queued), then quits
    // and waits the thread.
    void openCamera(int device);
    void openCameraSource(const QString &source);
    void cameraStop();
    void setContrast(int value);
    void setBrightness(int value);
    void setSaturation(int value);

    // Calibration.
    void detectCircleGridPoints(const QImage &image, int index, int size = 24);
    void extract_Corner_Points(const QImage &image, int index, int size);
    void extract_Corner_Points(const QImage &image, int index);
    void calibration(const QImage &image);
    void abnormalCalibration();
    void abnormalCalibration2(const QVector<QPointF> &points);
    void changeEngravingSize(const QSize &size);
    void changeWorkAreaSize(const QSizeF &size);

signals:
    void frameSize(QSize size);
    // One frame, with pixels of its own; empty when the camera could not be
    // opened. The next frame waits until this one is let go: a receiver
    // copies (clone) what it keeps.
    void frameCaptured(cv::Mat imageMat);
    // A capture that opened has ended and let its camera go.
    void captureRelease();
    // The camera could not be opened or was lost: the text for the user.
    void captureFailed(const QString &message);

    void findChessboardCornersSuccess(int index);
    void findChessboardCornersFailed(int index);
    void nextPhotoRectOrChessboard();
    void calibrationSuccess();
    void calibrationFailed();
    // After every lens calibration that gave a lens: how far, in pixels, it
    // puts the grid points from where the photos show them, and whether it
    // was kept or why not (too large an error, or views that do not agree on
    // one lens).
    void lensCalibrationChecked(const LensCalibration::Verdict &verdict);
    // The photo of that number could not be read; the views stay as they are.
    void photoUnreadable(int index);

private:
    struct PictureSettings
    {
        double contrastGain;
        int brightnessOffset;
        int saturationChange;
    };

    bool shouldRun() const;
    bool openAndAnnounce(const QString &source);
    void captureLoop(bool paced);
    bool waitForTurn(const QElapsedTimer &clock, double due);
    void emitAdjusted(const cv::Mat &frame);
    void emitNoSignal();
    void serveQueuedCalls();
    void endCapture(const QString &failure);
    PictureSettings pictureSettings() const;

    void guarded(const std::function<void()> &work);
    cv::Mat photoMatrix(const QImage &image);
    cv::Mat readPhoto(const QImage &image, int index);
    void missedTarget(int index);
    void clearViews();
    void storeHomography(const cv::Mat &homography);

    cv::VideoCapture m_capture;
    std::atomic_bool m_run{true};
    double m_contrastGain = 1.0;
    int m_brightnessOffset = 0;
    int m_saturationChange = 0;
    int m_photoWidth = 0;
    int m_photoHeight = 0;
    std::vector<std::vector<cv::Point3f>> m_objectPoints;
    std::vector<std::vector<cv::Point2f>> m_imagePoints;
    cv::Mat m_cameraMatrix;
    cv::Mat m_distCoeffs;
    cv::Mat m_homography;
    double m_reprojectionError = -1;
    QSize m_engravingSize{100, 100};
    QSizeF m_workAreaSize{200.0, 200.0};
    mutable QMutex m_mutex;

    bool m_capturing = false;
    FrameInFlight m_inFlight;
    std::function<void(const cv::Mat &)> m_cornerDrawingHook;
};
