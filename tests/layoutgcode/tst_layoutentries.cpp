/*
 * Checks how canvas items become the raster or outline entries that the job generator reads. Most
 * cases put items into a scene, call LayoutEntries::entriesOf() and compare the resulting picture,
 * resolution, placement and power settings; others call shapePicture(), addMask(), canvasPreview()
 * or layoutItemCount() directly. Sizes are in millimetres and pictures in pixels, so the expected
 * numbers come from whole millimetres times pixels per millimetre. Each case builds its own scene,
 * while the SVG file lies in a folder shared by the test object.
 */
#include "layergraphicsitemlinesegment.h"
#include "layergraphicsitempic.h"
#include "layergraphicsscene.h"
#include "layergraphicsshapes.h"
#include "layergraphicssvgitem.h"
#include "layoutentries.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_LayoutEntries : public QObject
{
    Q_OBJECT

private slots:
    void filledRectangleRaster_data();
    void filledRectangleRaster();
    void shapeOutlinesAndFills_data();
    void shapeOutlinesAndFills();
    void shapeOfNoSizeHasNoPicture();
    void pictureWidthFollowsAccuracy_data();
    void pictureWidthFollowsAccuracy();
    void pictureModesGivePictureKinds();
    void accuracyChangesResolutionNotGreys();
    void topmostItemComesFirst();
    void itemsWithoutEntry();
    void svgFileOutlineCarriesItsFile();
    void codeOutlineIsTraced();
    void canvasPreviewIsVeiledByAccuracy();
    void layoutItemsAreCounted();

private:
    QString writeSvg();

    // Lives as long as the test object, so the path from writeSvg() stays valid for the items made
    // from it. Both cases that use it write the same content to the same name.
    QTemporaryDir m_files;
};

namespace {

ItemCreateInfo shapeInfo(QSizeF size, bool fill = true, bool lineOnly = false)
{
    ItemCreateInfo info;
    info.size = size;
    info.fill = fill;
    info.lineOnly = lineOnly;
    // One millimetre, thus a band of 10 pixels in a picture of 10 pixels per millimetre.
    info.penWidthF = 1;
    return info;
}

QImage picture(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

layerGraphicsItemPic *pictureItem(QGraphicsScene &scene, QSizeF size, int mode, int accuracy = 10)
{
    ItemCreateInfo info;
    auto *item = new layerGraphicsItemPic(info, picture(200, 100, QColor(90, 90, 90)));
    // The size in millimetres is set apart from the 200 x 100 source pixels, so the entry's
    // resolution has to come from size and accuracy.
    item->setSize(size);
    item->setPictureMode(mode);
    item->setAccuracy(accuracy);
    // The scene takes ownership; the returned pointer is for changing settings while the scene
    // lives.
    scene.addItem(item);
    return item;
}

bool isWhite(const QImage &image, int x, int y)
{
    // Red alone is enough for the grey and black-and-white pictures used here. A false result
    // means darker than white, not necessarily black.
    return qRed(image.pixel(x, y)) == 255;
}

} // namespace

QString tst_LayoutEntries::writeSvg()
{
    const QString path = m_files.filePath(QStringLiteral("drawing.svg"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The left half is black and the right half is left empty.
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
               "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"black\"/></svg>");
    return path;
}

void tst_LayoutEntries::filledRectangleRaster_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("unturned") << 0.0 << QSize(200, 100);
    QTest::newRow("quarter turn") << 90.0 << QSize(100, 200);
    // The turned box: (200 + 100) / sqrt(2) px square.
    QTest::newRow("eighth turn") << 45.0 << QSize(213, 213);
}

void tst_LayoutEntries::filledRectangleRaster()
{
    QFETCH(double, angle);
    QFETCH(QSize, pixels);
    layerGraphicsScene scene;
    // The sides round to whole millimetres before they are scaled: 20.4 becomes 20 and 9.6 becomes
    // 10, hence 200 x 100 pixels and not 204 x 96.
    auto *rect = new layerGraphicsItemRect(shapeInfo({20.4, 9.6}));
    rect->setRotateAngle(angle);
    rect->setPos(30, -20);
    scene.addItem(rect);
    const QVector<ToGcodeImage> entries = LayoutEntries::entriesOf(scene);
    QCOMPARE(entries.size(), 1);
    const ToGcodeImage &entry = entries.first();
    // One pixel of tolerance, since the box of a turned shape seldom ends on a whole pixel: 300 /
    // sqrt(2) is about 212.1.
    QVERIFY(qAbs(entry.image.width() - pixels.width()) <= 1);
    QVERIFY(qAbs(entry.image.height() - pixels.height()) <= 1);
    // The turn is already drawn into the picture. An angle here as well would have it applied
    // twice.
    QCOMPARE(entry.rotateAngle, 0.0);
    QCOMPARE(entry.mode, 0);
    QCOMPARE(entry.accuracy, 10);
    QCOMPARE(entry.pos, QPointF(30, -20));
    QVERIFY(!entry.size.isValid());
    const QImage &image = entry.image;
    QVERIFY(!isWhite(image, image.width() / 2, image.height() / 2));
    // Turned by 45 degrees the rectangle leaves the corners of its box blank; unturned or at a
    // quarter turn it fills them.
    QCOMPARE(isWhite(image, 0, 0), angle == 45.0);
    QCOMPARE(isWhite(image, image.width() - 1, image.height() - 1), angle == 45.0);
}

void tst_LayoutEntries::shapeOutlinesAndFills_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");
    // 20 x 10 mm at 10 px per mm, pen 1 mm (10 px).
    QTest::newRow("custom fill burns the outline only") << int(KindRect) << false << QPoint(5, 50) << QPoint(100, 50);
    QTest::newRow("ellipse") << int(KindCircular) << true << QPoint(100, 50) << QPoint(2, 2);
    QTest::newRow("triangle") << int(KindTriangle) << true << QPoint(100, 80) << QPoint(20, 20);
}

