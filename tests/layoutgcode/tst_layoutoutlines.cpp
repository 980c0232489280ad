/*
 * Checks how Outline entries, traced pictures and SVG files, pass through LayoutGcodeGenerator to
 * a LayoutConverters object and back into the job. Most tests use FakeConverters, which records
 * each request, adds marker lines and widens the extents, so the order of lines, the job frame and
 * the refusals can be checked without a real conversion. An entry with an svgPath goes to
 * convertSvgFile; one with only an image is first traced to a file that convertTraced reads. The
 * later tests run the real SvgLayoutConverters, alone or through the editor window, including its
 * warning box and its refusals.
 */
#include "appdirs.h"
#include "grblreplies.h"
#include "grblsettingsmirror.h"
#include "jobfixture.h"
#include "layergraphicsitempic.h"
#include "layergraphicsscene.h"
#include "layergraphicssvgitem.h"
#include "layermainwindow.h"
#include "layoutconverters.h"
#include "layoutentries.h"
#include "modalanswer.h"
#include "svglayoutconverters.h"
#include "testenv.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

class tst_LayoutOutlines : public QObject
{
    Q_OBJECT

private slots:
    void svgFileItemIsConvertedFromItsCorner_data();
    void svgFileItemIsConvertedFromItsCorner();
    void tracedPictureKeepsWholeMillimetres();
    void converterLinesStandBetweenTheFeedAndTheNextEntry();
    void twoTracedPicturesAreBothWritten();
    void jobFrameCoversConvertedDrawings_data();
    void jobFrameCoversConvertedDrawings();
    void drawingBeyondTheCanvasIsReported_data();
    void drawingBeyondTheCanvasIsReported();
    void failedTraceWritesNothing_data();
    void failedTraceWritesNothing();
    void outlinePictureThroughTheRealConverter();
    void unreadableTraceWarnsOverTheEditor();
    void svgFileThroughTheConversionWindow();
    void tracedDrawingOutOfRangeIsRefused_data();
    void tracedDrawingOutOfRangeIsRefused();
};

namespace {

// Stands for the converters: records what it was asked, writes one known
// line per call and widens the extents by the drawing's box as the real
// ones do, starting the record through its own copy of the flag.
class FakeConverters : public LayoutConverters
{
public:
    // One record per call, in call order; the sizes of these lists also number the marker lines.
    QList<TracedConversion> traced;
    QList<SvgFileConversion> svgFiles;
    // The text has to be read during the call, because the next trace overwrites the same file.
    QStringList tracedFiles;   // the traced SVG as it was at each call

    // Empty means that conversions succeed.
    QString refusal;   // what every conversion answers when set

    QString convertTraced(const TracedConversion &conversion, QList<QString> &lines, VERTEX &extents,
                          bool first) override
    {
        traced << conversion;
        QFile file(conversion.svgPath);
        tracedFiles << (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
        // A refusal leaves lines and extents untouched, as the real converter does in
        // tracedDrawingOutOfRangeIsRefused. An empty return value means success.
        if (!refusal.isEmpty())
            return refusal;
        lines << QStringLiteral("; traced %1").arg(traced.size());
        // The offset is the centre of a traced drawing, whereas the origin of an SVG file below is
        // its corner.
        QRectF box(QPointF(), conversion.sizeMM);
        box.moveCenter(conversion.offset);
        widen(box, extents, first);
        return QString();
    }

    QList<QString> convertSvgFile(const SvgFileConversion &conversion, VERTEX &extents, bool first,
                                  QString &refused) override
    {
        svgFiles << conversion;
        // Set on every call, so a success also clears what an earlier refusal left in the caller's
        // string.
        refused = refusal;
        if (!refusal.isEmpty())
            return {};
        // Pixels to millimetres: 400 x 200 at 10 pixels per mm gives 40 x 20.
        const QSizeF mm = conversion.sizePixels / conversion.pixelsPerMM;
        widen(QRectF(conversion.origin, mm), extents, first);
        return {QStringLiteral("; svg %1").arg(svgFiles.size()), QStringLiteral("; svg end")};
    }

private:
    // Two opposite corners are enough for an upright box. Both calls share this one copy of the
    // flag: the first corner starts the record and the second must widen it.
    static void widen(const QRectF &box, VERTEX &extents, bool first)
    {
        Utils::getInstance()->updateExtents(extents, first, box.left(), box.top());
        Utils::getInstance()->updateExtents(extents, first, box.right(), box.bottom());
    }
};

// A black square or rectangle of half the width and height, centred on white, gives the tracer one
// closed outline and leaves a margin on every side.
QImage squarePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(width / 4, height / 4, width / 2, height / 2), Qt::black);
    return image;
}

