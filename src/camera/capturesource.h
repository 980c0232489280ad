#pragma once

#include <QString>

namespace cv {
class VideoCapture;
}

// Where the live camera picture comes from: a video device by its number
// ("0", "1", ...) or, as "file:<path>", a video file or numbered image
// sequence ("shots/img_%03d.png") played as if it were a camera.
namespace CaptureSource {

QString device(int number);
bool isFile(const QString &source);

// Opens the source on the capture object. Devices go through Video4Linux
// first and then whatever back end OpenCV finds; files through OpenCV's
// file readers. False when nothing could be opened.
bool open(cv::VideoCapture &capture, const QString &source);

// A stored source asks to be paced at its recorded rate: frames per second,
// 30 when the file does not say or says something absurd.
double fileFrameRate(cv::VideoCapture &capture);

} // namespace CaptureSource