void tst_LayoutEntries::shapeOutlinesAndFills()
{
    QFETCH(int, kind);
    QFETCH(bool, fill);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    const ItemCreateInfo info = shapeInfo({20, 10}, fill);
    // The item joins no scene here, so the pointer has to own it.
    std::unique_ptr<layerGraphicsShapeItem> item;
    if (kind == KindRect)
        item = std::make_unique<layerGraphicsItemRect>(info);
    else if (kind == KindCircular)
        item = std::make_unique<layerGraphicsItemCircular>(info);
    else
        item = std::make_unique<layerGraphicsItemTriangle>(info);
    const QImage image = LayoutEntries::shapePicture(*item);
    QCOMPARE(image.size(), QSize(200, 100));
    QVERIFY(!isWhite(image, inside.x(), inside.y()));
    QVERIFY(isWhite(image, outside.x(), outside.y()));
}

void tst_LayoutEntries::shapeOfNoSizeHasNoPicture()
{
    layerGraphicsScene scene;
    // A width of 0.4 mm rounds to zero. The item still gets an entry, with a null picture, so code
    // that walks the entries must expect one.
    scene.addItem(new layerGraphicsItemRect(shapeInfo({0.4, 10})));
    const QVector<ToGcodeImage> entries = LayoutEntries::entriesOf(scene);
    QCOMPARE(entries.size(), 1);
    QVERIFY(entries.first().image.isNull());
}

void tst_LayoutEntries::pictureWidthFollowsAccuracy_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<int>("width");
    // A width of 25.4 mm counts as 25, which makes 125 pixels at accuracy 5 and 250 at 10. The
    // outline row asks for 5 but is drawn at 10.
    QTest::newRow("black-white at 5") << int(BlackWhite) << 5 << 125;
    QTest::newRow("dither at 1") << int(GrayScale) << 1 << 25;
    QTest::newRow("grey at 10") << int(Line2lineGray) << 10 << 250;
    QTest::newRow("outline always at 10") << int(Outline) << 5 << 250;
}

void tst_LayoutEntries::pictureWidthFollowsAccuracy()
{
    QFETCH(int, mode);
    QFETCH(int, accuracy);
    QFETCH(int, width);
    layerGraphicsScene scene;
    pictureItem(scene, {25.4, 12.6}, mode, accuracy);
    const QVector<ToGcodeImage> entries = LayoutEntries::entriesOf(scene);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().image.width(), width);
    // The height of 12.6 mm rounds to 13, so 125 pixels of width go with 65 of height.
    QCOMPARE(entries.first().image.height(), width * 13 / 25);
    // For the outline row too the entry reports the accuracy that was set, 5, although its picture
    // has 10 pixels per millimetre.
    QCOMPARE(entries.first().accuracy, accuracy);
    QCOMPARE(entries.first().mode, mode);
}

