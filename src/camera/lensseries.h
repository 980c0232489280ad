#pragma once

#include "calibrationphotos.h"

#include <opencv2/core.hpp>

#include <vector>

// A lens calibrated from a series of target views, and whether the views
// agree on one lens. A series whose photos came through two lenses (the
// zoom turned half way) can still fit a compromise lens with a small mean
// error; it shows in its halves, which each find their own lens, and in
// views that fit the compromise worse than the others do.
namespace LensSeries {

using ObjectViews = std::vector<std::vector<cv::Point3f>>;
using ImageViews = std::vector<std::vector<cv::Point2f>>;

struct Fit
{
    cv::Mat cameraMatrix;            // 3 x 3, double
    cv::Mat distCoeffs;              // 1 x 5, double
    double error = 0;                // mean reprojection error, pixels
    std::vector<double> viewErrors;  // each view's own, pixels
    cv::Vec4d deviations;            // standard deviations of fx, fy, cx, cy

    bool usable() const;
    double focalLength() const;      // the mean of fx and fy
    cv::Point2d centre() const;
};

// Calibrates the views in [first, first + count), all of them by default.
Fit fit(const ObjectViews &objects, const ImageViews &images, cv::Size pictureSize, size_t first = 0,
        size_t count = size_t(-1));

// How far apart two estimates may lie before they tell two lenses: three
// standard deviations of their difference, and never less than this share of
// the focal length.
constexpr double deviationsApart = 3.0;
constexpr double leastShareApart = 0.02;
// A view that fits the lens this many times worse than the others' median,
// and worse than half the acceptable mean error, does not belong to the lens.
constexpr double viewWorseBy = 3.0;

// The verdict on a usable fit of the whole series: kept, or why not.
LensCalibration::Verdict judge(const Fit &whole, const ObjectViews &objects, const ImageViews &images,
                               cv::Size pictureSize);

} // namespace LensSeries
