/*
 * Checks the picture, SVG and polyline items of the layout, and the panel that ends a drawing,
 * through their public getters and fields. Most tests build an item straight from a small made-up
 * image, an SVG file or a list of strokes, with no scene behind it. The two resize tests instead
 * put the item on a LayoutCanvas and drag its frame corner. Sizes are in millimetres, so many
 * expected values follow from a ratio between pixels and a fixed longer side. The tests share only
 * the temporary directory that the SVG files are written to, and none relies on another having run
 * first.
 */
#include "layergraphicsitemlinesegment.h"
#include "layergraphicsitempic.h"
#include "layergraphicssvgitem.h"
#include "layoutcanvas.h"
#include "linesegmentokwidget.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// QtTest runs the private slots as tests. One whose name ends in _data is not a test itself: it
// fills the table of rows, and the slot of the same name without the suffix then runs once for
// each row. The two must keep matching names, and the column names must match those given to
// QFETCH. Helpers stay in the plain private section so that they are not run as tests.
class tst_PictureItems : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsHundredMillimetresOnItsLongerSide_data();
    void pictureIsHundredMillimetresOnItsLongerSide();
    void pictureWithoutImageKeepsRecordSize();
    void pictureDrawsOutlineOnlyForSvgFiles();
    void pictureCopy();
    void pictureResizeKeepsPictureRatio();
    void svgFileIsFiftyMillimetresOnItsLongerSide_data();
    void svgFileIsFiftyMillimetresOnItsLongerSide();
    void svgFileThatDoesNotLoad();
    void codeItemHoldsDefaultContent();
    void textRenderedThousandPixelsWide_data();
    void textRenderedThousandPixelsWide();
    void pastedSvgItemOutlivesItsSource();
    void polylineFromStrokes_data();
    void polylineFromStrokes();
    void drawingWithoutPointsMakesNothing();
    void polylineResizeStretchesAboutCentre();
    void okPanelFinishesDrawing();

private:
    // Writes the file into m_files and returns its full path. Writing the same name again replaces
    // the earlier file, as happens between the rows of a table.
    QString writeSvg(const QString &name, int width, int height);

    // Lives as long as the test object, so the files of all tests gather here and go when it is
    // destroyed. The name none.svg must stay unused, because one test needs a path that leads to
    // no file.
    QTemporaryDir m_files;
};

namespace {

// Without a size argument the record gets Qt's invalid size of -1 x -1, not 0 x 0. An item then
// has no usable size until its picture or file supplies one.
ItemCreateInfo infoOf(QGraphicsScene *scene, QSizeF size = QSizeF())
{
    ItemCreateInfo info;
    info.scene = scene;
    info.size = size;
    return info;
}

// The format has an alpha channel, so a transparent colour stays transparent instead of turning
// into an opaque one.
QImage filled(int width, int height, QColor colour = Qt::black)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Gives nested braces a type, so that they can stand in a stream or a comparison. Its parentheses
// also keep the commas inside from splitting a macro's arguments.
PenStrokes strokes(std::initializer_list<QVector<QPointF>> list)
{
    return PenStrokes(list);
}

} // namespace

QString tst_PictureItems::writeSvg(const QString &name, int width, int height)
{
    // A drawing whose left half is black, so that cropping shows.
    const QString path = m_files.filePath(name);
    // The file closes when this object goes out of scope, so the drawing is complete on disk
    // before the caller gets to open it.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The second placeholder occurs twice, and one argument fills both, so the rectangle is as
    // high as the drawing. Its width is an integer half: a 30 pixel drawing gets a 15 pixel bar.
    file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                              "<rect x=\"0\" y=\"0\" width=\"%3\" height=\"%2\" fill=\"black\"/></svg>")
                   .arg(width)
                   .arg(height)
                   .arg(width / 2)
                   .toUtf8());
    return path;
}