void tst_LayoutEntries::pictureModesGivePictureKinds()
{
    layerGraphicsScene scene;
    layerGraphicsItemPic *item = pictureItem(scene, {20, 10}, Line2lineGray);
    item->setOverscan(true);
    item->setOverscanMM(3);
    item->setLaserPowerMinPercent(20);
    ToGcodeImage entry = LayoutEntries::entriesOf(scene).first();
    QCOMPARE(entry.image.format(), QImage::Format_Indexed8);
    // Percent become parts of 1000, so 20 gives 200.
    QCOMPARE(entry.minPower, 200);
    QVERIFY(entry.overscan);
    QCOMPARE(entry.overscanMM, 3);

    item->setPictureMode(BlackWhite);
    item->setInvertColor(true);
    entry = LayoutEntries::entriesOf(scene).first();
    // The item is still set to 20 percent, but in black-white mode the entry carries no lowest
    // power.
    QCOMPARE(entry.minPower, 0);
    // Grey 90 inverted is 165: above the threshold, so blank.
    QVERIFY(isWhite(entry.image, 10, 10));

    item->setPictureMode(GrayScale);
    entry = LayoutEntries::entriesOf(scene).first();
    // Dithering may leave just black and white; the middle row stands for the picture.
    for (int x = 0; x < entry.image.width(); ++x)
        QVERIFY(qRed(entry.image.pixel(x, 50)) == 0 || qRed(entry.image.pixel(x, 50)) == 255);
}

void tst_LayoutEntries::accuracyChangesResolutionNotGreys()
{
    layerGraphicsScene scene;
    layerGraphicsItemPic *item = pictureItem(scene, {20, 10}, Line2lineGray, 10);
    const QImage fine = LayoutEntries::entriesOf(scene).first().image;
    item->setAccuracy(4);
    const QImage coarse = LayoutEntries::entriesOf(scene).first().image;
    QCOMPARE(fine.size(), QSize(200, 100));
    QCOMPARE(coarse.size(), QSize(80, 40));
    // Both points are the exact middle of their picture, (100, 50) of 200 x 100 and (40, 20) of 80
    // x 40, so the greys can be compared.
    QCOMPARE(qGray(fine.pixel(100, 50)), qGray(coarse.pixel(40, 20)));
}

void tst_LayoutEntries::topmostItemComesFirst()
{
    layerGraphicsScene scene;
    layerGraphicsItemPic *lower = pictureItem(scene, {30, 10}, BlackWhite);
    auto *upper = new layerGraphicsItemRect(shapeInfo({20, 10}));
    scene.addItem(upper);
    lower->setZValue(1);
    upper->setZValue(2);
    QVector<ToGcodeImage> entries = LayoutEntries::entriesOf(scene);
    QCOMPARE(entries.size(), 2);
    // The widths tell the items apart: the 20 mm rectangle has 200 pixels and the 30 mm picture
    // 300.
    QCOMPARE(entries.at(0).image.width(), 200);
    QCOMPARE(entries.at(1).image.width(), 300);
    // Raising the item that was added first shows that the order follows the z value and not the
    // order of insertion.
    lower->setZValue(3);
    entries = LayoutEntries::entriesOf(scene);
    QCOMPARE(entries.at(0).image.width(), 300);
}

void tst_LayoutEntries::itemsWithoutEntry()
{
    layerGraphicsScene scene;
    // Line-only shapes are left out whether filled or not, and so are line segments, pictures with
    // mode 4 or -1, and plain Qt items such as the ellipse.
    scene.addItem(new layerGraphicsItemRect(shapeInfo({20, 10}, false, true)));
    scene.addItem(new layerGraphicsItemCircular(shapeInfo({20, 10}, true, true)));
    scene.addItem(new layerGraphicsItemTriangle(shapeInfo({20, 10}, true, true)));
    scene.addItem(createLineSegment(&scene, {{{0, 0}, {10, 10}}}));
    pictureItem(scene, {20, 10}, 4);
    pictureItem(scene, {20, 10}, -1);
    scene.addEllipse(-1, -1, 2, 2);
    QVERIFY(LayoutEntries::entriesOf(scene).isEmpty());
}

