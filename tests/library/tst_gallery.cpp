/*
 * Checks the gallery in two layers. The geometry functions are run over tables of fixed expected
 * rectangles; then real tiles and grids are shown, driven with synthetic events and compared after
 * a wait long enough for their animations to end, since a value read earlier could lie anywhere
 * between start and end. The test of equal tiles in a grid takes its expected positions from
 * galleryCells(), so it leans on the table for that function being right, while the test of mixed
 * sizes states its positions as plain numbers.
 */
#include "gallerygeometry.h"
#include "galleryphotowidget.h"
#include "gallerywidget.h"

#include <QPropertyAnimation>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Long enough for a hover or press animation (200 ms) to end.
constexpr int kPastTileAnimation = 300;
// Long enough for the grid's slide (300 ms) to end.
constexpr int kPastSlide = 400;

galleryTileData tileData(int width, int height, const QString &path = QString())
{
    galleryTileData data;
    data.width = width;
    data.height = height;
    // In a 100 × 100 tile this border gives the 88 × 88 resting frame that the tests below expect.
    data.borderValue = 4;
    data.path = path;
    return data;
}

// The grey of the tile's middle: white under the shade of its press value.
int middleGrey(GalleryPhotoWidget &tile)
{
    // Grabbing renders the tile anew, so the sample shows the present shade without waiting for a
    // paint event.
    return qGray(tile.grab().toImage().pixel(tile.width() / 2, tile.height() / 2));
}

} // namespace

class tst_Gallery : public QObject
{
    Q_OBJECT

private slots:
    void cells_data();
    void cells();
    void frameAndPicture_data();
    void frameAndPicture();

    void tileTakesItsSize();
    void hoverAndPressAnimate();
    void doubleClickReportsThePath();

    void gridSlidesTilesToTheirCells();
    void mixedTilesKeepTheirOwnCells();
    void slidingTilesFollowThePointer();
};

void tst_Gallery::cells_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("scrollBar");
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("last");
    // 500 − 17 leaves 483. With gaps of 10, four columns need 10 + 4 × 110 = 450 and a fifth would
    // need 560. The ninth tile opens the third row at y = 10 + 2 × 110 = 230, and three rows end
    // at 340.
    QTest::newRow("nine in four columns") << 9 << 500 << 17 << QSize(100, 100) << 4 << 3 << 340 << QPoint(10, 230);
    // There are no more columns than tiles, however wide the grid is.
    QTest::newRow("one in a wide grid") << 1 << 2000 << 17 << QSize(100, 100) << 1 << 1 << 120 << QPoint(10, 10);
    // One column remains even though 50 − 17 = 33 is less than a tile's width.
    QTest::newRow("narrower than a tile") << 3 << 50 << 17 << QSize(100, 100) << 1 << 3 << 340 << QPoint(10, 230);
    QTest::newRow("wide job tiles") << 5 << 600 << 17 << QSize(260, 80) << 2 << 3 << 280 << QPoint(10, 190);
    // 247 − 17 = 230 is just what two columns need, 10 + 2 × 110, so an exact fit counts as
    // fitting.
    QTest::newRow("exactly two columns") << 4 << 247 << 17 << QSize(100, 100) << 2 << 2 << 230 << QPoint(120, 120);
}

void tst_Gallery::cells()
{
    QFETCH(int, count);
    QFETCH(int, width);
    QFETCH(int, scrollBar);
    QFETCH(QSize, tile);
    const GalleryCells cells = galleryCells(QVector<QSize>(count, tile), width, scrollBar, QSize(10, 10));
    QTEST(cells.columns, "columns");
    QTEST(cells.rows, "rows");
    QTEST(cells.contentHeight, "height");
    QCOMPARE(cells.positions.size(), count);
    QCOMPARE(cells.positions.first(), QPoint(10, 10));
    QTEST(cells.positions.last(), "last");

    // No tiles, no cells.
    QVERIFY(galleryCells({}, width, scrollBar, QSize(10, 10)).positions.isEmpty());
}

