#include "camerafixtures.h"

#include <QBuffer>
#include <QHash>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>

bool writeVideo(const QString &path, int count, const QSize &size)
{
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30.0,
                           cv::Size(size.width(), size.height()));
    if (!writer.isOpened())
        return false;
    for (int i = 0; i < count; ++i)
        writer.write(cv::Mat(size.height(), size.width(), CV_8UC3, cv::Scalar((20 * i) % 256, 100, 200)));
    return true;
}

int CaptureRecorder::count(const QString &event) const
{
    return int(std::count_if(events.cbegin(), events.cend(),
                             [&event](const QString &seen) { return seen.startsWith(event); }));
}

void CaptureRecorder::frameSize(QSize size)
{
    events << QStringLiteral("size %1x%2").arg(size.width()).arg(size.height());
}

void CaptureRecorder::frameCaptured(cv::Mat frame)
{
    if (frame.empty()) {
        events << QStringLiteral("empty");
        return;
    }
    events << QStringLiteral("frame %1x%2").arg(frame.cols).arg(frame.rows);
    // A window copies what it keeps: the worker holds the next frame back
    // while this one is still referenced.
    frames << frame.clone();
    if (onFrame)
        onFrame(frames.size());
}

void CaptureRecorder::captureFailed(const QString &message)
{
    events << QStringLiteral("failed");
    failures << message;
}

void CaptureRecorder::captureRelease()
{
    events << QStringLiteral("release");
}

BoardPattern circleGridBoard(int rows, int columns, double spacing, double radius)
{
    return [=](double x, double y) -> uchar {
        const double column = std::round(x / spacing);
        const double row = std::round(y / spacing);
        if (column < 0 || column >= columns || row < 0 || row >= rows)
            return 255;
        return std::hypot(x - column * spacing, y - row * spacing) <= radius ? 0 : 255;
    };
}

BoardPattern chessboardBoard(int squaresAcross, int squaresDown, double square)
{
    return [=](double x, double y) -> uchar {
        // The squares start one square in, with a white margin around them.
        const int column = int(std::floor(x / square)) - 1;
        const int row = int(std::floor(y / square)) - 1;
        if (column < 0 || column >= squaresAcross || row < 0 || row >= squaresDown)
            return 255;
        return (row + column) % 2 == 0 ? 0 : 255;
    };
}

QImage photographBoard(const SyntheticCamera &camera, const BoardPattern &board, const cv::Vec3d &rotation,
                       const cv::Vec3d &translation)
{
    // Every pixel is traced back through the lens to its ray, and the ray to
    // the board plane z = 0 (board to camera: X_c = R X_b + t). Four samples
    // a pixel soften the edges as a real photo would.
    const int width = camera.pictureSize.width;
    const int height = camera.pictureSize.height;
    const int samples = 1;
    std::vector<cv::Point2f> pixels;
    pixels.reserve(size_t(width * height * samples * samples));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    pixels.emplace_back(float(x + (sx + 0.5) / samples - 0.5), float(y + (sy + 0.5) / samples - 0.5));
    std::vector<cv::Point2f> rays;
    cv::undistortPoints(pixels, rays, cv::Mat(camera.cameraMatrix), cv::Mat(camera.distortion), cv::noArray(),
                        cv::noArray(), cv::TermCriteria(cv::TermCriteria::COUNT, 20, 0));
    cv::Matx33d r;
    cv::Rodrigues(rotation, r);
    // Board point b = (u, v, 0) images to R (u, v, 0) + t, proportional to
    // the ray (x, y, 1): solve [r1 r2 -ray] [u v s]' = -t.
    const cv::Vec3d r1(r(0, 0), r(1, 0), r(2, 0));
    const cv::Vec3d r2(r(0, 1), r(1, 1), r(2, 1));
    cv::Mat photo(height, width, CV_8UC3);
    size_t next = 0;
    for (int y = 0; y < height; ++y) {
        auto *line = photo.ptr<cv::Vec3b>(y);
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int s = 0; s < samples * samples; ++s, ++next) {
                const cv::Vec3d ray(rays[next].x, rays[next].y, 1.0);
                const cv::Matx33d system(r1[0], r2[0], -ray[0], r1[1], r2[1], -ray[1], r1[2], r2[2], -ray[2]);
                const cv::Vec3d solution = system.solve(-translation, cv::DECOMP_LU);
                sum += board(solution[0], solution[1]);
            }
            const uchar value = uchar(sum / (samples * samples));
            line[x] = cv::Vec3b(value, value, value);
        }
    }
    QImage picture(photo.data, width, height, int(photo.step), QImage::Format_RGB888);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return QImage::fromData(jpeg, "JPG");
}

BoardPose twelveBoardPose(const SyntheticCamera &camera, const SyntheticCamera &taking, int i)
{
    constexpr double near = 380;
    constexpr double boardSide = 6 * kCalibrationGridSpacing;
    const double f = camera.cameraMatrix(0, 0);
    // The board's centre on a 3 x 2 grid of the picture.
    const double u = i < 6 ? 300 + 340 * (i % 3) : 360 + 280 * (i % 3);
    const double v = i < 6 ? 230 + (i < 3 ? 0 : 260) : 260 + (i < 9 ? 0 : 200);
    const double x = (u - 640) * near / f - boardSide / 2;
    const double y = (v - 360) * near / f - boardSide / 2;
    const double z = near * taking.cameraMatrix(0, 0) / f;
    const double tilt = (i % 2 ? 0.3 : -0.3) * (i < 6 ? 1 : -1);
    return {cv::Vec3d(tilt, (i / 2) % 2 ? 0.3 : -0.3, 0.1 * (i % 3 - 1)), cv::Vec3d(x, y, z)};
}

namespace {

QString cameraKey(const SyntheticCamera &camera)
{
    QString key;
    for (int i = 0; i < 9; ++i)
        key += QString::number(camera.cameraMatrix.val[i], 'g', 17) + QLatin1Char(' ');
    for (int i = 0; i < 5; ++i)
        key += QString::number(camera.distortion[i], 'g', 17) + QLatin1Char(' ');
    return key + QStringLiteral("%1x%2").arg(camera.pictureSize.width).arg(camera.pictureSize.height);
}

} // namespace

// Rendering a photo is slow; the same view is asked for by several cases, so
// each is rendered once a run.
QVector<QImage> twelveBoardViews(const SyntheticCamera &camera, const SyntheticCamera &lastSix)
{
    static QHash<QString, QImage> rendered;
    QVector<QImage> views;
    for (int i = 0; i < 12; ++i) {
        const SyntheticCamera &taking = i < 6 ? camera : lastSix;
        const QString key = QStringLiteral("%1 %2 %3").arg(i).arg(cameraKey(camera), cameraKey(taking));
        if (!rendered.contains(key)) {
            const BoardPose pose = twelveBoardPose(camera, taking, i);
            rendered.insert(key, photographBoard(taking, circleGridBoard(7, 7, kCalibrationGridSpacing, 7.0),
                                                 pose.rotation, pose.translation));
        }
        views << rendered.value(key);
    }
    return views;
}