void tst_LayoutEntries::svgFileOutlineCarriesItsFile()
{
    layerGraphicsScene scene;
    ItemCreateInfo info;
    info.size = QSizeF(40, 20);
    auto *item = new layerGraphicsSVGItem(info, writeSvg(), TextItemInfo(), KindSvgFile);
    item->setPos(100, 50);
    item->setRotateAngle(30.5);
    item->setLeftRightFlip(true);
    item->setPictureMode(Outline);
    item->setOverscan(true);
    item->setLaserPowerMinPercent(15);
    scene.addItem(item);
    const ToGcodeImage entry = LayoutEntries::entriesOf(scene).first();
    QCOMPARE(entry.mode, 2);
    // An outline from an SVG file is handed on as its path with size, angle and flips, so here the
    // turn is not yet applied and the entry has to carry it.
    QCOMPARE(entry.svgPath, item->getSvgPath());
    QCOMPARE(entry.size, QSizeF(40, 20));
    QCOMPARE(entry.rotateAngle, 30.5);
    QVERIFY(entry.leftRightFlip);
    QVERIFY(!entry.upDownFlip);
    // Overscan was switched on above, yet an outline from a file drops it together with its
    // distance. The lowest power is kept: 15 percent gives 150.
    QVERIFY(!entry.overscan);
    QCOMPARE(entry.overscanMM, 0);
    QCOMPARE(entry.minPower, 150);
    QVERIFY(!entry.image.isNull());
}

void tst_LayoutEntries::codeOutlineIsTraced()
{
    layerGraphicsScene scene;
    ItemCreateInfo info;
    info.size = QSizeF(20, 20);
    auto *item = new layerGraphicsSVGItem(info, writeSvg(), TextItemInfo(), KindCode);
    item->setPictureMode(Outline);
    item->setRotateAngle(30.5);
    scene.addItem(item);
    const ToGcodeImage entry = LayoutEntries::entriesOf(scene).first();
    // A code uses the same item class and even the same file, but its kind makes the entry a
    // picture to be traced: no path, no size, and no angle left to apply.
    QVERIFY(entry.svgPath.isEmpty());
    QVERIFY(!entry.size.isValid());
    QCOMPARE(entry.rotateAngle, 0.0);
    QVERIFY(entry.overscan);
    QCOMPARE(entry.minPower, 0);
    // Unturned, 20 mm would be 200 pixels. Turned by 30.5 degrees the square needs a box of about
    // 27.4 mm, so some 274 pixels.
    QVERIFY(entry.image.width() > 200);   // turned inside the picture
}

void tst_LayoutEntries::canvasPreviewIsVeiledByAccuracy()
{
    const QImage black = picture(4, 4, Qt::black);
    // Accuracy 10 leaves black as it is; at accuracy 1 the veil lifts it to about nine tenths of
    // white, 230 of 255. A null picture stays null.
    QCOMPARE(LayoutEntries::addMask(black, 10).pixel(1, 1), qRgba(0, 0, 0, 255));
    const QRgb veiled = LayoutEntries::addMask(black, 1).pixel(1, 1);
    QVERIFY(qAbs(qRed(veiled) - 230) <= 1);
    QVERIFY(LayoutEntries::addMask(QImage(), 5).isNull());

    layerGraphicsScene scene;
    layerGraphicsItemPic *item = pictureItem(scene, {20, 10}, BlackWhite, 10);
    const QImage sharp = LayoutEntries::canvasPreview(*item).display;
    item->setAccuracy(2);
    const QImage pale = LayoutEntries::canvasPreview(*item).display;
    QCOMPARE(sharp.size(), QSize(200, 100));   // neither scaled nor turned
    // Grey 90 falls below the threshold and shows as full black, so the brightness measured at
    // accuracy 2 comes from the veil alone.
    QCOMPARE(qRed(sharp.pixel(50, 50)), 0);
    QVERIFY(qRed(pale.pixel(50, 50)) > 150);
    item->setPictureMode(Outline);
    const LayoutEntries::CanvasPreview outline = LayoutEntries::canvasPreview(*item);
    QVERIFY(!outline.outline.isNull());
}

void tst_LayoutEntries::layoutItemsAreCounted()
{
    layerGraphicsScene scene;
    scene.addEllipse(-1, -1, 2, 2);
    // The ellipse is a plain Qt item and does not count, just as it gets no entry.
    QCOMPARE(LayoutEntries::layoutItemCount(scene), 0);
    scene.addItem(new layerGraphicsItemRect(shapeInfo({20, 10})));
    QCOMPARE(LayoutEntries::layoutItemCount(scene), 1);
}

int runLayoutEntriesTests(int argc, char **argv)
{
    tst_LayoutEntries test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layoutentries.moc"