void tst_Gallery::frameAndPicture_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("pictureRect");
    // A 100 × 100 tile with a border of 4: inset 4 at the top and left, 8 at the right and bottom.
    QTest::newRow("at rest") << 1.0 << QSize(176, 176) << 1.0 << false << QRect(4, 4, 88, 88) << QRect(4, 4, 88, 88);
    // At a share of 0 the border is gone and the frame fills the tile.
    QTest::newRow("hovered") << 0.0 << QSize(200, 200) << 1.0 << false << QRect(0, 0, 100, 100)
                             << QRect(0, 0, 100, 100);
    // Half the border insets by 2 and takes 6 off each side, leaving 94. The picture is halved to
    // that height, its width of 23.5 is cut to 23, and it is centred at x = 2 + (94 − 23) / 2 =
    // 37.
    QTest::newRow("half way") << 0.5 << QSize(47, 188) << 1.0 << false << QRect(2, 2, 94, 94) << QRect(37, 2, 23, 94);
    // 88 × 0.75 = 66, and centring adds (88 − 66) / 2 = 11 to the frame's 4.
    QTest::newRow("logo") << 1.0 << QSize(88, 88) << 0.75 << false << QRect(4, 4, 88, 88) << QRect(15, 15, 66, 66);
    // A file's picture keeps another 4 clear on each side of the frame, 88 − 8 = 80.
    QTest::newRow("job picture") << 1.0 << QSize(176, 176) << 1.0 << true << QRect(4, 4, 88, 88)
                                 << QRect(8, 8, 80, 80);
}

void tst_Gallery::frameAndPicture()
{
    QFETCH(double, share);
    QFETCH(QSize, picture);
    QFETCH(double, scale);
    QFETCH(bool, isFile);
    QFETCH(QRect, frame);
    QCOMPARE(galleryFrameRect(QRect(0, 0, 100, 100), 4, share), frame);
    QTEST(galleryPictureRect(frame, picture, scale, isFile), "pictureRect");
}

void tst_Gallery::tileTakesItsSize()
{
    GalleryPhotoWidget wide(tileData(260, 80, QStringLiteral(":/a.nc")));
    QCOMPARE(wide.size(), QSize(260, 80));
    QCOMPARE(wide.objectName(), QStringLiteral("GalleryPhotoWidget"));
    QCOMPARE(wide.path(), QStringLiteral(":/a.nc"));
    QVERIFY(!wide.isCheckable());
    GalleryPhotoWidget square(tileData(80, 80));
    // The static sizes follow the tile built last, while the earlier tile keeps its own size.
    QCOMPARE(GalleryPhotoWidget::tileWidth, 80);
    QCOMPARE(GalleryPhotoWidget::tileHeight, 80);
    QCOMPARE(wide.size(), QSize(260, 80));
}

