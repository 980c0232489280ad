#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <opencv2/core.hpp>

#include <functional>

// Writes a video the capture can play as a camera: `count` MJPG frames of
// the given size at 30 frames per second, frame i filled with (20 i, 100, 200).
bool writeVideo(const QString &path, int count, const QSize &size);

// Records, in the order they arrive on the test's thread, what a capture
// worker sends to its window.
class CaptureRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList events;            // "size WxH", "frame WxH", "empty", "failed", "release"
    QVector<cv::Mat> frames;       // every non-empty frame
    QStringList failures;
    std::function<void(int)> onFrame; // called with the frame count after each frame

    int count(const QString &event) const;

public slots:
    void frameSize(QSize size);
    void frameCaptured(cv::Mat frame);
    void captureFailed(const QString &message);
    void captureRelease();
};

// A camera that looks at a flat board: its intrinsics, lens distortion and
// the board's pose in front of it.
struct SyntheticCamera
{
    cv::Matx33d cameraMatrix{900, 0, 640, 0, 900, 360, 0, 0, 1};
    cv::Vec<double, 5> distortion{-0.25, 0.08, 0, 0, 0};
    cv::Size pictureSize{1280, 720};
};

// What the board shows at a point of its plane (board units): 0 black, 255 white.
using BoardPattern = std::function<uchar(double x, double y)>;

BoardPattern circleGridBoard(int rows, int columns, double spacing, double radius);
BoardPattern chessboardBoard(int squaresAcross, int squaresDown, double square);

// The photo the camera takes of the board, rotated by `rotation` (Rodrigues)
// and placed at `translation`, through its lens, as a JPEG would come back
// (the panel hands the worker photos that went through a JPEG file).
QImage photographBoard(const SyntheticCamera &camera, const BoardPattern &board, const cv::Vec3d &rotation,
                       const cv::Vec3d &translation);

// The spacing of the circles on the panel's calibration board.
constexpr int kCalibrationGridSpacing = 24;

// Twelve photos of the panel's 7 x 7 circle grid, each filling a good part of
// the picture: six about the picture through `camera`, six more nearer its
// middle at other slants through `lastSix` (the same camera, or the zoom
// turned), from as much farther away as its focal length is longer, so that
// the board fills the picture alike.
QVector<QImage> twelveBoardViews(const SyntheticCamera &camera, const SyntheticCamera &lastSix);

// The pose (Rodrigues rotation, translation) of view `i` of those twelve,
// taken through `taking`.
struct BoardPose
{
    cv::Vec3d rotation;
    cv::Vec3d translation;
};
BoardPose twelveBoardPose(const SyntheticCamera &camera, const SyntheticCamera &taking, int i);
