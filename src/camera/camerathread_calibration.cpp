// The calibration half of the camera worker: the lens from circle-grid (or
// chessboard) photos, the perspective from four clicked corners.
#include "camerathread.h"

#include "calibrationphotos.h"
#include "fenlowlog.h"
#include "lensseries.h"
#include "utils.h"
#include "workareapicture.h"

#include <QMutexLocker>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <sstream>

namespace {

// OpenCV reads a pattern size as points per row by rows, so a circle-grid view holds 49 centres.
const cv::Size circleGrid(7, 7);
// Ten inner corners in a row, seven rows. Corner n lies in row n / 10 at place n % 10, which is
// where the 0, 9, 60 and 69 in abnormalCalibration come from.
const cv::Size chessboard(10, 7);
// Must stay equal to chessboard.width * chessboard.height. abnormalCalibration tells a chessboard
// view from a 49-point circle-grid view by this count.
constexpr int chessboardCorners = 70;
constexpr int defaultChessboardSpacing = 25;
constexpr int lastPhotoIndex = 11;

// Target points on the board plane, `outer` rows of `inner` points, the
// outer index along x when outerIsX.
std::vector<cv::Point3f> boardPoints(int outer, int inner, int spacing, bool outerIsX)
{
    // Calibration pairs these points with the detected ones by index, so the order must be the
    // detector's, row by row. With (7, 7, 24, false) point 9 is i = 1, j = 2 and gives (48, 24,
    // 0); with (7, 10, 25, true) point 12 is i = 1, j = 2 and gives (25, 50, 0).
    std::vector<cv::Point3f> points;
    points.reserve(size_t(outer * inner));
    for (int i = 0; i < outer; ++i) {
        for (int j = 0; j < inner; ++j) {
            const float a = float(i * spacing);
            const float b = float(j * spacing);
            points.emplace_back(outerIsX ? a : b, outerIsX ? b : a, 0.0f);
        }
    }
    return points;
}

// The points pair up by index, so both lists need the same corner order. Method 0 fits all pairs
// by least squares; the threshold, iteration count and confidence after it matter to the robust
// methods alone.
cv::Mat perspectiveBetween(const std::vector<cv::Point2f> &from, const std::vector<cv::Point2f> &to)
{
    return cv::findHomography(from, to, 0, 3.0, cv::noArray(), 2000, 0.995);
}

// Goes through the stream operators OpenCV has for matrices and point lists, because qCDebug
// cannot print those types itself.
template<typename T>
std::string printed(const T &value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Where warnings go, so the figures of every lens calibration can be read
// again after the panel is closed.
void logVerdict(const LensCalibration::Verdict &verdict, size_t views)
{
    using V = LensCalibration::Verdict;
    // There is no default branch, so a compiler that warns about switches can point out an outcome
    // added later.
    switch (verdict.outcome) {
    case V::Kept:
        qCWarning(lcFenlow) << "lens calibration kept:" << views << "views, reprojection error"
                            << verdict.reprojectionError << "pixels";
        break;
    case V::ErrorTooLarge:
        qCWarning(lcFenlow) << "lens calibration refused: reprojection error" << verdict.reprojectionError
                            << "pixels, above" << LensCalibration::maximumReprojectionError;
        break;
    case V::HalvesDisagree:
        qCWarning(lcFenlow) << "lens calibration refused: the first" << verdict.firstHalfViews
                            << "views find a focal length of" << verdict.firstFocalLength << "pixels and centre"
                            << verdict.firstCentre << ", the last" << verdict.secondHalfViews << "views"
                            << verdict.secondFocalLength << "and" << verdict.secondCentre
                            << "; reprojection error" << verdict.reprojectionError << "pixels";
        break;
    case V::ViewStandsOut:
        qCWarning(lcFenlow) << "lens calibration refused: view" << verdict.view << "has a reprojection error of"
                            << verdict.viewError << "pixels, the others" << verdict.othersError;
        break;
    }
}

} // namespace

void CameraThread::setCornerDrawingHook(std::function<void(const cv::Mat &)> hook)
{
    // Stored without the mutex, while extract_Corner_Points reads it on the worker's thread: set
    // it when no photo is being worked on.
    m_cornerDrawingHook = std::move(hook);
}

// An OpenCV error in a calibration slot (a null photo, views that cannot
// calibrate) is reported instead of ending the program.
void CameraThread::guarded(const std::function<void()> &work)
{
    // A return inside the work leaves just that lambda, not the slot's caller. Whatever the work
    // changed before it threw stays changed, so the slots replace a result in use as their last
    // step before the success signal.
    try {
        work();
    } catch (const std::exception &error) {
        qCWarning(lcFenlow) << "Error in async callback: " << error.what();
        emit calibrationFailed();
    }
}

cv::Mat CameraThread::photoMatrix(const QImage &image)
{
    // Each photo overwrites the size, and calibration() applies the last one to the whole series,
    // so the photos of a series must share one size.
    m_photoWidth = image.width();
    m_photoHeight = image.height();
    // One format whatever the photo came as; a null photo stays empty.
    return Utils::getInstance()->ChangeToMat(image.convertToFormat(QImage::Format_RGB32));
}

// An unreadable photo (a null picture) is named to the panel by its number.
cv::Mat CameraThread::readPhoto(const QImage &image, int index)
{
    cv::Mat photo = photoMatrix(image);
    // Callers must stop on an empty result: cvtColor would throw on it, and guarded() would then
    // report a failed calibration instead of a bad photo.
    if (photo.empty()) {
        qCWarning(lcFenlow) << "calibration photo" << index << "could not be read";
        emit photoUnreadable(index);
    }
    return photo;
}

void CameraThread::clearViews()
{
    // The two lists belong together, entry n of each describing the same view, so they are filled
    // and emptied as a pair.
    m_objectPoints.clear();
    m_imagePoints.clear();
}

void CameraThread::missedTarget(int index)
{
    // A miss at this index is answered with the success signal. It adds no view and leaves the
    // gathered ones alone.
    if (index == lastPhotoIndex) {
        emit findChessboardCornersSuccess(index);
        return;
    }
    // A series that starts with a miss starts afresh.
    if (index == 1)
        clearViews();
    // A miss on photo 4 keeps the views of photos 1 to 3, so that photo can be taken again; a miss
    // on photo 1 has just emptied the lists.
    emit findChessboardCornersFailed(index);
    qCDebug(lcFenlow) << "can not find chessboard corners!\n";
}

// A grid that is found adds one view and sends no signal; a miss or an unreadable photo is
// reported. The views pile up until calibration() uses them.
void CameraThread::detectCircleGridPoints(const QImage &image, int index, int size)
{
    guarded([&] {
        const cv::Mat photo = readPhoto(image, index);
        if (photo.empty())
            return;
        cv::Mat grey;
        cv::cvtColor(photo, grey, cv::COLOR_BGR2GRAY);
        cv::SimpleBlobDetector::Params parameters;
        // Areas are in pixels: a circle of radius 2 (about 12.6) still passes the lower limit, and
        // one of radius 178 (about 99,500) the upper.
        parameters.filterByArea = true;
        parameters.minArea = 10;
        parameters.maxArea = 100000;
        std::vector<cv::Point2f> centres;
        if (!cv::findCirclesGrid(grey, circleGrid, centres, cv::CALIB_CB_SYMMETRIC_GRID,
                                 cv::SimpleBlobDetector::create(parameters))) {
            missedTarget(index);
            return;
        }
        // Stored only after the whole grid was found, since a partial list of centres would not
        // match the 49 board points.
        m_imagePoints.push_back(centres);
        m_objectPoints.push_back(boardPoints(circleGrid.height, circleGrid.width, size, false));
    });
}

void CameraThread::extract_Corner_Points(const QImage &image, int index)
{
    extract_Corner_Points(image, index, defaultChessboardSpacing);
}

// The views go into the same lists as the circle-grid ones. abnormalCalibration reads entries 0
// and 1, so its two chessboard photos must come first into empty lists, the top one before the
// bottom one.
void CameraThread::extract_Corner_Points(const QImage &image, int index, int size)
{
    guarded([&] {
        const cv::Mat photo = readPhoto(image, index);
        if (photo.empty())
            return;
        cv::Mat grey;
        cv::cvtColor(photo, grey, cv::COLOR_RGB2GRAY);
        std::vector<cv::Point2f> corners;
        // The fast check gives up early on a photo without a board, where the full search can take
        // long.
        if (!cv::findChessboardCorners(grey, chessboard, corners,
                                       cv::CALIB_CB_ADAPTIVE_THRESH | cv::CALIB_CB_NORMALIZE_IMAGE
                                           | cv::CALIB_CB_FAST_CHECK)) {
            missedTarget(index);
            return;
        }
        // Sent before this photo's view is stored; findChessboardCornersSuccess follows once it
        // is.
        if (index == 10)
            emit nextPhotoRectOrChessboard();
        // The window is given as half its size, so 11 means 23 by 23 pixels around each corner;
        // (-1, -1) leaves no dead zone in the middle. Refining stops after 30 rounds or when a
        // corner moves less than 0.001 pixels.
        cv::cornerSubPix(grey, corners, cv::Size(11, 11), cv::Size(-1, -1),
                         cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 30, 0.001));
        m_imagePoints.push_back(corners);
        m_objectPoints.push_back(boardPoints(chessboard.height, chessboard.width, size, true));
        // No OpenCV window here: it would need a display and the GUI thread.
        if (m_cornerDrawingHook) {
            // Drawn on a colour copy, so the markers show in colour and the grey photo stays as it
            // was.
            cv::Mat drawn;
            cv::cvtColor(grey, drawn, cv::COLOR_GRAY2BGR);
            cv::drawChessboardCorners(drawn, chessboard, corners, true);
            m_cornerDrawingHook(drawn);
        }
        emit findChessboardCornersSuccess(index);
    });
}

