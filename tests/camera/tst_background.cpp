/*
 * Checks how corner points are written as text and interpolated by work piece height, and how a
 * camera frame becomes the canvas background. The background passes through undistorted() for the
 * lens, workAreaPicture() for the homography and canvasPart() for the crop to the bed. Expected
 * pictures come from OpenCV directly or are worked out by hand. The tests share only constants, so
 * none relies on another having run.
 */
#include "camerabackground.h"
#include "pointlisttext.h"
#include "utils.h"

#include <QtTest>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

// Qt Test runs the private slots in turn; one ending in _data supplies the rows for the slot it is
// named after.
class tst_Background : public QObject
{
    Q_OBJECT

private slots:
    void pointsAreWrittenWithTwoDecimalsAndReadAsWholePixels();
    void damagedPointStringsAreSkipped();
    void findPointsFollowTheWorkPieceHeight_data();
    void findPointsFollowTheWorkPieceHeight();
    void findPointsNeedFourCornersAtTwoHeights();
    void backgroundIsTheWarpedFramesTopLeft();
    void withoutPerspectiveTheRawFrameIsShown();
    void smallCameraStillFillsTheWorkArea();
    void lensCorrectionMatchesOpenCvAndFollowsTheFrameSize();

private:
    static cv::Mat patternFrame(int width, int height);
};

namespace {

const QSizeF squareBed(200, 200);

QImage imageOf(const cv::Mat &bgr)
{
    return Utils::getInstance()->ChangeToQIamge(bgr);
}

cv::Mat lensMatrix()
{
    return (cv::Mat_<float>(3, 3) << 900, 0, 640, 0, 900, 360, 0, 0, 1);
}

cv::Mat lensDistortion()
{
    return (cv::Mat_<float>(1, 5) << -0.25f, 0.08f, 0, 0, 0);
}

} // namespace

// The first channel repeats every 251 columns and the second every 241 rows, so a picture shifted
// by a single pixel no longer compares equal.
cv::Mat tst_Background::patternFrame(int width, int height)
{
    cv::Mat frame(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x % 251), uchar(y % 241), uchar((x / 7 + y / 5) % 256));
    return frame;
}

// Writing rounds to two decimals and reading cuts the fraction off: 7.996 becomes "8.00" and then
// 8, while 0.50 becomes 0. The cut goes toward zero, so -3.7 gives -3 and not -4.
void tst_Background::pointsAreWrittenWithTwoDecimalsAndReadAsWholePixels()
{
    const QStringList texts = PointListText::pointsToStringList({{123.4, 56}, {7.996, 0.5}});
    QCOMPARE(texts, (QStringList{"123.40,56.00", "8.00,0.50"}));
    QCOMPARE(PointListText::stringListToPoints(texts), (QVector<QPointF>{{123, 56}, {8, 0}}));
    QCOMPARE(PointListText::stringListToPoints({"-3.7,2.9"}), (QVector<QPointF>{{-3, 2}}));
}

// Only a text with exactly two fields gives a point. A field that is no number counts as 0, so
// "ab,5" becomes (0, 5) and "4," becomes (4, 0).
void tst_Background::damagedPointStringsAreSkipped()
{
    QCOMPARE(PointListText::stringListToPoints({"1,2,3", "7", "ab,5", "", "4,"}),
             (QVector<QPointF>{{0, 5}, {4, 0}}));
}

// Each corner moves along a straight line between its places at heights 0 and 20. At 10 the first
// is (100 + 0.5 * 20, 100 - 0.5 * 10) = (110, 95); at 30 the factor is 1.5 and the line continues
// to (130, 85).
void tst_Background::findPointsFollowTheWorkPieceHeight_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<QPointF>("corner");
    QTest::newRow("between") << 10.0 << QPointF(110, 95);
    QTest::newRow("low") << 0.0 << QPointF(100, 100);
    QTest::newRow("high") << 20.0 << QPointF(120, 90);
    QTest::newRow("above, on the same line") << 30.0 << QPointF(130, 85);
}

void tst_Background::findPointsFollowTheWorkPieceHeight()
{
    QFETCH(double, height);
    QFETCH(QPointF, corner);
    const QVector<QPointF> low{{100, 100}, {500, 100}, {500, 400}, {100, 400}};
    const QVector<QPointF> high{{120, 90}, {480, 90}, {480, 410}, {120, 410}};
    const QVector<QPointF> found = PointListText::findPoints(low, high, 0, 20, height);
    QCOMPARE(found.size(), 4);
    QCOMPARE(found.first(), corner);
}

// Equal heights give no line to follow, since the interpolation would divide by 5 - 5 = 0. An
// empty result tells the caller that no corners could be found.
void tst_Background::findPointsNeedFourCornersAtTwoHeights()
{
    const QVector<QPointF> four{{1, 1}, {9, 1}, {9, 9}, {1, 9}};
    QVERIFY(PointListText::findPoints({}, four, 0, 20, 10).isEmpty());
    QVERIFY(PointListText::findPoints(four, four.mid(0, 3), 0, 20, 10).isEmpty());
    QVERIFY(PointListText::findPoints(four, four, 5, 5, 10).isEmpty());
}