void tst_PictureItems::pictureIsHundredMillimetresOnItsLongerSide_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSizeF>("size");
    // The longer side becomes 100 and the other follows: 3000 * 100 / 4000 = 75.
    QTest::newRow("landscape") << QSize(4000, 3000) << QSizeF(100, 75);
    QTest::newRow("portrait") << QSize(300, 600) << QSizeF(50, 100);
    QTest::newRow("square") << QSize(37, 37) << QSizeF(100, 100);
}

void tst_PictureItems::pictureIsHundredMillimetresOnItsLongerSide()
{
    QFETCH(QSize, pixels);
    QFETCH(QSizeF, size);
    // The record says 5 x 5, but an item with an image must take its size from the image, so none
    // of the rows expects 5 x 5.
    layerGraphicsItemPic item(infoOf(nullptr, QSizeF(5, 5)), filled(pixels.width(), pixels.height()));
    QCOMPARE(item.getSize(), size);
    QVERIFY(item.getEqualProportion());
    QCOMPARE(item.getProportion(), size.width() / size.height());
    QCOMPARE(item.getKind(), int(KindPic));
    QVERIFY(item.objectName().isEmpty());
    QCOMPARE(item.getAccuracy(), 10);
    QCOMPARE(item.getContrastRatio(), 10);
    QVERIFY(item.getDisplayImage().isNull());
}

void tst_PictureItems::pictureWithoutImageKeepsRecordSize()
{
    // With no image to measure, the record's 12 x 8 stands and still counts as a size whose
    // proportion is to be kept.
    layerGraphicsItemPic item(infoOf(nullptr, QSizeF(12, 8)), QImage());
    QCOMPARE(item.getSize(), QSizeF(12, 8));
    QVERIFY(item.getEqualProportion());
    // Here there is neither an image nor a valid size, so there is no ratio to hold.
    layerGraphicsItemPic empty(infoOf(nullptr), QImage());
    QVERIFY(!empty.getEqualProportion());

    // Transparent parts of an imported picture are white paper.
    QImage logo = filled(2, 1, Qt::transparent);
    logo.setPixelColor(1, 0, Qt::red);
    layerGraphicsItemPic picture(infoOf(nullptr), logo);
    QCOMPARE(picture.getSourceImage().pixel(0, 0), qRgba(255, 255, 255, 255));
    QCOMPARE(picture.getSourceImage().pixelColor(1, 0), QColor(Qt::red));
}

void tst_PictureItems::pictureDrawsOutlineOnlyForSvgFiles()
{
    layerGraphicsItemPic item(infoOf(nullptr, QSizeF(10, 10)), QImage());
    item.setSelected(false);
    item.setDisplayImage(filled(4, 4, Qt::white));
    // White is made transparent on the way in: the colour channels stay at 255 and only the alpha
    // drops to 0. The display image is therefore not simply the image that was handed over.
    QCOMPARE(item.getDisplayImage().pixel(0, 0), qRgba(255, 255, 255, 0));
    item.setDisplayImage(filled(4, 4, Qt::red));
    item.setOutlineImage(filled(4, 4, Qt::blue));
    // Paints the item on a fresh white canvas at each call, so no colour is left over from the
    // call before. The shift puts the item's origin at (10, 10), the pixel that is read back.
    const auto centreColour = [&item] {
        QImage canvas(20, 20, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.translate(10, 10);
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option, nullptr);
        return canvas.pixelColor(10, 10);
    };
    QCOMPARE(centreColour(), QColor(Qt::red));
    item.setPictureMode(Outline);
    // Outline mode alone changes nothing. Blue appears only once the item is also marked as coming
    // from an SVG file.
    QCOMPARE(centreColour(), QColor(Qt::red));
    item.setSvgFileSource(true);
    QCOMPARE(centreColour(), QColor(Qt::blue));
}

