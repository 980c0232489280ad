/*
 * Checks the picture filters, the conversions between QImage and OpenCV matrices, and the tracing
 * of pictures through the external potrace program. Most tests build a small picture, pass it
 * through one filter and compare single pixels, sizes and formats with values worked out by hand.
 * All of them use the one shared Utils object, which is not renewed between tests. The tracing
 * tests also work on files: each creates its own data folder first, and one puts a failing program
 * at the front of the PATH for as long as it runs.
 */
#include "testenv.h"
#include "utils.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

class tst_ImageUtils : public QObject
{
    Q_OBJECT

private slots:
    // Must stay the first slot: QtTest runs slots in the order of declaration, and a test that
    // called utils() earlier would have made the instance before the threads could compete for it.
    void instanceIsOneWhenThreadsAskTogether();
    void blackWhiteThreshold_data();
    void blackWhiteThreshold();
    void brightnessContrast_data();
    void brightnessContrast();
    void ditherSpreadsErrorButNotFromEdges();
    void extentsRecord();
    void cropToContent();
    void transparency();
    void matrixRoundTrip_data();
    void matrixRoundTrip();
    void matrixOfOtherTypesIsNull();
    void filtersTakeAnyFormat_data();
    void filtersTakeAnyFormat();
    void contourDrawsBlackLinesOnWhite();
    void nullPicturesGiveNullPictures();
    void potraceTracesIntoWorkingFolder();
    void potraceUnwritableBmpLeavesNoTrace();
    void potraceFailureLeavesNoTrace();
};

namespace {

Utils &utils()
{
    return *Utils::getInstance();
}

QImage filled(int width, int height, QColor colour, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

QImage squareOnWhite()
{
    QImage picture = filled(100, 100, Qt::white, QImage::Format_RGB32);
    // Black covers 25 to 74 in both directions. The painter is a temporary that ends with this
    // statement, so nothing is painting on the picture when it is returned.
    QPainter(&picture).fillRect(25, 25, 50, 50, Qt::black);
    return picture;
}

// pixel() looks an indexed image's value up in its colour table, so the list holds grey levels and
// not table indexes.
QList<int> greyRow(const QImage &image, int row)
{
    QList<int> values;
    for (int x = 0; x < image.width(); ++x)
        values << qGray(image.pixel(x, row));
    return values;
}

// A file that can't be opened reads as an empty string.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A potrace that fails after writing half a file, found first on the PATH.
class FailingPotrace
{
public:
    FailingPotrace()
        : m_path(qgetenv("PATH"))
    {
        QFile script(m_dir.filePath(QStringLiteral("potrace")));
        script.open(QIODevice::WriteOnly);
        // The script writes to its fourth argument, so it relies on the caller passing the output
        // file in that place. Exit code 3 then reports the failure with the broken file already on
        // disk.
        script.write("#!/bin/sh\necho '<svg' > \"$4\"\nexit 3\n");
        // Closed before it is run, since Linux refuses to execute a file that is still open for
        // writing.
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // The old PATH stays behind the new folder, so the shell and other programs are still
        // found.
        qputenv("PATH", m_dir.path().toLocal8Bit() + ':' + m_path);
    }
    // The destructor body runs before the members are destroyed, so PATH no longer names the
    // folder when QTemporaryDir removes it.
    ~FailingPotrace() { qputenv("PATH", m_path); }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

} // namespace

void tst_ImageUtils::instanceIsOneWhenThreadsAskTogether()
{
    Utils *seen[2] = {};
    QThread *first = QThread::create([&seen] { seen[0] = Utils::getInstance(); });
    QThread *second = QThread::create([&seen] { seen[1] = Utils::getInstance(); });
    first->start();
    second->start();
    // Both threads must have ended before seen is read and before they are deleted, as destroying
    // a running QThread aborts the program.
    QVERIFY(first->wait(5000) && second->wait(5000));
    delete first;
    delete second;
    QCOMPARE(seen[0], Utils::getInstance());
    QCOMPARE(seen[1], Utils::getInstance());
}

void tst_ImageUtils::blackWhiteThreshold_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("black");
    // Blue weighs 77 and red 28: pure blue is darker than pure red here.
    QTest::newRow("red, grey 27") << QColor(255, 0, 0) << true;
    QTest::newRow("blue, grey 76") << QColor(0, 0, 255) << true;
    QTest::newRow("green, grey 150") << QColor(0, 255, 0) << true;
    // The rows fit weights of 28, 151 and 77 out of 256 for red, green and blue, with the fraction
    // dropped. This colour gives (28 + 38505 + 1155) / 256 = 155, and the next row (38505 + 1463)
    // / 256 = 156, so the pair pins the cut from both sides.
    QTest::newRow("grey 155 is the last black") << QColor(1, 255, 15) << true;
    QTest::newRow("grey 156") << QColor(0, 255, 19) << false;
    QTest::newRow("light grey, grey 160") << QColor(160, 160, 160) << false;
    QTest::newRow("white") << QColor(Qt::white) << false;
}

void tst_ImageUtils::blackWhiteThreshold()
{
    QFETCH(QColor, colour);
    QFETCH(bool, black);
    const QColor expected = black ? QColor(Qt::black) : QColor(Qt::white);
    // The result must keep the format of the input, whatever its bytes per pixel.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        const QImage result = utils().toBlackWhite(filled(2, 2, colour, format));
        QCOMPARE(result.format(), format);
        QCOMPARE(result.pixelColor(1, 1), expected);
    }
}

