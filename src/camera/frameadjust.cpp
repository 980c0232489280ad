/*
 * Brings frames to 8-bit colour and changes their saturation, contrast and brightness. toBgr8
 * comes first, because saturation only copies a matrix of another type. saturation works pixel by
 * pixel into a clone, while contrastBrightness writes into the matrix it is given.
 */
#include "frameadjust.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace FrameAdjust {

namespace {

// Truncated toward zero like an integer conversion, but held in 0..255 so a
// rounding step past either end can never wrap around.
uchar truncatedByte(float value)
{
    // The negated test also catches NaN, which has no valid integer conversion.
    if (!(value > 0.0f))
        return 0;
    if (value >= 255.0f)
        return 255;
    return uchar(int(value));
}

// One pixel through the lightness-preserving saturation change; every step
// in single precision, as the values the user tuned were made with it.
void saturatePixel(const cv::Vec3b &in, cv::Vec3b &out, float increment)
{
    const float b = in[0];
    const float g = in[1];
    const float r = in[2];
    const float high = std::max({b, g, r});
    const float low = std::min({b, g, r});
    const float delta = (high - low) / 255.0f;
    // Grey leaves here because black and white would divide zero by zero below.
    if (delta == 0.0f) {
        out = in;
        return;
    }
    const float value = (high + low) / 255.0f;
    const float lightness = value * 0.5f;
    const float saturation = lightness < 0.5f ? delta / value : delta / (2.0f - value);
    const float centre = lightness * 255.0f;
    for (int c = 0; c < 3; ++c) {
        const float channel = in[c];
        float result;
        if (increment >= 0.0f) {
            // At +50, a saturation of 0.2 gives alpha 0.5 and doubles each distance from the
            // centre. A saturation of 0.8 becomes alpha itself, so distances grow by a quarter and
            // the outermost channel just reaches 0 or 255.
            float alpha = increment + saturation >= 1.0f ? saturation : 1.0f - increment;
            alpha = 1.0f / alpha - 1.0f;
            result = channel + (channel - centre) * alpha;
        } else {
            result = centre + (channel - centre) * (1.0f + increment);
        }
        out[c] = truncatedByte(result);
    }
}

} // namespace

cv::Mat toBgr8(const cv::Mat &frame)
{
    if (frame.empty())
        return frame;
    cv::Mat eightBit = frame;
    // Dividing by 256 maps the 16-bit range onto bytes: 32768 becomes 128, and 65535 rounds to 256
    // and saturates at 255.
    if (frame.depth() == CV_16U)
        frame.convertTo(eightBit, CV_8U, 1.0 / 256.0);
    else if (frame.depth() != CV_8U)
        frame.convertTo(eightBit, CV_8U);
    switch (eightBit.channels()) {
    case 1: {
        cv::Mat bgr;
        cv::cvtColor(eightBit, bgr, cv::COLOR_GRAY2BGR);
        return bgr;
    }
    case 4: {
        cv::Mat bgr;
        cv::cvtColor(eightBit, bgr, cv::COLOR_BGRA2BGR);
        return bgr;
    }
    default:
        // An 8-bit colour frame comes back sharing its pixels with the input, so a later in-place
        // change shows in both.
        return eightBit;
    }
}

cv::Mat saturation(const cv::Mat &bgr, int change)
{
    cv::Mat result = bgr.clone();
    if (change == 0 || bgr.type() != CV_8UC3)
        return result;
    const float increment = float(change) / 100.0f;
    for (int y = 0; y < bgr.rows; ++y) {
        const cv::Vec3b *in = bgr.ptr<cv::Vec3b>(y);
        cv::Vec3b *out = result.ptr<cv::Vec3b>(y);
        for (int x = 0; x < bgr.cols; ++x)
            saturatePixel(in[x], out[x], increment);
    }
    return result;
}

void contrastBrightness(cv::Mat &bgr, double gain, int offset)
{
    if (gain == 1.0 && offset == 0)
        return;
    bgr.convertTo(bgr, -1, gain, double(offset));
}

} // namespace FrameAdjust
