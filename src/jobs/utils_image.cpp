/*
 * Filters pictures for the layout editor, either by editing the scan lines of a QImage copy or by
 * a round trip through an OpenCV matrix. ChangeToMat and ChangeToQIamge are the two ends of that
 * trip and must agree on channel order: three-channel matrices hold BGR, while the 24-bit pictures
 * hold RGB. The grey filters share greyMatrix and come back as 8-bit indexed pictures with a grey
 * palette.
 */
#include "utils.h"

#include "fenlowlog.h"

#include <QVector>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

namespace {

constexpr QRgb opaqueWhite = 0xFFFFFFFF;
// The colour bits stay white, so toBlackWhite, which ignores alpha, still turns such a pixel
// white.
constexpr QRgb transparentWhite = 0x00FFFFFF;

bool isThirtyTwoBit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

// The formats the colour filters work on directly; anything else (grey,
// one-bit, 16-bit) is brought to 32-bit ARGB first.
QImage asColourPicture(const QImage &image)
{
    if (image.format() == QImage::Format_RGB888 || isThirtyTwoBit(image.format()))
        return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

const QVector<QRgb> &greyTable()
{
    // Entry i is grey level i, so a matrix byte can be stored unchanged as a palette index.
    static const QVector<QRgb> table = [] {
        QVector<QRgb> entries(256);
        for (int i = 0; i < 256; ++i)
            entries[i] = qRgb(i, i, i);
        return entries;
    }();
    return table;
}

uchar clampedChannel(double value)
{
    // The fraction is dropped first, as integer arithmetic would.
    return uchar(std::clamp(int(value), 0, 255));
}

// One-channel grey matrix of any picture (through 24-bit RGB).
cv::Mat greyMatrix(const Utils &utils, const QImage &image)
{
    // cvtColor throws on an empty matrix, so callers must turn null pictures away first.
    const cv::Mat bgr = utils.ChangeToMat(image.convertToFormat(QImage::Format_RGB888));
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

} // namespace

cv::Mat Utils::ChangeToMat(const QImage &image) const
{
    // The matrix is a private copy, so later edits of it never reach the
    // picture or other pictures sharing its pixels.
    const auto view = [&image](int type) {
        // This only borrows the picture's pixels. The row length is passed because QImage pads
        // rows to four bytes: five RGB888 pixels take 15 bytes but the row takes 16.
        return cv::Mat(image.height(), image.width(), type, const_cast<uchar *>(image.constBits()),
                       size_t(image.bytesPerLine()));
    };
    switch (image.format()) {
    case QImage::Format_Indexed8:
        // The palette indices are copied without looking up their colours, so they are grey levels
        // only under a grey palette.
        return view(CV_8UC1).clone();
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        // On a little-endian machine these pixels already lie in memory as B, G, R, A, the order
        // OpenCV expects, so no swap is needed.
        return view(CV_8UC4).clone();
    case QImage::Format_RGB888: {
        cv::Mat bgr;
        cv::cvtColor(view(CV_8UC3), bgr, cv::COLOR_RGB2BGR);
        return bgr;
    }
    default:
        return cv::Mat();
    }
}

QImage Utils::ChangeToQIamge(const cv::Mat &mat) const
{
    switch (mat.type()) {
    case CV_8UC1: {
        QImage image(mat.cols, mat.rows, QImage::Format_Indexed8);
        image.setColorTable(greyTable());
        // Copied row by row because the padded QImage rows can be longer than those of the matrix.
        for (int row = 0; row < mat.rows; ++row)
            std::copy_n(mat.ptr<uchar>(row), mat.cols, image.scanLine(row));
        return image;
    }
    case CV_8UC3:
        return QImage(mat.data, mat.cols, mat.rows, int(mat.step), QImage::Format_RGB888).rgbSwapped();
    case CV_8UC4:
        // A QImage built on foreign memory does not own it; copy() gives the result pixels that
        // outlive the matrix.
        return QImage(mat.data, mat.cols, mat.rows, int(mat.step), QImage::Format_ARGB32).copy();
    default:
        qCDebug(lcFenlow) << "ERROR: Mat could not be converted to QImage." << __FILE__ << __LINE__;
        return QImage();
    }
}

QImage Utils::invertImage(const QImage &image) const
{
    if (image.isNull())
        return QImage();
    // Alpha is dropped before the inversion, which would otherwise turn opaque pixels transparent.
    cv::Mat mat = ChangeToMat(image.convertToFormat(QImage::Format_RGB888));
    cv::bitwise_not(mat, mat);
    return ChangeToQIamge(mat);
}

QImage Utils::transparentToWhite(const QImage &image) const
{
    // The result may share its pixels with the input until scanLine() detaches it, which keeps the
    // input unchanged. Partly transparent pixels keep their alpha; only those with alpha 0 are
    // replaced.
    QImage result = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                  : QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                line[x] = opaqueWhite;
        }
    }
    return result;
}

