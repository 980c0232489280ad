/*
 * Judges a calibration's error, hands out photo numbers and passes photos through an in-memory
 * JPEG.
 */
#include "calibrationphotos.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <cmath>

bool LensCalibration::isAcceptable(double reprojectionError)
{
    // An error of exactly 1.0 still passes; NaN and infinities do not.
    return std::isfinite(reprojectionError) && reprojectionError <= maximumReprojectionError;
}

int PhotoNumbers::add()
{
    // After 1, 2 and 3, clear() makes the next number 1 again, but the one after it is 4, because
    // m_lastGiven survives clearing.
    const int number = m_numbers.isEmpty() ? 1 : m_lastGiven + 1;
    m_lastGiven = std::max(m_lastGiven, number);
    m_numbers << number;
    return number;
}

int PhotoNumbers::positionOf(int number) const
{
    return m_numbers.indexOf(number);
}

void PhotoNumbers::removeAt(int position)
{
    m_numbers.removeAt(position);
}

void PhotoNumbers::clear()
{
    m_numbers.clear();
}

QImage jpegRoundTrip(const QImage &photo)
{
    if (photo.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!photo.save(&buffer, "JPG"))
        return {};
    return QImage::fromData(bytes, "JPG");
}