void tst_ImageUtils::brightnessContrast_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<QColor>("expected");
    const QImage::Format rgb = QImage::Format_RGB888;
    const QImage::Format argb = QImage::Format_ARGB32;
    // Each channel becomes value * contrast / 10 + brightness, so a contrast of 10 is neutral.
    // With 15, the source (100, 50, 200) gives 150, 75 and 300, and the last is clamped to 255.
    QTest::newRow("unchanged") << rgb << 0 << 10 << QColor(100, 50, 200);
    QTest::newRow("contrast 1.5, clamped") << rgb << 0 << 15 << QColor(150, 75, 255);
    QTest::newRow("brightness 255") << rgb << 255 << 10 << QColor(255, 255, 255);
    QTest::newRow("negative contrast") << rgb << 0 << -10 << QColor(0, 0, 0);
    // Shows that clamping comes after the sum: -100 + 255 = 155. Clamping the product to 0 first
    // would give 255 in every channel.
    QTest::newRow("negative contrast lifted") << rgb << 255 << -10 << QColor(155, 205, 55);
    QTest::newRow("alpha kept") << argb << 20 << 15 << QColor(170, 95, 255, 77);
}

void tst_ImageUtils::brightnessContrast()
{
    QFETCH(QImage::Format, format);
    QFETCH(int, brightness);
    QFETCH(int, contrast);
    QFETCH(QColor, expected);
    // Only the format with an alpha channel gets a partly transparent source; RGB888 can't store
    // alpha and reads back as 255.
    const QColor source(100, 50, 200, format == QImage::Format_ARGB32 ? 77 : 255);
    const QImage result = utils().adjustBrightnessContrast(filled(3, 2, source, format), brightness, contrast);
    QCOMPARE(result.format(), format);
    QCOMPARE(result.pixelColor(2, 1), expected);
}

void tst_ImageUtils::ditherSpreadsErrorButNotFromEdges()
{
    // The result fits Floyd-Steinberg weights with the outer columns passing nothing on. The first
    // 128 turns white and keeps its error; the second also turns white and sends 7/16 of its error
    // of -127 to the right, which leaves about 72 there, so the third is black.
    const QImage square = utils().ditherImage(filled(3, 3, QColor(128, 128, 128)));
    QCOMPARE(square.format(), QImage::Format_Indexed8);
    QCOMPARE(greyRow(square, 0), (QList<int>{255, 255, 0}));
    QCOMPARE(greyRow(square, 1), (QList<int>{0, 0, 255}));
    QCOMPARE(greyRow(square, 2), (QList<int>{255, 255, 255}));

    // The last row passes nothing on: every 128 becomes white.
    const QImage row = utils().ditherImage(filled(6, 1, QColor(128, 128, 128)));
    QCOMPARE(greyRow(row, 0), (QList<int>{255, 255, 255, 255, 255, 255}));

    // Dithering keeps the average brightness: grey 90 should leave about 1 - 90 / 255, or 65
    // percent, of the 1600 pixels black, some 1035. The bounds are wide because error is dropped
    // at the edges.
    const QImage large = utils().ditherImage(filled(40, 40, QColor(90, 90, 90), QImage::Format_RGB888));
    int black = 0;
    for (int y = 0; y < large.height(); ++y) {
        for (int value : greyRow(large, y)) {
            QVERIFY(value == 0 || value == 255);
            black += value == 0;
        }
    }
    QVERIFY(black > 800 && black < 1400);
}