QImage Utils::toBlackWhite(const QImage &image) const
{
    // Blue weighs 77 and red 28 here, the other way round from the usual
    // luminance weights; the engraving thresholds were set with these.
    const auto isDark = [](int red, int green, int blue) {
        // The weights add up to 256, so a grey pixel keeps its own level: 155 becomes black and
        // 156 white. Full yellow gives 178 and turns white, full green gives 150 and turns black.
        return (151 * green + 77 * blue + 28 * red) / 256 <= 155;
    };
    QImage result = asColourPicture(image);
    if (result.format() == QImage::Format_RGB888) {
        for (int y = 0; y < result.height(); ++y) {
            uchar *pixel = result.scanLine(y);
            for (int x = 0; x < result.width(); ++x, pixel += 3)
                std::fill_n(pixel, 3, isDark(pixel[0], pixel[1], pixel[2]) ? 0 : 255);
        }
        return result;
    }
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            // Alpha plays no part in the choice and every pixel comes out opaque.
            line[x] = isDark(qRed(pixel), qGreen(pixel), qBlue(pixel)) ? 0xFF000000 : opaqueWhite;
        }
    }
    return result;
}

QImage Utils::cropToContent(const QImage &image) const
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // The box starts inside out, so the first content pixel sets all four sides. Only exact opaque
    // white is background; a near-white pixel such as 0xFFFEFEFE counts as content.
    int left = result.width();
    int top = result.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (line[x] == opaqueWhite) {
                line[x] = transparentWhite;
                continue;
            }
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // Without content the box was never set, so the picture goes back at full size, with its white
    // made transparent.
    if (right < 0)
        return result;
    // Both edges are inclusive: content in columns 3 to 7 is 5 wide.
    return result.copy(left, top, right - left + 1, bottom - top + 1);
}

QImage Utils::ditherImage(const QImage &image) const
{
    if (image.isNull())
        return QImage();
    // Floyd-Steinberg without serpentine; the first and last columns and the
    // last row take their black or white value but pass no error on.
    cv::Mat grey = greyMatrix(*this, image);
    const auto spread = [&grey](int row, int column, int share) {
        uchar &pixel = grey.at<uchar>(row, column);
        // The sum can leave the byte range, so it is held at 0 or 255 before it is stored.
        pixel = uchar(std::clamp(pixel + share, 0, 255));
    };
    for (int y = 0; y < grey.rows; ++y) {
        for (int x = 0; x < grey.cols; ++x) {
            uchar &pixel = grey.at<uchar>(y, x);
            const int old = pixel;
            pixel = old > 127 ? 255 : 0;
            const int error = old - pixel;
            // The shares below go one column to either side and one row down, which would fall
            // outside the matrix here.
            if (y == grey.rows - 1 || x == 0 || x == grey.cols - 1)
                continue;
            // Errors reach only pixels the scan has yet to visit. Level 100 becomes 0 with error
            // 100, passed on as 43, 18, 31 and 6; integer division drops the last 2.
            spread(y, x + 1, error * 7 / 16);
            spread(y + 1, x - 1, error * 3 / 16);
            spread(y + 1, x, error * 5 / 16);
            spread(y + 1, x + 1, error / 16);
        }
    }
    return ChangeToQIamge(grey);
}

QImage Utils::adjustBrightnessContrast(const QImage &image, int brightness, int contrast) const
{
    if (image.isNull())
        return QImage();
    // The panel shows the contrast divided by ten: 10 leaves the picture as it is.
    const double factor = contrast / 10.0;
    // asColourPicture guarantees three or four channels, which the fixed loop over three colours
    // relies on.
    const cv::Mat source = ChangeToMat(asColourPicture(image));
    cv::Mat result = cv::Mat::zeros(source.size(), source.type());
    const int channels = source.channels();
    for (int y = 0; y < source.rows; ++y) {
        const uchar *in = source.ptr<uchar>(y);
        uchar *out = result.ptr<uchar>(y);
        for (int x = 0; x < source.cols; ++x, in += channels, out += channels) {
            for (int c = 0; c < 3; ++c)
                out[c] = clampedChannel(factor * in[c] + brightness);
            if (channels == 4)
                out[3] = in[3];
        }
    }
    return ChangeToQIamge(result);
}

QImage Utils::toGrayImage(const QImage &image) const
{
    if (image.isNull())
        return QImage();
    return ChangeToQIamge(greyMatrix(*this, image));
}

QImage Utils::contourImage(const QImage &image) const
{
    if (image.isNull())
        return QImage();
    const QImage colour = image.format() == QImage::Format_RGB888 || isThirtyTwoBit(image.format())
                              ? image
                              : image.convertToFormat(QImage::Format_RGB888);
    cv::Mat grey;
    cv::cvtColor(ChangeToMat(colour), grey, cv::COLOR_BGR2GRAY);
    // Levels up to 50 become 0 and the rest 255; the inversion then makes the dark areas non-zero,
    // which is what findContours takes as shapes.
    cv::threshold(grey, grey, 50, 255, cv::THRESH_BINARY);
    cv::bitwise_not(grey, grey);
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    // RETR_LIST returns the outlines of holes as well as outer edges. Straight runs keep only
    // their end points, which drawContours joins up again.
    cv::findContours(grey, contours, hierarchy, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    cv::Mat lines = cv::Mat::zeros(grey.size(), CV_8UC3);
    cv::drawContours(lines, contours, -1, cv::Scalar(255, 255, 255), 1, cv::LINE_8);
    // The outlines were drawn white on black; this makes them black on white.
    cv::bitwise_not(lines, lines);
    return ChangeToQIamge(lines);
}

QImage Utils::whiteToTransparent(const QImage &image) const
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // Alpha is masked out of the test, so half-transparent white is cleared too, unlike in
            // cropToContent.
            if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF)
                line[x] = transparentWhite;
        }
    }
    return result;
}