// The picture passed in is not used: the lens comes from the views gathered before. Without views
// the slot returns and sends neither success nor failure.
void CameraThread::calibration(const QImage &)
{
    guarded([&] {
        if (m_imagePoints.empty())
            return;
        // The views are used up whether or not they calibrate, so a bad view
        // cannot spoil every later attempt.
        const auto objectPoints = std::move(m_objectPoints);
        const auto imagePoints = std::move(m_imagePoints);
        // A moved-from vector has no promised content, so the members are emptied explicitly
        // before the next series adds to them.
        clearViews();
        const cv::Size pictureSize(m_photoWidth, m_photoHeight);
        const LensSeries::Fit lens = LensSeries::fit(objectPoints, imagePoints, pictureSize);
        qCDebug(lcFenlow).noquote() << "相机矩阵：" << QString::fromStdString(printed(lens.cameraMatrix));
        qCDebug(lcFenlow).noquote() << "畸变系数：" << QString::fromStdString(printed(lens.distCoeffs));
        // Three endings to tell apart: no usable lens sends calibrationFailed, a refused lens
        // sends lensCalibrationChecked alone, and a kept one sends that and then
        // calibrationSuccess.
        if (!lens.usable()) {
            qCWarning(lcFenlow) << "lens calibration gave no usable camera matrix";
            emit calibrationFailed();
            return;
        }
        // Photos that disagree give a lens that is wrong everywhere: the
        // calibration in use stays.
        const LensCalibration::Verdict verdict = LensSeries::judge(lens, objectPoints, imagePoints, pictureSize);
        logVerdict(verdict, imagePoints.size());
        emit lensCalibrationChecked(verdict);
        if (!verdict.kept())
            return;
        {
            // The block ends before the signal is sent: QMutex is not recursive, so a directly
            // connected receiver that reads the matrices would otherwise deadlock.
            QMutexLocker lock(&m_mutex);
            m_cameraMatrix = lens.cameraMatrix;
            m_distCoeffs = lens.distCoeffs;
            m_reprojectionError = lens.error;
        }
        emit calibrationSuccess();
    });
}