void tst_ImageUtils::extentsRecord()
{
    VERTEX extents;
    bool first = true;
    // The x-only call already clears the flag, so the y of 7 that follows is not taken as a first
    // value: maxY rises to 7 while minY is 0.
    utils().updateExtentsX(extents, first, 3);
    QVERIFY(!first);
    utils().updateExtents(extents, first, 5, 7);
    QCOMPARE(extents.maxX, 5.0);
    QCOMPARE(extents.minX, 3.0);
    QCOMPARE(extents.maxY, 7.0);
    QCOMPARE(extents.minY, 0.0);
    QCOMPARE(utils().distance(QPointF(1, 1), QPointF(4, 5)), 5.0);
}

void tst_ImageUtils::cropToContent()
{
    // With nothing but white there is no content to crop to, so the size stays and every pixel
    // turns transparent.
    const QImage white = utils().cropToContent(filled(30, 20, Qt::white, QImage::Format_RGB32));
    QCOMPARE(white.size(), QSize(30, 20));
    QCOMPARE(white.format(), QImage::Format_ARGB32);
    QCOMPARE(white.pixel(29, 19), qRgba(255, 255, 255, 0));

    QImage picture = filled(30, 20, Qt::white, QImage::Format_RGB32);
    picture.setPixelColor(4, 3, Qt::red);
    picture.setPixelColor(9, 15, Qt::black);
    const QImage cropped = utils().cropToContent(picture);
    // The coloured pixels span x 4 to 9 and y 3 to 15, both ends included, which gives 6 by 13.
    // The red one moves to (0, 0) and the black one to (9 - 4, 15 - 3) = (5, 12).
    QCOMPARE(cropped.size(), QSize(6, 13));
    QCOMPARE(cropped.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(cropped.pixelColor(5, 12), QColor(Qt::black));
    QCOMPARE(qAlpha(cropped.pixel(5, 0)), 0);
}

void tst_ImageUtils::transparency()
{
    QImage picture = filled(2, 1, Qt::transparent);
    // Only fully transparent pixels become white; a half transparent one keeps both its colour and
    // its alpha.
    picture.setPixelColor(1, 0, QColor(10, 20, 30, 128));
    const QImage whitened = utils().transparentToWhite(picture);
    QCOMPARE(whitened.format(), QImage::Format_ARGB32);
    QCOMPARE(whitened.pixel(0, 0), qRgba(255, 255, 255, 255));
    QCOMPARE(whitened.pixelColor(1, 0), QColor(10, 20, 30, 128));
    QCOMPARE(utils().transparentToWhite(filled(1, 1, Qt::red, QImage::Format_RGB888)).format(),
             QImage::Format_RGB32);

    QImage mixed = filled(2, 1, Qt::white, QImage::Format_RGB888);
    // One step away from white in a single channel is enough to stay opaque: the match is exact,
    // with no tolerance.
    mixed.setPixelColor(1, 0, QColor(255, 255, 254));
    const QImage cleared = utils().whiteToTransparent(mixed);
    QCOMPARE(cleared.format(), QImage::Format_ARGB32);
    QCOMPARE(cleared.pixel(0, 0), qRgba(255, 255, 255, 0));
    QCOMPARE(cleared.pixel(1, 0), qRgba(255, 255, 254, 255));
}

void tst_ImageUtils::matrixRoundTrip_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("matType");
    QTest::addColumn<QImage::Format>("backFormat");
    QTest::newRow("24-bit") << QImage::Format_RGB888 << CV_8UC3 << QImage::Format_RGB888;
    QTest::newRow("32-bit") << QImage::Format_ARGB32 << CV_8UC4 << QImage::Format_ARGB32;
    QTest::newRow("grey") << QImage::Format_Indexed8 << CV_8UC1 << QImage::Format_Indexed8;
}