// The values set on the source differ from the ones a new item is expected to have, such as 4
// against 10 for accuracy, so a setting that is not copied shows up.
void tst_PictureItems::pictureCopy()
{
    layerGraphicsItemPic source(infoOf(nullptr), filled(20, 10));
    source.setDisplayImage(filled(4, 4, Qt::white));
    source.setPictureMode(GrayScale);
    source.setInvertColor(true);
    source.setLeftRightFlip(true);
    source.setAccuracy(4);
    source.setBrightness(-20);
    source.setContrastRatio(25);
    source.setSvgFileSource(true);

    layerGraphicsItemPic copy(infoOf(nullptr), QImage());
    copy.copyAttributes(&source);
    // The copy was made without image or size, so 100 x 50 can only come from the 20 x 10 source.
    QCOMPARE(copy.getSize(), QSizeF(100, 50));
    QCOMPARE(copy.getSourceImage(), source.getSourceImage());
    QCOMPARE(copy.getDisplayImage(), source.getDisplayImage());
    QCOMPARE(copy.getPictureMode(), int(GrayScale));
    // The up-down flip was left off on purpose to show that the two flips are copied separately.
    QVERIFY(copy.getInvertColor() && copy.getLeftRightFlip() && !copy.getUpDownFlip());
    QCOMPARE(copy.getAccuracy(), 4);
    QCOMPARE(copy.getBrightness(), -20);
    QCOMPARE(copy.getContrastRatio(), 25);
    // The one setting here that must not travel: the source has it switched on, yet the copy stays
    // a plain picture.
    QVERIFY(!copy.getSvgFileSource());

    layerGraphicsItemPic untouched(infoOf(nullptr), QImage());
    // A null source is allowed and leaves the item as it was.
    untouched.copyAttributes(nullptr);
    QVERIFY(untouched.getSourceImage().isNull());
}

void tst_PictureItems::pictureResizeKeepsPictureRatio()
{
    LayoutCanvas canvas;
    auto *item = canvas.add(new layerGraphicsItemPic(infoOf(canvas.scene), filled(400, 200)));
    item->setSize(QSizeF(20, 12));   // the frame's ratio drifted from the picture's
    // The frame corner is at (15, 11) at zoom 2.
    canvas.drag(QPointF(15, 11), QPointF(20, 15));
    // The 400 x 200 picture has a ratio of 2, so a width of 25 gives a height of 12.5. Had the
    // drifted 20 x 12 frame been the guide, the height would have been 15.
    QCOMPARE(item->getSize(), QSizeF(25, 12.5));
}

void tst_PictureItems::svgFileIsFiftyMillimetresOnItsLongerSide_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSizeF>("size");
    // An SVG file is scaled to 50 on its longer side, half of what a picture gets: 100 * 50 / 200
    // = 25.
    QTest::newRow("wide") << QSize(200, 100) << QSizeF(50, 25);
    QTest::newRow("tall") << QSize(30, 120) << QSizeF(12.5, 50);
}

void tst_PictureItems::svgFileIsFiftyMillimetresOnItsLongerSide()
{
    QFETCH(QSize, pixels);
    QFETCH(QSizeF, size);
    const QString path = writeSvg(QStringLiteral("drawing.svg"), pixels.width(), pixels.height());
    layerGraphicsSVGItem item(infoOf(nullptr), path, TextItemInfo(), KindSvgFile);
    QCOMPARE(item.getSize(), size);
    QVERIFY(item.getEqualProportion());
    QCOMPARE(item.getProportion(), size.width() / size.height());
    QCOMPARE(item.objectName(), QStringLiteral("drawing.svg"));
    QCOMPARE(item.getKind(), int(KindSvgFile));
    QVERIFY(item.getSvgFileSource());
    QVERIFY(item.getRenderer() && item.getRenderer()->isValid());
    // The image has one pixel for each unit of the file's own width and height, whatever the size
    // in millimetres.
    QCOMPARE(item.getSourceImage().size(), pixels);
    QCOMPARE(item.getRenderedImage(), item.getSourceImage());
    // The last column lies in the half that was not drawn, so it must come out as transparent
    // white.
    QCOMPARE(item.getDisplayImage().pixel(pixels.width() - 1, 0), qRgba(255, 255, 255, 0));
    // The outline image is cropped to what was drawn. The black bar fills the left half at full
    // height, so 200 x 100 leaves 100 x 100.
    QCOMPARE(item.getOutlineImage().size(), QSize(pixels.width() / 2, pixels.height()));
    QVERIFY(item.getCodeText().isEmpty());
}

