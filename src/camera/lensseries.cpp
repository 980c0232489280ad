/*
 * Calibrates a lens from target views and judges whether the whole series fits one lens. judge
 * first tests the mean error, then calibrates each half of the series separately, and looks for a
 * single bad view only if the halves do not disagree. Each check writes its findings into the
 * shared verdict only when it objects. The order of the views matters, since it decides the halves
 * and the reported view number.
 */
#include "lensseries.h"

#include <opencv2/calib3d.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace LensSeries {
namespace {

// A half needs enough views to find a lens of its own.
constexpr size_t leastViewsPerHalf = 4;

// Needs first to be no larger than the number of views. Comparing count with what remains avoids
// overflow in first + count: for 9 views from 4 with the default count, the end is 9.
template<typename Views>
Views slice(const Views &views, size_t first, size_t count)
{
    const size_t end = std::min(views.size(), count > views.size() - first ? views.size() : first + count);
    return Views(views.begin() + std::ptrdiff_t(first), views.begin() + std::ptrdiff_t(end));
}

// Sorts its own copy, so the caller's errors stay in view order. It needs at least one value; an
// even number gives the mean of the middle two.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QPointF toPoint(const cv::Point2d &point)
{
    return {point.x, point.y};
}

// The view that fits the lens far worse than the others, if any: the one
// that does so by the largest factor.
bool findViewStandingOut(const Fit &whole, LensCalibration::Verdict &verdict)
{
    const std::vector<double> &errors = whole.viewErrors;
    if (errors.size() < 3)
        return false;
    // The bar rises with each find: a view at 2.4 pixels against a median of 0.3 lifts it from 3
    // to 8, and a later view must exceed that factor to replace it.
    double worstFactor = viewWorseBy;
    for (size_t i = 0; i < errors.size(); ++i) {
        // The view is left out of its own median, so a large error cannot raise the value it is
        // measured against.
        std::vector<double> others = errors;
        others.erase(others.begin() + std::ptrdiff_t(i));
        const double typical = median(others);
        if (errors[i] <= LensCalibration::maximumReprojectionError / 2 || errors[i] <= worstFactor * typical)
            continue;
        worstFactor = typical > 0 ? errors[i] / typical : HUGE_VAL;
        verdict.outcome = LensCalibration::Verdict::ViewStandsOut;
        // Views are numbered from 1 in the verdict.
        verdict.view = int(i) + 1;
        verdict.viewError = errors[i];
        verdict.othersError = typical;
    }
    return verdict.outcome == LensCalibration::Verdict::ViewStandsOut;
}

// Returns false with the verdict untouched when the halves agree or cannot be compared, so judge
// can go on to the single views.
bool findHalvesApart(const Fit &whole, const ObjectViews &objects, const ImageViews &images, cv::Size pictureSize,
                     LensCalibration::Verdict &verdict)
{
    const size_t views = images.size();
    if (views < 2 * leastViewsPerHalf)
        return false;
    // With an odd number the second half takes the extra view: 9 views split into 4 and 5.
    const size_t half = views / 2;
    Fit first;
    Fit second;
    try {
        first = fit(objects, images, pictureSize, 0, half);
        second = fit(objects, images, pictureSize, half);
    } catch (const cv::Exception &) {
        return false;   // a half that cannot calibrate on its own tells nothing
    }
    // A NaN or infinite deviation would carry into the allowance below, and no difference could
    // ever exceed it.
    if (!first.usable() || !second.usable() || !cv::checkRange(first.deviations) || !cv::checkRange(second.deviations))
        return false;
    const double least = leastShareApart * whole.focalLength();
    // The order fx, fy, cx, cy must match that of the deviations, as the loop compares them by
    // index.
    const cv::Vec4d a(first.cameraMatrix.at<double>(0, 0), first.cameraMatrix.at<double>(1, 1),
                      first.cameraMatrix.at<double>(0, 2), first.cameraMatrix.at<double>(1, 2));
    const cv::Vec4d b(second.cameraMatrix.at<double>(0, 0), second.cameraMatrix.at<double>(1, 1),
                      second.cameraMatrix.at<double>(0, 2), second.cameraMatrix.at<double>(1, 2));
    bool apart = false;
    for (int k = 0; k < 4; ++k) {
        // At a focal length of 1000 the floor is 20 pixels. Deviations of 6 and 8 combine to 10
        // and allow 30; deviations of 3 and 4 would allow 15, so the floor applies. One parameter
        // beyond its allowance is enough.
        const double allowed = std::max(deviationsApart * std::hypot(first.deviations[k], second.deviations[k]), least);
        apart = apart || std::abs(a[k] - b[k]) > allowed;
    }
    if (!apart)
        return false;
    verdict.outcome = LensCalibration::Verdict::HalvesDisagree;
    verdict.firstHalfViews = int(half);
    verdict.secondHalfViews = int(views - half);
    verdict.firstFocalLength = first.focalLength();
    verdict.secondFocalLength = second.focalLength();
    verdict.firstCentre = toPoint(first.centre());
    verdict.secondCentre = toPoint(second.centre());
    return true;
}

} // namespace