// Needs a lens and two full chessboard views; lacking either, it returns without a signal and
// keeps the views.
void CameraThread::abnormalCalibration()
{
    guarded([&] {
        const cv::Mat cameraMatrix = getCameraMatrix();
        const cv::Mat distCoeffs = getDistCoeffs();
        if (!isSet(cameraMatrix) || !isSet(distCoeffs))
            return;
        // The top corners come from the first chessboard photo, the bottom
        // ones from the second.
        if (m_imagePoints.size() < 2 || m_imagePoints[0].size() != chessboardCorners
            || m_imagePoints[1].size() != chessboardCorners)
            return;
        std::vector<cv::Point2f> first;
        std::vector<cv::Point2f> second;
        // Passing the camera matrix again as the last argument turns the result back into pixels;
        // without it the points would come out in normalised coordinates.
        cv::undistortPoints(m_imagePoints[0], first, cameraMatrix, distCoeffs, cv::noArray(), cameraMatrix);
        cv::undistortPoints(m_imagePoints[1], second, cameraMatrix, distCoeffs, cv::noArray(), cameraMatrix);
        // With ten corners to a row, 0 and 9 are the ends of the first row, 60 and 69 those of the
        // seventh. The order is top left, top right, bottom left, bottom right, and the
        // destination list must keep it.
        const std::vector<cv::Point2f> source = {first[0], first[9], second[60], second[69]};
        // Each side of the upright target rectangle is the mean of its two corners: x values of
        // 100 and 110 on the left put that side at 105.
        const float left = (first[0].x + second[60].x) / 2.0f;
        const float right = (first[9].x + second[69].x) / 2.0f;
        const float top = (first[0].y + first[9].y) / 2.0f;
        const float bottom = (second[60].y + second[69].y) / 2.0f;
        const std::vector<cv::Point2f> destination = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
        qCDebug(lcFenlow).noquote() << "srcPts = " << QString::fromStdString(printed(source));
        qCDebug(lcFenlow).noquote() << "dstPts = " << QString::fromStdString(printed(destination));
        const cv::Mat homography = perspectiveBetween(source, destination);
        // The views go before storeHomography judges the result, so the next pair starts at entry
        // 0 even after a refusal.
        clearViews();
        storeHomography(homography);
    });
}