ToGcodeImage tracedEntry(const QImage &image, QPointF pos)
{
    ToGcodeImage entry;
    entry.image = image;
    entry.mode = Outline;
    entry.pos = pos;
    entry.speed = 2500;
    entry.power = 700;
    return entry;
}

// A set svgPath is what makes this an SVG file entry; the image stays null. The file need not
// exist, since the fake never opens it.
ToGcodeImage svgFileEntry(QPointF pos, QSizeF size)
{
    ToGcodeImage entry = tracedEntry(QImage(), pos);
    entry.svgPath = QStringLiteral("drawing.svg");
    entry.size = size;
    return entry;
}

// The wide default canvas keeps the travel check out of tests that place drawings below Y 0. A
// test of that check passes the canvas of canvasInput instead.
QList<QString> jobWith(const QVector<ToGcodeImage> &entries, LayoutConverters &converters,
                       const LayoutJobCallbacks &callbacks = {}, const QRectF &canvas = wideCanvas())
{
    LayoutJobInput input = canvasInput();
    input.sceneRect = canvas;
    input.entries = entries;
    input.sceneItemCount += entries.size();
    return LayoutGcodeGenerator(input, callbacks, &converters).generate();
}

// The job frame: the corners of its first commented line and its third.
QRectF jobFrame(const QList<QString> &job)
{
    // A line without a match would give (0, 0), because an empty capture converts to 0.
    const QRegularExpression corner(QStringLiteral("X(-?[0-9.]+) Y(-?[0-9.]+)"));
    const auto cornerOf = [&](int line) {
        const QRegularExpressionMatch m = corner.match(job.at(line));
        return QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
    };
    // The two lines hold opposite corners. The smaller machine Y comes first, so top() of this
    // rectangle is the lowest Y of the job.
    return QRectF(cornerOf(5), cornerOf(7));
}

// Overwrites an existing file and closes it on return, so the path can go straight into the call
// that reads it.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

void tst_LayoutOutlines::svgFileItemIsConvertedFromItsCorner_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("degrees");
    // Rounding to the nearest degree would give 13, and rounding down would turn the next row into
    // -13.
    QTest::newRow("12.7 degrees") << 12.7 << 12;
    QTest::newRow("-12.7 degrees, cut toward zero") << -12.7 << -12;
}

