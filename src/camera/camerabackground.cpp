/*
 * Makes the canvas background in three steps that the caller chains: undistorted() corrects the
 * lens, workAreaPicture() warps the result and canvasPart() cuts and converts it. Only the first
 * step keeps state, namely its remap tables and the inputs they were built from.
 */
#include "camerabackground.h"

#include "camerathread.h"
#include "utils.h"
#include "workareapicture.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace {

bool sameMatrix(const cv::Mat &a, const cv::Mat &b)
{
    // Size and type are compared first because cv::norm needs matching matrices; two empty ones of
    // the same type count as equal.
    return a.size() == b.size() && a.type() == b.type() && (a.empty() || cv::norm(a, b, cv::NORM_INF) == 0.0);
}

} // namespace

cv::Mat CameraBackground::undistorted(const cv::Mat &frame, const cv::Mat &cameraMatrix, const cv::Mat &distCoeffs)
{
    // The returned Mat shares its pixels with the input; it is not a copy.
    if (!CameraThread::isSet(cameraMatrix) || !CameraThread::isSet(distCoeffs))
        return frame;
    if (m_mapX.empty() || frame.size() != m_frameSize || !sameMatrix(cameraMatrix, m_cameraMatrix)
        || !sameMatrix(distCoeffs, m_distCoeffs)) {
        // Passing the camera matrix again as the new one keeps the focal length and centre in the
        // corrected picture.
        cv::initUndistortRectifyMap(cameraMatrix, distCoeffs, cv::Mat(), cameraMatrix, frame.size(), CV_16SC2,
                                    m_mapX, m_mapY);
        // Assigning a cv::Mat only shares its data. Without clones, a matrix changed in place
        // would be compared with itself and the old maps would stay in use.
        m_cameraMatrix = cameraMatrix.clone();
        m_distCoeffs = distCoeffs.clone();
        m_frameSize = frame.size();
    }
    cv::Mat corrected;
    cv::remap(frame, corrected, m_mapX, m_mapY, cv::INTER_LINEAR);
    return corrected;
}

cv::Mat CameraBackground::workAreaPicture(const cv::Mat &raw, const cv::Mat &undistorted, const cv::Mat &homography)
{
    if (!CameraThread::isSet(homography))
        return raw;
    // The whole work area, whatever size the camera delivers.
    cv::Mat warped;
    cv::warpPerspective(undistorted, warped, homography, cv::Size(WorkAreaPicture::width, WorkAreaPicture::height),
                        cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(255, 255, 255));
    return warped;
}

QImage CameraBackground::canvasPart(const cv::Mat &picture, const QSizeF &canvas, const QSizeF &workArea)
{
    const double scale = WorkAreaPicture::pixelsPerMillimetre(workArea);
    const cv::Size size(int(canvas.width() * scale), int(canvas.height() * scale));
    if (size.width <= 0 || size.height <= 0 || picture.empty())
        return QImage();
    cv::Mat part = cv::Mat::zeros(size, picture.type());
    // Both rectangles start at the top left, so a 1280 x 720 picture and a 1500 x 600 part share
    // 1280 x 600; the remaining 220 columns stay black.
    const cv::Rect shared = cv::Rect(0, 0, picture.cols, picture.rows) & cv::Rect(0, 0, size.width, size.height);
    picture(shared).copyTo(part(shared));
    return Utils::getInstance()->ChangeToQIamge(part);
}
