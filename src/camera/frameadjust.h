#pragma once

#include <opencv2/core.hpp>

// The picture settings of the live camera, applied to every frame before it
// leaves the capture thread. Frames are 8-bit blue, green, red matrices.
namespace FrameAdjust {

// Any frame a capture source gives (grey, with alpha, 16-bit) as 8-bit
// blue, green, red; an empty frame stays empty.
cv::Mat toBgr8(const cv::Mat &frame);

// Saturation change in percent (-100 grey to +100 vivid): a new frame, the
// input untouched. Grey pixels never change; 0 changes nothing.
cv::Mat saturation(const cv::Mat &bgr, int change);

// Every channel value becomes value x gain + offset, rounded and held in
// 0..255, in place.
void contrastBrightness(cv::Mat &bgr, double gain, int offset);

} // namespace FrameAdjust
