#pragma once

#include <QImage>
#include <QVector>

// What makes a lens calibration worth keeping.
namespace LensCalibration {

// Photos of the circle grid the panel asks for before it calibrates.
constexpr int minimumPhotos = 10;
// The mean distance, in pixels, between the grid points found in the photos
// and where the calibrated lens puts them back. Above it the photos do not
// agree with one camera: too few, a pattern cut off, or the zoom changed.
constexpr double maximumReprojectionError = 1.0;

bool isAcceptable(double reprojectionError);

} // namespace LensCalibration

// The numbers under which the panel's distortion photos go to the calibration
// worker, which names a photo it cannot use by that number. The first photo
// of a series is number 1 (a miss on it makes the worker start afresh); every
// other photo gets a number never given before, so a late answer about a
// photo that is gone can never hit a later one.
class PhotoNumbers
{
public:
    int add();
    // Where the photo of that number stands in capture order; -1 when no
    // photo of the series has it.
    int positionOf(int number) const;
    void removeAt(int position);
    void clear();

private:
    QVector<int> m_numbers;
    int m_lastGiven = 0;
};

// The photo as a JPEG would give it back, so the worker sees the same
// compression the camera picture gets on disk; a null image when it cannot
// be encoded or decoded.
QImage jpegRoundTrip(const QImage &photo);