// An item whose file cannot be loaded must still be usable: it keeps the record's size, has no
// renderer and takes no name from the path. Rendering it again does nothing.
void tst_PictureItems::svgFileThatDoesNotLoad()
{
    layerGraphicsSVGItem missing(infoOf(nullptr, QSizeF(7, 3)), m_files.filePath("none.svg"), TextItemInfo(),
                                 KindSvgFile);
    QCOMPARE(missing.getSize(), QSizeF(7, 3));
    QVERIFY(!missing.getRenderer());
    QVERIFY(missing.getSourceImage().isNull());
    QVERIFY(missing.objectName().isEmpty());
    missing.renderSvg();
    QVERIFY(missing.getSourceImage().isNull());

    TextItemInfo text;
    text.text = QStringLiteral("Hi");
    layerGraphicsSVGItem code(infoOf(nullptr, QSizeF(7, 3)), QString(), text, KindCode);
    code.renderSvg();
    QVERIFY(code.getSourceImage().isNull());
}

void tst_PictureItems::codeItemHoldsDefaultContent()
{
    const QString path = writeSvg(QStringLiteral("svg_code_1.svg"), 100, 100);
    layerGraphicsSVGItem item(infoOf(nullptr, QSizeF(100, 100)), path, TextItemInfo(), KindCode);
    // The text record passed in is empty, so this content is the default that a code item starts
    // with.
    QCOMPARE(item.getCodeText(), QStringLiteral("123456"));
    QCOMPARE(item.getCodeType(), qint8(0));
    QCOMPARE(item.getKind(), int(KindCode));
    // A symbol's white is transparent from the start.
    QCOMPARE(item.getSourceImage().size(), QSize(100, 100));
    // Column 99 is in the blank right half and column 10 in the black left half, so the two checks
    // cover both colours of a symbol.
    QCOMPARE(qAlpha(item.getSourceImage().pixel(99, 50)), 0);
    QCOMPARE(item.getSourceImage().pixelColor(10, 50), QColor(Qt::black));
}

void tst_PictureItems::textRenderedThousandPixelsWide_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSize>("pixels");
    // The height follows the item's ratio, 1000 * 10 / 40 = 250. The 80 x 20 size of the file
    // plays no part in the other rows either.
    QTest::newRow("wide text") << QSizeF(40, 10) << QSize(1000, 250);
    // By ratio this would be ten million rows, so the height is held at 10000.
    QTest::newRow("narrow, tall text is bounded") << QSizeF(0.01, 100) << QSize(1000, 10000);
    // By ratio the height would be 0.2 pixels. At least one row is kept, since an image without
    // rows would be null.
    QTest::newRow("very wide text keeps a row") << QSizeF(5000, 1) << QSize(1000, 1);
}

void tst_PictureItems::textRenderedThousandPixelsWide()
{
    QFETCH(QSizeF, size);
    QFETCH(QSize, pixels);
    TextItemInfo text;
    text.text = QStringLiteral("Hello");
    text.family = QStringLiteral("Sans");
    const QString path = writeSvg(QStringLiteral("svg_1.svg"), 80, 20);
    layerGraphicsSVGItem item(infoOf(nullptr, size), path, text, KindText);
    QCOMPARE(item.getKind(), int(KindText));
    QVERIFY(!item.getSvgFileSource());
    QCOMPARE(item.getTextInfo().text, QStringLiteral("Hello"));
    QCOMPARE(item.getSourceImage().size(), pixels);

    // A text without width is not rendered at all.
    const QImage before = item.getSourceImage();
    // No height can be worked out from a width of 0, so renderSvg must leave the last image in
    // place.
    item.setSize(QSizeF(0, 10));
    item.renderSvg();
    QCOMPARE(item.getSourceImage(), before);
}

