#pragma once

#include <QImage>
#include <QMetaType>
#include <QPointF>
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

// What the calibration worker says about a lens calibration, kept or not.
struct Verdict
{
    enum Outcome {
        Kept,
        ErrorTooLarge,   // the mean error is above the maximum
        HalvesDisagree,  // the two halves of the series find two lenses
        ViewStandsOut,   // one view fits the lens far worse than the others
    };

    Outcome outcome = Kept;
    double reprojectionError = -1;   // of the whole series, pixels
    // HalvesDisagree: the views in each half, and the focal length and the
    // centre (pixels) that each half finds.
    int firstHalfViews = 0;
    int secondHalfViews = 0;
    double firstFocalLength = 0;
    double secondFocalLength = 0;
    QPointF firstCentre;
    QPointF secondCentre;
    // ViewStandsOut: the view's number (from 1, in the series' order), its
    // own error and the median of the others', pixels.
    int view = 0;
    double viewError = 0;
    double othersError = 0;

    bool kept() const { return outcome == Kept; }
};

} // namespace LensCalibration

Q_DECLARE_METATYPE(LensCalibration::Verdict)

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
