#pragma once

#include <QSize>
#include <QSizeF>

#include <opencv2/core.hpp>

#include <vector>

// The picture every camera homography maps into: pixel (0, 0) is the top-left
// corner of the work area as the canvas shows it, y grows downward, and the
// whole work area of W x H millimetres fits into 1280 x 720 pixels.
namespace WorkAreaPicture {

constexpr int width = 1280;
constexpr int height = 720;

// Pixels per millimetre: min(720 / H, 1280 / W).
double pixelsPerMillimetre(const QSizeF &workArea);

// Where the corners of the engraved calibration rectangle, centred on the
// work area, lie in the picture: top-left, top-right, bottom-right,
// bottom-left.
std::vector<cv::Point2f> engravingCorners(const QSizeF &workArea, const QSize &engraving);

} // namespace WorkAreaPicture
