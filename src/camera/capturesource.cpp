/*
 * Turns a source string into an opened capture: the prefix decides between file and device, and a
 * file's pace is asked for once it is open.
 */
#include "capturesource.h"

#include <opencv2/videoio.hpp>

namespace CaptureSource {

namespace {

const QString filePrefix = QStringLiteral("file:");

}

QString device(int number)
{
    return QString::number(number);
}

bool isFile(const QString &source)
{
    return source.startsWith(filePrefix);
}

bool open(cv::VideoCapture &capture, const QString &source)
{
    if (isFile(source)) {
        const QString path = source.mid(filePrefix.size());
        return !path.isEmpty() && capture.open(path.toStdString(), cv::CAP_ANY);
    }
    bool isNumber = false;
    // Empty text or "camera" clears isNumber; "-1" converts but is refused below.
    const int number = source.toInt(&isNumber);
    if (!isNumber || number < 0)
        return false;
    return capture.open(number, cv::CAP_V4L2) || capture.open(number, cv::CAP_ANY);
}

double fileFrameRate(cv::VideoCapture &capture)
{
    const double rate = capture.get(cv::CAP_PROP_FPS);
    // A reported 25 stays 25; 0, 1000 or NaN gives 30.
    return rate >= 1.0 && rate <= 240.0 ? rate : 30.0;
}

} // namespace CaptureSource