void tst_PictureItems::pastedSvgItemOutlivesItsSource()
{
    const QString path = writeSvg(QStringLiteral("pasted.svg"), 200, 100);
    auto source = std::make_unique<layerGraphicsSVGItem>(infoOf(nullptr), path, TextItemInfo(), KindCode);
    source->setCodeText(QStringLiteral("ABC"));
    source->setCodeType(1);
    source->setUpDownFlip(true);
    layerGraphicsSVGItem copy(infoOf(nullptr), QString(), TextItemInfo(), KindCode);
    QCOMPARE(copy.getCodeText(), QStringLiteral("123456"));
    copy.copyAttributes(source.get());
    // Everything below runs after the source is gone, so the copy must not lean on anything the
    // source owned. Rendering it again from the copied path is the strongest check of that.
    source.reset();
    QCOMPARE(copy.getCodeText(), QStringLiteral("ABC"));
    QCOMPARE(copy.getCodeType(), qint8(1));
    QCOMPARE(copy.getSvgPath(), path);
    QVERIFY(copy.getUpDownFlip());
    QCOMPARE(copy.getSize(), QSizeF(50, 25));
    copy.renderSvg();
    // The bar covers columns 0 to 99 from top to bottom, so this pixel is black whether or not the
    // drawing is turned upside down.
    QCOMPARE(copy.getSourceImage().pixelColor(10, 10), QColor(Qt::black));

    // Only an SVG item is copied into an SVG item.
    layerGraphicsItemPic picture(infoOf(nullptr), filled(10, 10));
    layerGraphicsSVGItem other(infoOf(nullptr), QString(), TextItemInfo(), KindSvgFile);
    // A plain picture as source is ignored, even though it has an image that could be taken.
    other.copyAttributes(&picture);
    QVERIFY(other.getSourceImage().isNull());
}

void tst_PictureItems::polylineFromStrokes_data()
{
    QTest::addColumn<PenStrokes>("drawing");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSizeF>("drawn");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QRectF>("extent");
    // The frame drops the fraction, 12.7 x 3.2 becoming 12 x 3, while the drawn size and the
    // centre stay exact: 10 + 12.7 / 2 = 16.35. The second stroke is a single point, and it alone
    // sets the lower edge at 23.2.
    QTest::newRow("frame in whole mm")
        << strokes({{QPointF(10, 20), QPointF(22.7, 21)}, {QPointF(15, 23.2)}}) << QSizeF(12, 3)
        << QSizeF(12.7, 3.2) << QPointF(16.35, 21.6) << QRectF(10, 20, 12.7, 3.2);
    // A side with no extent counts as 1 wide, in the extent as well. The centre stays on the
    // stroke at 5 and does not move to 5.5.
    QTest::newRow("vertical stroke") << strokes({{QPointF(5, 0), QPointF(5, 10)}}) << QSizeF(1, 10)
                                     << QSizeF(1, 10) << QPointF(5, 5) << QRectF(5, 0, 1, 10);
    // Only a side of exactly zero is raised in the drawn size; 0.5 x 0.25 is kept. The frame still
    // cannot go below 1 x 1.
    QTest::newRow("smaller than a millimetre")
        << strokes({{QPointF(0, 0), QPointF(0.5, 0.25)}}) << QSizeF(1, 1) << QSizeF(0.5, 0.25)
        << QPointF(0.25, 0.125) << QRectF(0, 0, 0.5, 0.25);
}

void tst_PictureItems::polylineFromStrokes()
{
    QFETCH(PenStrokes, drawing);
    QFETCH(QSizeF, size);
    QFETCH(QSizeF, drawn);
    QFETCH(QPointF, centre);
    QFETCH(QRectF, extent);
    // No scene is given to take the item over, so the test owns it and must delete it.
    std::unique_ptr<LayerGraphicsItemLineSegment> item(createLineSegment(nullptr, drawing));
    QVERIFY(item);
    QCOMPARE(item->getKind(), int(KindLineSegment));
    QCOMPARE(item->getSize(), size);
    QVERIFY(!item->getEqualProportion());
    QCOMPARE(QSizeF(item->drawnWidth, item->drawnHeight), drawn);
    QCOMPARE(QSizeF(item->currentWidth, item->currentHeight), drawn);
    QCOMPARE(item->center, centre);
    QCOMPARE(item->strokes, drawing);
    QCOMPARE(item->scaledStrokes, drawing);
    QCOMPARE(penStrokesExtent(drawing), extent);
}