void tst_ImageUtils::matrixRoundTrip()
{
    QFETCH(QImage::Format, format);
    QFETCH(int, matType);
    QFETCH(QImage::Format, backFormat);
    // An odd width gives 24-bit rows padding, which the matrix must respect.
    QImage picture = filled(5, 3, Qt::white).convertToFormat(QImage::Format_RGB888);
    // The marks sit in opposite corners. A row takes 5 * 3 = 15 bytes padded to 16, so a copy that
    // ignored the padding would misplace the one in the last row.
    picture.setPixelColor(0, 0, QColor(200, 100, 50));
    picture.setPixelColor(4, 2, QColor(7, 8, 9));
    picture = format == QImage::Format_Indexed8 ? utils().toGrayImage(picture) : picture.convertToFormat(format);
    // A deep copy, so it can't change along with the picture if the matrix turned out to share its
    // pixels.
    const QImage original = picture.copy();

    cv::Mat mat = utils().ChangeToMat(picture);
    QCOMPARE(mat.type(), matType);
    QCOMPARE(mat.rows, 3);
    QCOMPARE(mat.cols, 5);
    if (matType == CV_8UC3) {
        const cv::Vec3b first = mat.at<cv::Vec3b>(0, 0);
        // OpenCV keeps colours as blue, green, red, so (200, 100, 50) is stored in reverse.
        QCOMPARE((QList<int>{first[0], first[1], first[2]}), (QList<int>{50, 100, 200}));
    }
    const QImage back = utils().ChangeToQIamge(mat);
    QCOMPARE(back.format(), backFormat);
    QCOMPARE(back, original);

    // Clearing the matrix must leave the picture alone, which shows that the matrix has its own
    // pixels and may outlive the image.
    mat.setTo(cv::Scalar::all(0));
    QCOMPARE(picture, original);
}

// Unsupported pixel types give an empty result in both directions, so callers have to test for it.
void tst_ImageUtils::matrixOfOtherTypesIsNull()
{
    QVERIFY(utils().ChangeToQIamge(cv::Mat(2, 2, CV_16UC1, cv::Scalar(3))).isNull());
    QVERIFY(utils().ChangeToMat(filled(2, 2, Qt::red, QImage::Format_RGB16)).empty());
}

// These formats are not plain 24 or 32-bit colour: a filter that read their bytes as such would
// pick up wrong colours or run past the end of a row.
void tst_ImageUtils::filtersTakeAnyFormat_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::newRow("one-bit") << filled(4, 4, Qt::black).convertToFormat(QImage::Format_Mono);
    QTest::newRow("16-bit") << filled(4, 4, Qt::black, QImage::Format_RGB16);
    QTest::newRow("grey") << utils().toGrayImage(filled(4, 4, Qt::black));
    QTest::newRow("premultiplied") << filled(4, 4, Qt::black, QImage::Format_ARGB32_Premultiplied);
}

void tst_ImageUtils::filtersTakeAnyFormat()
{
    // Pixel (3, 3) is the last one of each 4 by 4 picture, so a filter that stops early shows up.
    QFETCH(QImage, picture);
    QCOMPARE(utils().invertImage(picture).pixelColor(3, 3), QColor(Qt::white));
    QCOMPARE(qGray(utils().toGrayImage(picture).pixel(3, 3)), 0);
    QCOMPARE(qGray(utils().ditherImage(picture).pixel(3, 3)), 0);
    QCOMPARE(utils().toBlackWhite(picture).pixelColor(3, 3), QColor(Qt::black));
    // Contrast 10 leaves the black as it is, and brightness 255 then lifts it to white.
    QCOMPARE(utils().adjustBrightnessContrast(picture, 255, 10).pixelColor(3, 3), QColor(Qt::white));
    QCOMPARE(utils().contourImage(picture).size(), QSize(4, 4));
}

void tst_ImageUtils::contourDrawsBlackLinesOnWhite()
{
    const QImage lines = utils().contourImage(squareOnWhite());
    QCOMPARE(lines.format(), QImage::Format_RGB888);
    // The corner and the top edge of the square are drawn, while its middle stays white: the
    // outline is not filled.
    QCOMPARE(lines.pixelColor(25, 25), QColor(Qt::black));
    QCOMPARE(lines.pixelColor(50, 25), QColor(Qt::black));
    QCOMPARE(lines.pixelColor(50, 50), QColor(Qt::white));
    QCOMPARE(lines.pixelColor(5, 5), QColor(Qt::white));
}

