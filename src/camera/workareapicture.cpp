/*
 * Finds the scale that fits a work area into the shared camera picture, then places the engraved
 * rectangle's corners by taking offsets from the centre in millimetres and scaling them last.
 */
#include "workareapicture.h"

#include <algorithm>

namespace WorkAreaPicture {

double pixelsPerMillimetre(const QSizeF &workArea)
{
    // The smaller ratio keeps both sides inside: 400 x 300 mm gives min(2.4, 3.2) = 2.4.
    return std::min(height / workArea.height(), width / workArea.width());
}

std::vector<cv::Point2f> engravingCorners(const QSizeF &workArea, const QSize &engraving)
{
    const double scale = pixelsPerMillimetre(workArea);
    const double centreX = workArea.width() / 2.0;
    const double centreY = workArea.height() / 2.0;
    const double left = (centreX - engraving.width() / 2.0) * scale;
    const double right = (centreX + engraving.width() / 2.0) * scale;
    const double top = (centreY - engraving.height() / 2.0) * scale;
    const double bottom = (centreY + engraving.height() / 2.0) * scale;
    return {cv::Point2f(float(left), float(top)), cv::Point2f(float(right), float(top)),
            cv::Point2f(float(right), float(bottom)), cv::Point2f(float(left), float(bottom))};
}

} // namespace WorkAreaPicture