void tst_Background::backgroundIsTheWarpedFramesTopLeft()
{
    const cv::Mat frame = patternFrame(1280, 720);
    const cv::Mat homography = (cv::Mat_<double>(3, 3) << 1.2, 0.05, -90, -0.02, 1.1, -40, 0.0001, 0.00005, 1);
    CameraBackground background;
    const cv::Mat corrected = background.undistorted(frame, lensMatrix(), lensDistortion());
    const cv::Mat picture = CameraBackground::workAreaPicture(frame, corrected, homography);
    const QImage part = CameraBackground::canvasPart(picture, QSizeF(200, 200), squareBed);
    // A 200 x 200 bed gets min(1280 / 200, 720 / 200) = 3.6 pixels a millimetre, hence 720 x 720.
    // The 400 x 200 bed below gets 3.2, hence 1280 x 640.
    QCOMPARE(part.size(), QSize(720, 720));
    cv::Mat expected;
    cv::warpPerspective(corrected, expected, homography, frame.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                        cv::Scalar(255, 255, 255));
    QCOMPARE(part, imageOf(expected(cv::Rect(0, 0, 720, 720)).clone()));
    // A wide bed shows its whole width.
    QCOMPARE(CameraBackground::canvasPart(picture, QSizeF(400, 200), QSizeF(400, 200)).size(), QSize(1280, 640));
}

void tst_Background::withoutPerspectiveTheRawFrameIsShown()
{
    const cv::Mat frame = patternFrame(1280, 720);
    CameraBackground background;
    const cv::Mat corrected = background.undistorted(frame, lensMatrix(), lensDistortion());
    // If the lens changed nothing, the comparisons below could not tell the raw frame from the
    // corrected one.
    QVERIFY(cv::norm(corrected, frame, cv::NORM_INF) > 0);
    for (const cv::Mat &unset : {cv::Mat(), cv::Mat(cv::Mat::zeros(3, 3, CV_32F))}) {
        const cv::Mat picture = CameraBackground::workAreaPicture(frame, corrected, unset);
        QCOMPARE(CameraBackground::canvasPart(picture, QSizeF(200, 200), squareBed),
                 imageOf(frame(cv::Rect(0, 0, 720, 720)).clone()));
    }
    // Beyond a small frame the unwarped background is black.
    const QImage small = CameraBackground::canvasPart(patternFrame(640, 480), QSizeF(200, 200), squareBed);
    QCOMPARE(small.size(), QSize(720, 720));
    QCOMPARE(small.pixelColor(700, 100), QColor(Qt::black));
    QCOMPARE(small.pixelColor(100, 700), QColor(Qt::black));
}

void tst_Background::smallCameraStillFillsTheWorkArea()
{
    // A 640 x 480 camera looking at the whole bed: twice its size in the picture.
    const cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(30, 60, 90));
    // Picture point (700, 700) comes from (350, 350) in the frame, although row 700 lies beyond
    // the frame's own 480 rows.
    const cv::Mat homography = (cv::Mat_<double>(3, 3) << 2, 0, 0, 0, 2, 0, 0, 0, 1);
    CameraBackground background;
    const cv::Mat corrected = background.undistorted(frame, cv::Mat(), cv::Mat());
    const QImage part = CameraBackground::canvasPart(CameraBackground::workAreaPicture(frame, corrected, homography),
                                                     QSizeF(200, 200), squareBed);
    QCOMPARE(part.size(), QSize(720, 720));
    QCOMPARE(part.pixelColor(700, 700), QColor(90, 60, 30));
    const cv::Mat corner(480, 640, CV_8UC3, cv::Scalar(30, 60, 90));
    // Half size fills only 320 x 240, so (600, 600) has no source pixel and takes the white
    // border.
    const cv::Mat half = (cv::Mat_<double>(3, 3) << 0.5, 0, 0, 0, 0.5, 0, 0, 0, 1);
    const QImage partly = CameraBackground::canvasPart(CameraBackground::workAreaPicture(corner, corner, half),
                                                       QSizeF(200, 200), squareBed);
    QCOMPARE(partly.pixelColor(100, 100), QColor(90, 60, 30));
    QCOMPARE(partly.pixelColor(600, 600), QColor(Qt::white));
}

void tst_Background::lensCorrectionMatchesOpenCvAndFollowsTheFrameSize()
{
    CameraBackground background;
    // Going back to the first size shows that nothing kept for 640 x 480 is used on the larger
    // frame.
    for (const cv::Size size : {cv::Size(1280, 720), cv::Size(640, 480), cv::Size(1280, 720)}) {
        const cv::Mat frame = patternFrame(size.width, size.height);
        cv::Mat expected;
        cv::undistort(frame, expected, lensMatrix(), lensDistortion());
        const cv::Mat corrected = background.undistorted(frame, lensMatrix(), lensDistortion());
        QCOMPARE(corrected.size(), size);
        cv::Mat difference;
        cv::absdiff(corrected, expected, difference);
        QVERIFY(cv::mean(difference.reshape(1))[0] < 0.5);
    }
    const cv::Mat frame = patternFrame(64, 48);
    // With an all-zero matrix the very same pixel buffer comes back, not a corrected copy.
    QCOMPARE(background.undistorted(frame, cv::Mat::zeros(3, 3, CV_32F), lensDistortion()).data, frame.data);
}

int runBackgroundTests(int argc, char **argv)
{
    tst_Background test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_background.moc"