void tst_Gallery::hoverAndPressAnimate()
{
    GalleryPhotoWidget tile(tileData(100, 100));
    tile.show();
    QCOMPARE(tile.frameRect(), QRect(4, 4, 88, 88));
    QCOMPARE(middleGrey(tile), 255);

    struct Step
    {
        const char *name;
        std::function<void()> act;
        double press;
        double border;
        int alpha;
    };
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    const QPoint middle(50, 50);
    // The order matters, as each step starts from the state the one before left. Release falls
    // back to 0.4 and not to 0 because the pointer is still over the tile. The alphas fit 127
    // times the press value, cut to a whole number: 0.4 × 127 = 50.8 gives 50.
    const Step steps[] = {
        {"hover", [&] { QApplication::sendEvent(&tile, &enter); }, 0.4, 0.0, 50},
        {"press", [&] { QTest::mousePress(&tile, Qt::LeftButton, Qt::NoModifier, middle); }, 1.0, 0.0, 127},
        {"release", [&] { QTest::mouseRelease(&tile, Qt::LeftButton, Qt::NoModifier, middle); }, 0.4, 0.0, 50},
        {"leave", [&] { QApplication::sendEvent(&tile, &leave); }, 0.0, 1.0, 0},
    };
    for (const Step &step : steps) {
        step.act();
        QTest::qWait(kPastTileAnimation);
        QVERIFY2(qFuzzyCompare(tile.pressValue(), step.press), step.name);
        // qFuzzyCompare() is relative and of little use against zero, so both sides are shifted by
        // 1.
        QVERIFY2(qFuzzyCompare(1 + tile.borderW(), 1 + step.border), step.name);
        QVERIFY2(tile.shadeAlpha() == step.alpha, step.name);
        // The shade darkens the white frame: 255 × (1 − alpha / 255).
        QVERIFY2(qAbs(middleGrey(tile) - (255 - step.alpha)) <= 1, step.name);
    }
    QCOMPARE(tile.frameRect(), QRect(4, 4, 88, 88));

    // Entering again while still over the tile starts nothing new.
    QApplication::sendEvent(&tile, &enter);
    QTest::qWait(kPastTileAnimation);
    QCOMPARE(tile.frameRect(), QRect(0, 0, 100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(middle), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&tile, &move);
    // Counted without a wait, so that an animation the move had started as the tile's child would
    // still be found.
    QCOMPARE(tile.findChildren<QPropertyAnimation *>().size(), 0);
}

void tst_Gallery::doubleClickReportsThePath()
{
    GalleryPhotoWidget tile(tileData(80, 80, QStringLiteral(":/ResourceMode/x.nc")));
    tile.show();
    QSignalSpy doubleClicks(&tile, &GalleryPhotoWidget::doubleClickFile);
    QSignalSpy clicks(&tile, &QAbstractButton::clicked);
    // As a double click arrives: a click, then the double click and its release.
    QTest::mouseClick(&tile, Qt::LeftButton);
    QTest::mouseDClick(&tile, Qt::LeftButton);
    QTest::mouseRelease(&tile, Qt::LeftButton);
    QCOMPARE(doubleClicks.size(), 1);
    QCOMPARE(doubleClicks.first().first().toString(), QStringLiteral(":/ResourceMode/x.nc"));
    // The double click adds no second clicked signal, so a slot on clicked runs once for the whole
    // gesture.
    QCOMPARE(clicks.size(), 1);

    // A tile that slid under the pointer after the first click of a double
    // click landed on another tile gets only the double click: it opens nothing.
    GalleryPhotoWidget newcomer(tileData(80, 80, QStringLiteral(":/ResourceMode/y.nc")));
    newcomer.show();
    QSignalSpy newcomerDoubleClicks(&newcomer, &GalleryPhotoWidget::doubleClickFile);
    // Sent as a bare event, so that this tile sees no press before it.
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(40, 40), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&newcomer, &second);
    QCOMPARE(newcomerDoubleClicks.size(), 0);
}

