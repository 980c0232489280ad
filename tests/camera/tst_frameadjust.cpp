/*
 * Checks the colour adjustments made to camera frames and the tracking of frames that are still in
 * use. The adjustment tests push tiny synthetic images through FrameAdjust and compare exact pixel
 * values in blue, green, red order. A slot ending in _data fills a table, and Qt Test runs its
 * partner once per row. saturation returns a new image, while contrastBrightness changes its
 * argument in place. The last test follows one pixel buffer from holder to holder.
 */
#include "frameadjust.h"
#include "frameinflight.h"

#include <QtTest>

class tst_FrameAdjust : public QObject
{
    Q_OBJECT

private slots:
    void saturationOfOnePixel_data();
    void saturationOfOnePixel();
    void greyPixelsKeepTheirValueAtEverySaturation();
    void contrastAndBrightness_data();
    void contrastAndBrightness();
    void framesOfAnySourceBecomeEightBitBgr();
    void frameStaysInFlightWhileAnotherHolderHasIt();
};

namespace {

cv::Mat onePixel(int b, int g, int r)
{
    return cv::Mat(1, 1, CV_8UC3, cv::Scalar(b, g, r));
}

// The frame must be non-empty and CV_8UC3, because at<cv::Vec3b> reads three raw bytes and does
// not convert other formats.
QVector<int> pixelOf(const cv::Mat &frame)
{
    const cv::Vec3b pixel = frame.at<cv::Vec3b>(0, 0);
    return {pixel[0], pixel[1], pixel[2]};
}

} // namespace

void tst_FrameAdjust::saturationOfOnePixel_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("grey") << -100 << QVector<int>{80, 80, 80};
    // Channels move towards or away from 80, midway between 40 and 120. At -50 the distance
    // halves: 80 - 20 = 60 and 80 + 20 = 100.
    QTest::newRow("half less") << -50 << QVector<int>{60, 80, 100};
    QTest::newRow("unchanged") << 0 << QVector<int>{40, 80, 120};
    // At 50 the distance doubles: 80 - 40 * 2 = 0 and 80 + 40 * 2 = 160. Blue has then reached its
    // limit, so 100 must give the same pixel; letting red go on alone would shift the hue.
    QTest::newRow("half more") << 50 << QVector<int>{0, 80, 160};
    QTest::newRow("most") << 100 << QVector<int>{0, 80, 160};
}

void tst_FrameAdjust::saturationOfOnePixel()
{
    QFETCH(int, change);
    QFETCH(QVector<int>, expected);
    const cv::Mat input = onePixel(40, 80, 120);
    const cv::Mat output = FrameAdjust::saturation(input, change);
    QCOMPARE(pixelOf(output), expected);
    // Copies of a cv::Mat share their pixels, so working in place would also change the frame for
    // its other holders.
    QCOMPARE(pixelOf(input), (QVector<int>{40, 80, 120}));
    QVERIFY(output.data != input.data);
}

void tst_FrameAdjust::greyPixelsKeepTheirValueAtEverySaturation()
{
    cv::Mat ramp(1, 256, CV_8UC3);
    for (int v = 0; v < 256; ++v)
        ramp.at<cv::Vec3b>(0, v) = cv::Vec3b(uchar(v), uchar(v), uchar(v));
    // NORM_INF is the largest difference in any channel, so 0.0 demands an exact match for all 256
    // greys.
    for (int change : {-100, -37, 1, 64, 100})
        QCOMPARE(cv::norm(FrameAdjust::saturation(ramp, change), ramp, cv::NORM_INF), 0.0);
    // Saturated colours stay inside 0..255 (no wrap-around) at the strongest change.
    const cv::Mat vivid = FrameAdjust::saturation(onePixel(1, 128, 254), 100);
    QVERIFY(pixelOf(vivid).at(0) <= 1 && pixelOf(vivid).at(2) >= 254);
}

void tst_FrameAdjust::contrastAndBrightness_data()
{
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("neutral") << 100 << 0 << QVector<int>{40, 80, 200};
    QTest::newRow("double, clamped") << 200 << 0 << QVector<int>{80, 160, 255};
    // The factor is -1.0 and brightness is added afterwards: 255 - 40 = 215.
    QTest::newRow("inverted") << -100 << 255 << QVector<int>{215, 175, 55};
    QTest::newRow("black") << -100 << 0 << QVector<int>{0, 0, 0};
    QTest::newRow("brighter, clamped") << 100 << 100 << QVector<int>{140, 180, 255};
    // 80 * 1.01 = 80.8 must give 81; cutting off the fraction would give 80.
    QTest::newRow("rounded to nearest") << 101 << 0 << QVector<int>{40, 81, 202};
}

void tst_FrameAdjust::contrastAndBrightness()
{
    QFETCH(int, contrast);
    QFETCH(int, brightness);
    QFETCH(QVector<int>, expected);
    cv::Mat frame = onePixel(40, 80, 200);
    FrameAdjust::contrastBrightness(frame, contrast / 100.0, brightness);
    QCOMPARE(pixelOf(frame), expected);
}

void tst_FrameAdjust::framesOfAnySourceBecomeEightBitBgr()
{
    const cv::Mat grey(2, 3, CV_8UC1, cv::Scalar(90));
    const cv::Mat withAlpha(2, 3, CV_8UC4, cv::Scalar(10, 20, 30, 40));
    // 16-bit values are scaled down, not clamped: 2560 becomes 10, where clamping would give 255.
    const cv::Mat deep(2, 3, CV_16UC3, cv::Scalar(256 * 10, 256 * 20, 256 * 30));
    for (const cv::Mat &frame : {grey, withAlpha, deep}) {
        const cv::Mat bgr = FrameAdjust::toBgr8(frame);
        QCOMPARE(bgr.type(), CV_8UC3);
        QCOMPARE(bgr.size(), frame.size());
    }
    QCOMPARE(pixelOf(FrameAdjust::toBgr8(grey)), (QVector<int>{90, 90, 90}));
    QCOMPARE(pixelOf(FrameAdjust::toBgr8(withAlpha)), (QVector<int>{10, 20, 30}));
    QCOMPARE(pixelOf(FrameAdjust::toBgr8(deep)), (QVector<int>{10, 20, 30}));
    QVERIFY(FrameAdjust::toBgr8(cv::Mat()).empty());
}

void tst_FrameAdjust::frameStaysInFlightWhileAnotherHolderHasIt()
{
    FrameInFlight inFlight;
    QVERIFY(!inFlight.pending());
    {
        cv::Mat frame(4, 4, CV_8UC3);
        // This copy shares the buffer, so releasing frame below still leaves one holder.
        const cv::Mat queued = frame;
        inFlight.track(frame);
        frame.release();
        QVERIFY(inFlight.pending());
    }
    QVERIFY(!inFlight.pending());
    cv::Mat kept(4, 4, CV_8UC3);
    inFlight.track(kept);
    QVERIFY(inFlight.pending());
    // kept still holds its buffer here, so clear() has to forget the frame without waiting for the
    // holder.
    inFlight.clear();
    QVERIFY(!inFlight.pending());
}

int runFrameAdjustTests(int argc, char **argv)
{
    tst_FrameAdjust test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frameadjust.moc"