void tst_LayoutOutlines::svgFileItemIsConvertedFromItsCorner()
{
    QFETCH(double, angle);
    QFETCH(int, degrees);
    QTemporaryDir files;
    const QString path = writeFile(files.filePath(QStringLiteral("drawing.svg")),
                                   "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                                   "<rect width='40' height='20'/></svg>");
    layerGraphicsScene scene;
    ItemCreateInfo info;
    info.size = QSizeF(40, 20);
    // The scene takes ownership at addItem, so the item is not deleted here.
    auto *item = new layerGraphicsSVGItem(info, path, TextItemInfo(), KindSvgFile);
    item->setPos(100, 50);
    item->setRotateAngle(angle);
    // Only one of the two flips is set, so swapped flags would show.
    item->setUpDownFlip(true);
    item->setPictureMode(Outline);
    item->setRunSpeed(2500);
    item->setLaserPowerPercent(70);
    scene.addItem(item);

    FakeConverters converters;
    jobWith(LayoutEntries::entriesOf(scene), converters);
    // An Outline item of kind KindSvgFile must go to the SVG file converter and not be traced as a
    // picture.
    QCOMPARE(converters.traced.size(), 0);
    QCOMPARE(converters.svgFiles.size(), 1);
    const SvgFileConversion &asked = converters.svgFiles.first();
    QCOMPARE(asked.svgPath, path);
    // The item's centre (100, 50) is machine (100, -50). Half of 40 x 20 to the left and down
    // gives (80, -60), the lower left corner before any turning; the angle is passed on
    // separately.
    QCOMPARE(asked.origin, QPointF(80, -60));
    QCOMPARE(asked.sizePixels, QSizeF(400, 200));
    QVERIFY(!asked.leftRightFlip);
    QVERIFY(asked.upDownFlip);
    QCOMPARE(asked.degrees, degrees);
    QCOMPARE(asked.pixelsPerMM, 10);
    // Compared with the item's own value, because the item does the conversion from percent.
    QCOMPARE(asked.power, item->getLaserPower());
    QCOMPARE(asked.speed, 2500);
}

void tst_LayoutOutlines::tracedPictureKeepsWholeMillimetres()
{
    TestDataDir data;
    FakeConverters converters;
    // At 10 pixels per mm the picture measures 15.5 x 9.8 mm, which is cut to 15 x 9.
    jobWith({tracedEntry(squarePicture(155, 98), {30, -40})}, converters);
    QCOMPARE(converters.svgFiles.size(), 0);
    QCOMPARE(converters.traced.size(), 1);
    const TracedConversion &asked = converters.traced.first();
    QCOMPARE(asked.svgPath, Utils::getInstance()->potraceSvgPath());
    QCOMPARE(asked.sizeMM, QSizeF(15, 9));
    // The offset is the entry's centre with y negated, not a corner.
    QCOMPARE(asked.offset, QPointF(30, 40));
    QCOMPARE(asked.speed, 2500);
    QCOMPARE(asked.power, 700);
    // The converter got this picture's trace.
    QVERIFY2(converters.tracedFiles.first().contains(QLatin1String("<path")), qPrintable(converters.tracedFiles.first()));
}

void tst_LayoutOutlines::converterLinesStandBetweenTheFeedAndTheNextEntry()
{
    TestDataDir data;
    FakeConverters converters;
    ToGcodeImage raster = tinyEntry(blackWhitePicture({QStringLiteral("B")}), BlackWhite, EngravingRows);
    raster.overscan = false;
    ToGcodeImage spiralOutline = tracedEntry(squarePicture(40, 40), {50, -50});
    // The engraving method must not matter for an outline: the entry still goes to the tracing
    // converter.
    spiralOutline.method = EngravingInsideOut;
    const QList<QString> job = jobWith({svgFileEntry({100, -50}, {40, 20}), spiralOutline, raster}, converters);
    // Index 11 is the M4S0 after the head. Each entry opens with its own F6000, the converter's
    // lines follow directly, and the entries keep the order in which they were given.
    QCOMPARE(QStringList(job.mid(11, 7)),
             slashed(QStringLiteral("M4S0 / F6000 / ; svg 1 / ; svg end / F6000 / ; traced 1 / F6000")));
    // The picture's first move follows its feed as it would alone.
    QVERIFY2(job.at(18).startsWith(QLatin1String("G1X")), qPrintable(job.at(18)));
    QCOMPARE(QStringList(job.mid(19, 4)), slashed(QStringLiteral("F1000 / M4S0 / ; / ;")));
}

void tst_LayoutOutlines::twoTracedPicturesAreBothWritten()
{
    TestDataDir data;
    FakeConverters converters;
    const QList<QString> job =
        jobWith({tracedEntry(squarePicture(40, 40), {30, -30}), tracedEntry(squarePicture(80, 20), {90, -30})},
                converters);
    QCOMPARE(converters.traced.size(), 2);
    QVERIFY(job.contains(QStringLiteral("; traced 1")));
    QVERIFY(job.contains(QStringLiteral("; traced 2")));
    // Each conversion read its own trace, though both use the one file.
    QVERIFY(converters.tracedFiles.at(0) != converters.tracedFiles.at(1));
    // 80 x 20 pixels at 10 pixels per mm.
    QCOMPARE(converters.traced.at(1).sizeMM, QSizeF(8, 2));
}

void tst_LayoutOutlines::jobFrameCoversConvertedDrawings_data()
{
    QTest::addColumn<bool>("svgFirst");
    QTest::addColumn<bool>("raster");
    QTest::addColumn<QRectF>("frame");
    // The SVG drawing spans (80, -60) to (120, -40); the picture's one
    // pixel is burnt from x 9.5 along y 5.
    QTest::newRow("SVG file alone") << true << false << QRectF(QPointF(80, -60), QPointF(120, -40));
    // The union of both: x from the pixel's 9.5 to the drawing's 120, y from the drawing's -60 to
    // the pixel's 5. It is the same in either order, so no entry may start the record again after
    // the first.
    QTest::newRow("SVG file, then a picture") << true << true << QRectF(QPointF(9.5, -60), QPointF(120, 5));
    QTest::newRow("a picture, then the SVG file") << false << true << QRectF(QPointF(9.5, -60), QPointF(120, 5));
}

void tst_LayoutOutlines::jobFrameCoversConvertedDrawings()
{
    QFETCH(bool, svgFirst);
    QFETCH(bool, raster);
    QFETCH(QRectF, frame);
    // A centre at canvas y 50 lies at machine Y -50, so the drawing covers Y -60 to -40. The frame
    // must start from its first corner and not from zero, or the row without a picture would reach
    // up to the origin.
    QVector<ToGcodeImage> entries{svgFileEntry({100, 50}, {40, 20})};
    if (raster) {
        ToGcodeImage picture = tinyEntry(blackWhitePicture({QStringLiteral("B")}), BlackWhite, EngravingRows);
        picture.overscan = false;
        if (svgFirst)
            entries.append(picture);
        else
            entries.prepend(picture);
    }
    FakeConverters converters;
    QCOMPARE(jobFrame(jobWith(entries, converters)), frame);
}

void tst_LayoutOutlines::drawingBeyondTheCanvasIsReported_data()
{
    QTest::addColumn<QString>("converterRefusal");
    QTest::addColumn<QString>("said");
    // The canvas ends at x 200: the SVG drawing reaches 230.
    QTest::newRow("beyond the canvas") << QString() << "The layout item SVG file a.svg (X 190.00, Y 110.00) reaches "
                                                       "beyond the machine's travel: it moves over X 190.00 … "
                                                       "230.00, Y 90.00 … 110.00 mm; the travel spans X 0.00 … "
                                                       "200.00, Y 0.00 … 200.00 mm.";
    QTest::newRow("refused by its converter") << "beyond its drawing"
                                              << "The layout item SVG file a.svg (X 190.00, Y 110.00) cannot be "
                                                 "engraved: beyond its drawing";
}

// The item is named; the picture after it is never written.
void tst_LayoutOutlines::drawingBeyondTheCanvasIsReported()
{
    QFETCH(QString, converterRefusal);
    QFETCH(QString, said);
    ToGcodeImage picture = tinyEntry(blackWhitePicture({QStringLiteral("B")}), BlackWhite, EngravingRows);
    ToGcodeImage drawing = svgFileEntry({210, -100}, {40, 20});
    drawing.label = QStringLiteral("SVG file a.svg (X 190.00, Y 110.00)");
    FakeConverters converters;
    // With a refusal set, the fake leaves the extents alone, so the message can only be the
    // converter's reason with the item's name put before it.
    converters.refusal = converterRefusal;
    QStringList refusals;
    LayoutJobCallbacks callbacks;
    callbacks.refused = [&refusals](const QString &reason) { refusals << reason; };
    QVERIFY(jobWith({drawing, picture}, converters, callbacks, canvasInput().sceneRect).isEmpty());
    // Exactly one message, though another entry follows: generation ends at the first refused
    // item.
    QCOMPARE(refusals, QStringList{said});
    // The drawing is converted in both rows. Its reach is known only afterwards, from the extents
    // that the converter widened.
    QCOMPARE(converters.svgFiles.size(), 1);
}

void tst_LayoutOutlines::failedTraceWritesNothing_data()
{
    QTest::addColumn<bool>("unwritableTrace");
    QTest::newRow("a picture of no size after a traced one") << false;
    QTest::newRow("the trace cannot be written, an old trace lies there") << true;
}

void tst_LayoutOutlines::failedTraceWritesNothing()
{
    QFETCH(bool, unwritableTrace);
    TestDataDir data;
    QVector<ToGcodeImage> entries;
    if (unwritableTrace) {
        // A trace of an earlier generation, and a picture file that cannot
        // be written because a folder took its name.
        QVERIFY(QDir().mkpath(Utils::getInstance()->potraceBmpPath()));
        // If the old trace were still converted, a drawing from another job would be engraved. The
        // count of 0 conversions below rules that out.
        writeFile(Utils::getInstance()->potraceSvgPath(), "<svg><path d='M0 0 L10 10'/></svg>");
        entries << tracedEntry(squarePicture(40, 40), {30, -30});
    } else {
        // The first picture leaves a good trace behind, which the second, having nothing to trace,
        // must not pick up.
        entries << tracedEntry(squarePicture(40, 40), {30, -30}) << tracedEntry(QImage(), {90, -30});
    }
    QStringList toasts;
    LayoutJobCallbacks callbacks;
    callbacks.toast = [&toasts](const QString &text) { toasts << text; };
    FakeConverters converters;
    const QList<QString> job = jobWith(entries, converters, callbacks);
    QCOMPARE(converters.traced.size(), unwritableTrace ? 0 : 1);
    // A failed trace is told by one toast and not as a refusal, so the rest of the job is still
    // made.
    QCOMPARE(toasts, QStringList{QStringLiteral("轮廓描摹失败,该图层未生成")});
    // The failed entry has already written its feed, so each entry counts, whether it was
    // converted or not.
    QCOMPARE(job.count(QStringLiteral("F6000")), entries.size());
    // Nothing stands between the last entry's feed and the M5 that closes the entries.
    QCOMPARE(job.at(job.indexOf(QStringLiteral("M5")) - 1), QStringLiteral("F6000"));
}

void tst_LayoutOutlines::outlinePictureThroughTheRealConverter()
{
    TestDataDir data;
    layerMainWindow window;
    // 200 x 200 pixels shown at 20 x 20 mm: the black half measures 10 mm a side.
    auto *item = new layerGraphicsItemPic(ItemCreateInfo(), squarePicture(200, 200));
    item->setSize(QSizeF(20, 20));
    item->setPos(50, -60);
    item->setPictureMode(Outline);
    item->setRunSpeed(2500);
    window.getScene()->addItem(item);
    const QList<QString> job = window.savePicToGcode();
    const int feed = job.indexOf(QStringLiteral("F6000"));
    // indexOf gives -1 when there is no feed, and the slice below would then start at the wrong
    // line.
    QVERIFY(feed > 0);
    // The stand-alone converter's fragment follows the entry's feed.
    QCOMPARE(QStringList(job.mid(feed + 1, 5)), slashed(QStringLiteral("G1 F2500 / M5 / M3 S0 / ; / ;")));
    // The traced square, 10 mm a side around the item's centre, framed.
    const QRectF frame = jobFrame(job);
    // The centre is (50, 60) on the machine, so X runs from 45 to 55 and Y from 55 to 65. The
    // tolerance allows for a traced outline that is not exact to the pixel.
    QVERIFY2(qAbs(frame.left() - 45) < 0.3 && qAbs(frame.right() - 55) < 0.3, qPrintable(job.at(7)));
    QVERIFY2(qAbs(frame.top() - 55) < 0.3 && qAbs(frame.bottom() - 65) < 0.3, qPrintable(job.at(7)));
}

void tst_LayoutOutlines::unreadableTraceWarnsOverTheEditor()
{
    QTemporaryDir dir;
    QWidget editor;
    SvgLayoutConverters converters(&editor);
    QString shown;
    QWidget *over = nullptr;
    // Has to be set up before the conversion, because the message box blocks until it is answered.
    // Clicking Ok lets convertTraced return.
    answerNextModal<QMessageBox>([&](QMessageBox *box) {
        shown = box->windowTitle() + QLatin1Char('|') + box->text();
        over = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    TracedConversion conversion;
    // The folder is new and empty, so there is no such file to read.
    conversion.svgPath = dir.filePath(QStringLiteral("potrace.svg"));
    conversion.sizeMM = QSizeF(10, 10);
    QList<QString> lines;
    VERTEX extents;
    // An unreadable trace is not a refusal: the reason stays empty, and the user has been told by
    // the box instead.
    QVERIFY(converters.convertTraced(conversion, lines, extents, true).isEmpty());
    QVERIFY2(shown.startsWith(QLatin1String("Ruv2UZuru|Cannot read file ")), qPrintable(shown));
    // The box must belong to the editor, so that it opens over that window.
    QCOMPARE(over, &editor);
    QVERIFY(lines.isEmpty());
    QCOMPARE(extents.maxX, 0.0);
}

void tst_LayoutOutlines::svgFileThroughTheConversionWindow()
{
    TestDataDir data;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("square.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
               "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"none\" stroke=\"none\"/></svg>");
    // Closing flushes the bytes to disk; the converter opens the file by its path and could
    // otherwise find it empty.
    file.close();
    QWidget editor;
    SvgLayoutConverters converters(&editor);
    SvgFileConversion conversion;
    conversion.svgPath = path;
    // The window takes the corner in whole millimetres.
    conversion.origin = QPointF(5.6, 20.2);
    // 100 pixels at 10 pixels per mm make a square of 10 mm.
    conversion.sizePixels = QSizeF(100, 100);
    conversion.power = 1000;
    conversion.speed = 1000;
    VERTEX extents;
    QString refusal;
    const QList<QString> lines = converters.convertSvgFile(conversion, extents, true, refusal);
    QVERIFY(refusal.isEmpty());
    // From the corner cut to (5, 20), the square reaches (15, 30). The path goes round from (5,
    // 30) and closes there; speed and power appear as F1000 and S1000.
    QCOMPARE(QStringList(lines), slashed(QStringLiteral("M3S0 / M3S0 / G1X5.000Y30.000F1000 / S1000 / G1X5.000Y20.000 / "
                                                        "G1X15.000Y20.000 / G1X15.000Y30.000 / G1X5.000Y30.000 / M5")));
    QCOMPARE(extents.minX, 5.0);
    QCOMPARE(extents.maxY, 30.0);

    // Fitted to its size, the drawing may still be more than the machine travels.
    GrblSettingsMirror::instance().store(SettingReply::parse(QStringLiteral("$130=200")));
    GrblSettingsMirror::instance().store(SettingReply::parse(QStringLiteral("$131=200")));
    // 300 x 100 mm: the width alone exceeds the travel of 200.
    conversion.sizePixels = QSizeF(3000, 1000);
    QVERIFY(converters.convertSvgFile(conversion, extents, true, refusal).isEmpty());
    QVERIFY2(refusal.contains(QStringLiteral("机器的行程（200.0 × 200.0 mm）")), qPrintable(refusal));
}

void tst_LayoutOutlines::tracedDrawingOutOfRangeIsRefused_data()
{
    QTest::addColumn<QString>("path");
    // The line has no length, so a single point outside the drawing is enough.
    QTest::newRow("one far point") << "M5000 5000 L5000 5000";
    // The numbers run together: the second control point lies far out.
    QTest::newRow("a curve tens of metres long") << "M50 50 c 0 -0.550781 0+449219 1 0";
}

// The traced outline's converter keeps the drawing's own numbers: a job
// beyond its drawing gives no lines and the reason.
void tst_LayoutOutlines::tracedDrawingOutOfRangeIsRefused()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    QWidget editor;
    SvgLayoutConverters converters(&editor);
    TracedConversion traced;
    traced.svgPath = writeFile(dir.filePath(QStringLiteral("far.svg")),
                               QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
                                              "viewBox=\"0 0 100 100\"><path d=\"%1\" stroke=\"#000000\" "
                                              "fill=\"none\"/></svg>")
                                   .arg(path)
                                   .toUtf8());
    traced.speed = 1000;
    traced.power = 500;
    traced.sizeMM = QSizeF(10, 10);
    traced.offset = QPointF(50, 50);
    // Stands for the feed that the generator has already written. It must survive a refusal, with
    // nothing added.
    QList<QString> lines{QStringLiteral("F6000")};
    // Values that no conversion here would give. With the flag set to true, starting the record
    // would overwrite them, so the 1.0 found in maxX below shows that the extents were not
    // touched.
    VERTEX extents{1, 2, 3, 4};
    const QString refusal = converters.convertTraced(traced, lines, extents, true);
    QVERIFY2(refusal.contains(QStringLiteral("图形的范围")), qPrintable(refusal));
    QCOMPARE(lines, QList<QString>{QStringLiteral("F6000")});
    QCOMPARE(extents.maxX, 1.0);
}

// Several tests create widgets, so a QApplication has to exist before this is called. The result
// is 0 when all tests passed.
int runLayoutOutlinesTests(int argc, char **argv)
{
    tst_LayoutOutlines test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layoutoutlines.moc"