void tst_Gallery::gridSlidesTilesToTheirCells()
{
    GalleryWidget grid;
    grid.resize(500, 300);
    for (int i = 0; i < 9; ++i)
        grid.tiles().append(new GalleryPhotoWidget(tileData(100, 100), grid.contentWidget()));
    grid.show();
    grid.layoutTiles();
    QTest::qWait(kPastSlide);
    // The bar's width depends on the style, so it is read from the shown grid instead of being
    // fixed as in the table.
    const int scrollBar = grid.verticalScrollBar()->width();
    QCOMPARE(grid.contentWidget()->width(), 500);
    GalleryCells cells = galleryCells(QVector<QSize>(9, QSize(100, 100)), 500, scrollBar, QSize(10, 10));
    for (int i = 0; i < 9; ++i)
        QCOMPARE(grid.tiles()[i]->pos(), cells.positions[i]);
    QCOMPARE(grid.contentWidget()->height(), cells.contentHeight);
    QCOMPARE(grid.contentWidget()->minimumHeight(), cells.contentHeight);

    // A narrower grid: fewer columns, and every tile slides to its new cell.
    grid.resize(260, 300);
    // layoutTiles() is not called again here: the resize alone has to start the slide.
    QTest::qWait(kPastSlide);
    cells = galleryCells(QVector<QSize>(9, QSize(100, 100)), 260, grid.verticalScrollBar()->width(), QSize(10, 10));
    QVERIFY(cells.columns < 4);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(grid.tiles()[i]->pos(), cells.positions[i]);
    QCOMPARE(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A page that mixes a wide job tile with square folder tiles: no tile covers
// another (a job's name stays readable), and a row is as high as its highest.
void tst_Gallery::mixedTilesKeepTheirOwnCells()
{
    GalleryWidget grid;
    grid.resize(700, 300);
    grid.tiles().append(new GalleryPhotoWidget(tileData(100, 100), grid.contentWidget()));
    grid.tiles().append(new GalleryPhotoWidget(tileData(260, 80), grid.contentWidget()));
    grid.tiles().append(new GalleryPhotoWidget(tileData(80, 80), grid.contentWidget()));
    grid.tiles().append(new GalleryPhotoWidget(tileData(260, 80), grid.contentWidget()));
    grid.show();
    grid.layoutTiles();
    QTest::qWait(kPastSlide);
    const QList<GalleryPhotoWidget *> &tiles = grid.tiles();
    // Each tile starts 10 after the one before: 10 + 100 + 10 = 120, then 120 + 260 + 10 = 390.
    // The fourth would start at 480 and end at 740, beyond the width of 700, so it wraps below the
    // 100 high first tile, to y = 10 + 100 + 10 = 120.
    QCOMPARE(tiles[1]->pos(), QPoint(120, 10));
    QCOMPARE(tiles[2]->pos(), QPoint(390, 10));
    QCOMPARE(tiles[3]->pos(), QPoint(10, 120));   // no room left in the first row
    for (int i = 0; i < tiles.size(); ++i)
        for (int j = i + 1; j < tiles.size(); ++j)
            QVERIFY(!tiles[i]->geometry().intersects(tiles[j]->geometry()));
    // The second row starts at 120, is 80 high and is followed by a gap of 10.
    QCOMPARE(grid.contentWidget()->height(), 210);
}

// A new page's tiles start stacked under a pointer that does not move: the
// one on top is told the pointer came, then slides away to its cell.
void tst_Gallery::slidingTilesFollowThePointer()
{
    GalleryWidget grid;
    grid.resize(500, 300);
    for (int i = 0; i < 3; ++i)
        grid.tiles().append(new GalleryPhotoWidget(tileData(100, 100), grid.contentWidget()));
    grid.show();
    // The window has to be on screen before its coordinates are mapped to global ones for the
    // cursor.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // This point lies in the first cell, which spans 10 to 110 both ways. The last tile's cell
    // starts at x = 230, so it has to leave the pointer behind.
    QCursor::setPos(grid.contentWidget()->mapToGlobal(QPoint(50, 50)));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(grid.tiles().last(), &enter);
    grid.layoutTiles();
    // The waits are added up because a hover animation may start only when the slide ends.
    QTest::qWait(kPastSlide + kPastTileAnimation);
    QCOMPARE(grid.tiles().first()->pressValue(), 0.4);
    QCOMPARE(grid.tiles().first()->borderW(), 0.0);
    QCOMPARE(grid.tiles().last()->pressValue(), 0.0);
    QCOMPARE(grid.tiles().last()->borderW(), 1.0);
}

// The result is the number of failures, which main() adds to those of the other test classes.
int runGalleryTests(int argc, char **argv)
{
    tst_Gallery tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_gallery.moc"