// The empty test must come first, since the later ones read elements. focalLength and centre do
// not check, so call them only on a usable fit.
bool Fit::usable() const
{
    return !cameraMatrix.empty() && cv::checkRange(cameraMatrix) && cv::checkRange(distCoeffs)
           && cameraMatrix.at<double>(0, 0) > 0.0 && cameraMatrix.at<double>(1, 1) > 0.0;
}

double Fit::focalLength() const
{
    return (cameraMatrix.at<double>(0, 0) + cameraMatrix.at<double>(1, 1)) / 2;
}

cv::Point2d Fit::centre() const
{
    return {cameraMatrix.at<double>(0, 2), cameraMatrix.at<double>(1, 2)};
}

// Starts from zero matrices with the flags 0 and the criteria the lens
// calibration has always used; the deviations and the views' own errors
// come from the same run.
Fit fit(const ObjectViews &objects, const ImageViews &images, cv::Size pictureSize, size_t first, size_t count)
{
    Fit result;
    // calibrateCamera puts double matrices in place of these float ones, and the at<double> reads
    // elsewhere rely on that.
    result.cameraMatrix = cv::Mat::zeros(3, 3, CV_32F);
    result.distCoeffs = cv::Mat::zeros(1, 5, CV_32F);
    std::vector<cv::Mat> rotations;
    std::vector<cv::Mat> translations;
    cv::Mat intrinsicDeviations;
    cv::Mat extrinsicDeviations;
    cv::Mat viewErrors;
    result.error = cv::calibrateCamera(
        slice(objects, first, count), slice(images, first, count), pictureSize, result.cameraMatrix,
        result.distCoeffs, rotations, translations, intrinsicDeviations, extrinsicDeviations, viewErrors, 0,
        cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 30, DBL_EPSILON));
    // The deviations continue with the distortion terms; only the first four are kept.
    for (int k = 0; k < 4 && k < int(intrinsicDeviations.total()); ++k)
        result.deviations[k] = intrinsicDeviations.at<double>(k);
    result.viewErrors.assign(viewErrors.begin<double>(), viewErrors.end<double>());
    return result;
}

LensCalibration::Verdict judge(const Fit &whole, const ObjectViews &objects, const ImageViews &images,
                               cv::Size pictureSize)
{
    LensCalibration::Verdict verdict;
    verdict.reprojectionError = whole.error;
    if (!LensCalibration::isAcceptable(whole.error))
        verdict.outcome = LensCalibration::Verdict::ErrorTooLarge;
    else if (!findHalvesApart(whole, objects, images, pictureSize, verdict))
        findViewStandingOut(whole, verdict);
    return verdict;
}

} // namespace LensSeries