void tst_PictureItems::drawingWithoutPointsMakesNothing()
{
    QVERIFY(!createLineSegment(nullptr, PenStrokes()));
    // Strokes without points count as no drawing, just like an empty list. Nothing is created, so
    // there is nothing to delete.
    QVERIFY(!createLineSegment(nullptr, strokes({{}, {}})));
    QVERIFY(penStrokesExtent(PenStrokes()).isNull());
}

void tst_PictureItems::polylineResizeStretchesAboutCentre()
{
    LayoutCanvas canvas;
    auto *item = canvas.add(
        createLineSegment(canvas.scene, strokes({{QPointF(-10, -5), QPointF(10, 5)}, {QPointF(4, 0)}})));
    // The strokes run from -10 to 10 and from -5 to 5, so the centre is (0, 0) and the corner
    // positions below are measured from there.
    item->setPos(item->center);
    QCOMPARE(item->getSize(), QSizeF(20, 10));
    // Frame corner (15, 10) dragged to (27.5, 12.5): twice the width.
    canvas.drag(QPointF(15, 10), QPointF(27.5, 12.5));
    QCOMPARE(item->getSize(), QSizeF(40, 10));
    // Each x is multiplied by 40 / 20 = 2 and each y by 1, so the single point at 4 moves to 8.
    QCOMPARE(item->scaledStrokes,
             strokes({{QPointF(-20, -5), QPointF(20, 5)}, {QPointF(8, 0)}}));
    // The strokes as drawn are kept unscaled beside the scaled ones, so a later resize can start
    // from them rather than from rounded results.
    QCOMPARE(item->strokes, strokes({{QPointF(-10, -5), QPointF(10, 5)}, {QPointF(4, 0)}}));
    QCOMPARE(QSizeF(item->currentWidth, item->currentHeight), QSizeF(40, 10));

    LayerGraphicsItemLineSegment copy(infoOf(nullptr));
    copy.copyAttributes(item);
    QCOMPARE(copy.scaledStrokes, item->scaledStrokes);
    QCOMPARE(copy.center, item->center);
    // The drawn width stays at the original 20 though the item is now 40 wide. Together with the
    // current width it gives the scale.
    QCOMPARE(copy.drawnWidth, 20.0);
}

void tst_PictureItems::okPanelFinishesDrawing()
{
    LineSegmentOKWidget panel;
    QCOMPARE(panel.objectName(), QStringLiteral("LineSegmentOKWidget"));
    QCOMPARE(panel.size(), QSize(161, 138));
    // The spy must be in place before the click, since it records only signals sent after it was
    // made.
    QSignalSpy finished(&panel, &LineSegmentOKWidget::btn_ok_clicked);
    // The children are found by object name, so renaming them in the panel breaks this test.
    auto *button = panel.findChild<QPushButton *>(QStringLiteral("pushButton"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("OK"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("线段"));
    button->click();
    QCOMPARE(finished.count(), 1);
    panel.retranslate();
    QCOMPARE(button->text(), QStringLiteral("OK"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QImage shot = panel.grab().toImage();
    // Samples the pixel at (80, 46) of the 161 x 138 panel.
    QCOMPARE(shot.pixelColor(panel.width() / 2, panel.height() / 3), QColor(Qt::black));
}

// Lets a shared main run this class among others. The caller must have created a QApplication
// first, because the tests make widgets and images. The result is 0 when all tests passed.
int runPictureItemsTests(int argc, char **argv)
{
    tst_PictureItems test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictureitems.moc"