// The points must come in the corner order of WorkAreaPicture::engravingCorners, since they are
// paired by index.
void CameraThread::abnormalCalibration2(const QVector<QPointF> &points)
{
    guarded([&] {
        if (points.size() != 4) {
            qCWarning(lcFenlow) << "perspective calibration needs four corners, got" << points.size();
            emit calibrationFailed();
            return;
        }
        QSizeF workArea;
        QSize engraving;
        {
            // Both sizes are copied under one lock, and the mathematics runs after it, so the
            // window's thread does not wait for it.
            QMutexLocker lock(&m_mutex);
            workArea = m_workAreaSize;
            engraving = m_engravingSize;
        }
        qCDebug(lcFenlow) << "centerPointF=" << QPointF(workArea.width() / 2.0, workArea.height() / 2.0);
        std::vector<cv::Point2f> source;
        for (const QPointF &point : points)
            source.emplace_back(float(point.x()), float(point.y()));
        storeHomography(perspectiveBetween(source, WorkAreaPicture::engravingCorners(workArea, engraving)));
    });
}

// Four points in a line give no perspective: OpenCV answers with nothing.
void CameraThread::storeHomography(const cv::Mat &homography)
{
    // checkRange turns down NaN and infinite entries. On a refusal the homography in use stays.
    if (!isSet(homography) || !cv::checkRange(homography)) {
        qCWarning(lcFenlow) << "perspective calibration found no homography";
        emit calibrationFailed();
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_homography = homography;
    }
    emit calibrationSuccess();
}

void CameraThread::changeEngravingSize(const QSize &size)
{
    // Takes effect at the next abnormalCalibration2; the homography in use is not worked out
    // again.
    QMutexLocker lock(&m_mutex);
    m_engravingSize = size;
}

void CameraThread::changeWorkAreaSize(const QSizeF &size)
{
    // Written as a negation so that NaN is refused too, as it fails every comparison. A refused
    // size leaves the old one in place.
    if (!(size.width() > 0.0 && size.height() > 0.0))
        return;
    QMutexLocker lock(&m_mutex);
    m_workAreaSize = size;
}
