#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>

#include <opencv2/core.hpp>

// The canvas background made from a camera frame: corrected for the lens,
// warped by the perspective into the work-area picture, and cut to the
// canvas. Frames of any size are taken as they come.
class CameraBackground
{
public:
    // The frame corrected for the lens, or the frame itself while the lens
    // is not calibrated. The correction maps are made once per calibration
    // and frame size.
    cv::Mat undistorted(const cv::Mat &frame, const cv::Mat &cameraMatrix, const cv::Mat &distCoeffs);

    // The corrected frame warped into the 1280 x 720 work-area picture, white
    // where the camera does not see; the raw frame while there is no
    // perspective.
    static cv::Mat workAreaPicture(const cv::Mat &raw, const cv::Mat &undistorted, const cv::Mat &homography);

    // The top-left part of the picture that covers a canvas of the given
    // size (millimetres) at the work area's scale; black beyond the picture.
    static QImage canvasPart(const cv::Mat &picture, const QSizeF &canvas, const QSizeF &workArea);

private:
    cv::Mat m_cameraMatrix;
    cv::Mat m_distCoeffs;
    cv::Size m_frameSize;
    cv::Mat m_mapX;
    cv::Mat m_mapY;
};
