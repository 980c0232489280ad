#pragma once

#include <QString>

#include <opencv2/core.hpp>

// A calibration matrix as the settings file keeps it: OpenCV's default print
// ("[a, b, c;\n d, e, f]"), read back into numbers of a fixed shape.
namespace MatrixText {

QString print(const cv::Mat &matrix);

// The print of a zero matrix of single-precision values: what an absent key reads as.
QString zeros(int rows, int cols);

// Reads text of exactly rows x cols numbers into *matrix (double precision).
// Anything else (a truncated or edited value, junk) is refused and *matrix
// stays as it was.
bool parse(const QString &text, int rows, int cols, cv::Mat *matrix);
bool hasShape(const QString &text, int rows, int cols);

} // namespace MatrixText