// A null image has no pixels to read, so each of these filters must hand back a null image without
// touching any.
void tst_ImageUtils::nullPicturesGiveNullPictures()
{
    const QImage none;
    QVERIFY(utils().invertImage(none).isNull());
    QVERIFY(utils().toGrayImage(none).isNull());
    QVERIFY(utils().ditherImage(none).isNull());
    QVERIFY(utils().adjustBrightnessContrast(none, 1, 1).isNull());
    QVERIFY(utils().contourImage(none).isNull());
    QVERIFY(utils().toBlackWhite(none).isNull());
    QVERIFY(utils().cropToContent(none).isNull());
}

void tst_ImageUtils::potraceTracesIntoWorkingFolder()
{
    TestDataDir data;
    const QImage picture = squareOnWhite();
    const QImage traced = utils().potraceHandle(picture);
    QVERIFY(QFile::exists(data.path() + "/svgDir/potrace.bmp"));
    QCOMPARE(utils().potraceSvgPath(), data.path() + "/svgDir/potrace.svg");
    const QString svg = readAll(utils().potraceSvgPath());
    // potrace's own form, which the SVG converters read back.
    QVERIFY2(svg.contains("width=\"100.000000pt\" height=\"100.000000pt\""), qPrintable(svg));
    // The path is in tenths of a pixel with y pointing up. The negative scale and the shift by the
    // height turn it over: the path point (250, 750) lands at x = 25 and y = 100 - 75 = 25.
    QVERIFY(svg.contains("translate(0.000000,100.000000) scale(0.100000,-0.100000)"));
    QCOMPARE(traced.size(), picture.size());
    QCOMPARE(traced.pixelColor(50, 50), QColor(Qt::black));
    QCOMPARE(traced.pixelColor(10, 10), QColor(Qt::white));
    // Rendering the SVG separately shows that the file itself holds the trace, and not only the
    // returned picture.
    QImage drawing = filled(100, 100, Qt::white, QImage::Format_RGB32);
    QPainter painter(&drawing);
    QSvgRenderer(utils().potraceSvgPath()).render(&painter, QRectF(drawing.rect()));
    // The painter has to finish before the pixels are read back.
    painter.end();
    QCOMPARE(drawing.pixelColor(30, 30), QColor(Qt::black));
    QCOMPARE(drawing.pixelColor(70, 70), QColor(Qt::black));
    QCOMPARE(drawing.pixelColor(20, 50), QColor(Qt::white));

    // A second, empty picture must not show the first trace.
    const QImage blank = filled(20, 10, Qt::white, QImage::Format_RGB32);
    QCOMPARE(utils().potraceHandle(blank).pixelColor(10, 5), QColor(Qt::white));
    QVERIFY(!readAll(utils().potraceSvgPath()).contains("<path"));
}

void tst_ImageUtils::potraceUnwritableBmpLeavesNoTrace()
{
    TestDataDir data;
    // A folder in the place of the BMP makes it impossible to write. mkpath also creates the
    // parent folder, which the old SVG needs.
    QVERIFY(QDir().mkpath(data.path() + "/svgDir/potrace.bmp"));
    QFile old(utils().potraceSvgPath());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("<svg/>");
    old.close();
    const QImage picture = squareOnWhite();
    // On failure the caller gets its own picture back, and the SVG of an earlier run must go, or
    // it would pass for the trace of this picture.
    QCOMPARE(utils().potraceHandle(picture), picture);
    QVERIFY(!QFile::exists(utils().potraceSvgPath()));
}

void tst_ImageUtils::potraceFailureLeavesNoTrace()
{
    TestDataDir data;
    // Has to stay in scope during the call, because its destructor restores the PATH.
    FailingPotrace failing;
    const QImage picture = squareOnWhite();
    QCOMPARE(utils().potraceHandle(picture), picture);
    // The BMP shows that the run got past writing its input, so the missing SVG is the
    // half-written one being removed.
    QVERIFY(QFile::exists(utils().potraceBmpPath()));
    QVERIFY(!QFile::exists(utils().potraceSvgPath()));
}

int runImageUtilsTests(int argc, char **argv)
{
    tst_ImageUtils test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_imageutils.moc"
