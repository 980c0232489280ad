// The canvas follows the machine: its travel and work offset place the
// canvas and scale the view, on the machines homed to a corner and on the
// one homed to the middle of its bed.
#include "canvasgeometry.h"
#include "layergraphicsscene.h"
#include "layergraphicsview.h"
#include "windowfixture.h"

#include <QGraphicsEllipseItem>
#include <QSlider>
#include <QtTest>

// Qt Test calls initTestCase first and then the other slots in the order declared. A slot whose
// name ends in _data is not a test itself: it fills the table for its namesake, which then runs
// once per row.
class tst_CanvasGeometry : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can record the enum argument of changeCanvas only if its type is registered;
    // windowFollowsTheTravel reads that argument back.
    void initTestCase() { qRegisterMetaType<ECoordinateSystem>(); }
    void sceneRectangle_data();
    void sceneRectangle();
    void scaleFollowsTheLongerSide_data();
    void scaleFollowsTheLongerSide();
    void fittedCanvasClearsThePanels_data();
    void fittedCanvasClearsThePanels();
    void onlyTheScaleTermsChange();
    void windowFollowsTheTravel_data();
    void windowFollowsTheTravel();
    void workOffsetMovesTheCanvas();
    void travelOfNothingKeepsTheCanvas_data();
    void travelOfNothingKeepsTheCanvas();
    void maximumFeedLimitsTheSpeedSlider_data();
    void maximumFeedLimitsTheSpeedSlider();
    void laserMarkerAtTheOrigin();
};

void tst_CanvasGeometry::sceneRectangle_data()
{
    // Scene y grows downwards, so a canvas above the origin has a negative top: 400 x 300 from a
    // corner starts at (0, -300). A centred machine moves it by half the travel, to (-200, -150).
    // In the offset row the origin lies (10, 20) inside the bed: left is 0 - 10 = -10 and top is
    // -200 + 20 = -180.
    QTest::addColumn<QSizeF>("travel");
    QTest::addColumn<QPointF>("machinePos");
    QTest::addColumn<QPointF>("workPos");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("zero positions") << QSizeF(400, 300) << QPointF() << QPointF() << false
                                    << QRectF(0, -300, 400, 300);
    QTest::newRow("centred origin") << QSizeF(400, 300) << QPointF() << QPointF() << true
                                    << QRectF(-200, -150, 400, 300);
    QTest::newRow("work offset") << QSizeF(200, 200) << QPointF(10, 20) << QPointF(0, 0) << false
                                 << QRectF(-10, -180, 200, 200);
    QTest::newRow("fresh machine") << QSizeF(200, 200) << QPointF() << QPointF() << false
                                   << QRectF(0, -200, 200, 200);
    QTest::newRow("fresh machine, centred") << QSizeF(200, 200) << QPointF() << QPointF() << true
                                            << QRectF(-100, -100, 200, 200);
}

void tst_CanvasGeometry::sceneRectangle()
{
    QFETCH(QSizeF, travel);
    QFETCH(QPointF, machinePos);
    QFETCH(QPointF, workPos);
    QFETCH(bool, centred);
    QFETCH(QRectF, expected);
    const CanvasGeometry::Machine machine{travel, machinePos, workPos, centred};
    const QRectF rect = CanvasGeometry::sceneRect(travel, machine);
    QCOMPARE(rect, expected);
    // The view's rectangle is the canvas with a margin of 20 on each side, so (0, -300, 400, 300)
    // becomes (-20, -320, 440, 340).
    QCOMPARE(CanvasGeometry::viewRect(rect), expected.adjusted(-20, -20, 20, 20));
}

void tst_CanvasGeometry::scaleFollowsTheLongerSide_data()
{
    QTest::addColumn<QSizeF>("canvas");
    QTest::addColumn<double>("scale");
    // Wide and tall expect the same 845 / 300, so the scale depends on the longer side and not on
    // width or height as such.
    QTest::newRow("wide") << QSizeF(300, 200) << 845.0 / 300;
    QTest::newRow("tall") << QSizeF(200, 300) << 845.0 / 300;
    QTest::newRow("square") << QSizeF(250, 250) << 845.0 / 250;
    QTest::newRow("400 x 300") << QSizeF(400, 300) << 845.0 / 400;
}

void tst_CanvasGeometry::scaleFollowsTheLongerSide()
{
    QFETCH(QSizeF, canvas);
    QFETCH(double, scale);
    QCOMPARE(CanvasGeometry::viewScale(canvas), scale);
}

void tst_CanvasGeometry::fittedCanvasClearsThePanels_data()
{
    // The expected scales fit a canvas that stays centred in the viewport, so the wider covered
    // edge counts on both sides, less 16 pixels. Across: 1000 - 2 * 71 - 16 = 842; down: 500 - 2 *
    // 55 - 16 = 374. The smaller of the two ratios wins: for 400 x 100, 842 / 400 is below 374 /
    // 100.
    QTest::addColumn<QSizeF>("canvas");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<QRect>("open");
    QTest::addColumn<double>("scale");
    // The tool column on the left, the action bar on top.
    const QRect open(QPoint(71, 55), QPoint(999, 499));
    QTest::newRow("the height decides") << QSizeF(200, 200) << QSize(1000, 500) << open << 374.0 / 200;
    QTest::newRow("the width decides") << QSizeF(400, 100) << QSize(1000, 500) << open << 842.0 / 400;
    // The right edge now covers 200 pixels, more than the 71 on the left, which gives 1000 - 2 *
    // 200 - 16 = 584.
    QTest::newRow("the property panel over the right side")
        << QSizeF(200, 200) << QSize(1000, 1000) << QRect(QPoint(71, 55), QPoint(799, 999)) << 584.0 / 200;
    // The open area ends above where it starts (55 down to 29), so nothing can be fitted and the
    // plain 845 over the longer side is expected.
    QTest::newRow("not laid out yet") << QSizeF(200, 100) << QSize(100, 30) << QRect(QPoint(71, 55), QPoint(99, 29))
                                      << 845.0 / 200;
}

void tst_CanvasGeometry::fittedCanvasClearsThePanels()
{
    QFETCH(QSizeF, canvas);
    QFETCH(QSize, viewport);
    QFETCH(QRect, open);
    QFETCH(double, scale);
    QCOMPARE(CanvasGeometry::fitScale(canvas, viewport, open), scale);
}

void tst_CanvasGeometry::onlyTheScaleTermsChange()
{
    const QTransform turned = QTransform().rotate(30).translate(7, 9);
    const QTransform scaled = CanvasGeometry::withScale(turned, 4);
    QCOMPARE(scaled.m11(), 4.0);
    QCOMPARE(scaled.m22(), 4.0);
    // Member pointers let one loop check the seven terms other than m11 and m22; the rotation and
    // the shift make sure that several of them are not zero beforehand.
    for (auto term : {&QTransform::m12, &QTransform::m13, &QTransform::m21, &QTransform::m23, &QTransform::m31,
                      &QTransform::m32, &QTransform::m33})
        QCOMPARE((scaled.*term)(), (turned.*term)());

    // The view keeps its rotation when the canvas is applied.
    layerMainWindow window;
    // A quarter turn moves the scale into m12 and m21 and leaves m11 at zero. Applying the canvas
    // must write m11 and m22 without touching the other two, so a rebuilt transform would fail
    // here.
    window.getView()->rotate(90);
    const QTransform before = window.getView()->transform();
    window.changeCanvasW();
    const QTransform after = window.getView()->transform();
    QCOMPARE(after.m12(), before.m12());
    QCOMPARE(after.m21(), before.m21());
    QCOMPARE(after.m11(), 845.0 / 200);
}

void tst_CanvasGeometry::windowFollowsTheTravel_data()
{
    QTest::addColumn<int>("machineType");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("corner origin") << int(MachineType::Default) << QRectF(0, -300, 400, 300);
    QTest::newRow("YQB, centred") << int(MachineType::YQB) << QRectF(-200, -150, 400, 300);
}

void tst_CanvasGeometry::windowFollowsTheTravel()
{
    QFETCH(int, machineType);
    QFETCH(QRectF, expected);
    const TravelGuard travel(400, 300);
    FakeMainWindow main;
    // Set before the window is built, so the window finds the machine type whether it asks for it
    // in its constructor or later.
    main.machineType = MachineType(machineType);
    auto *window = new layerMainWindow(&main, &main);
    QSignalSpy canvas(window, &layerMainWindow::changeCanvas);
    window->setCanvasWidth(400);
    window->setCanvasHeight(300);
    QCOMPARE(window->getScene()->sceneRect(), expected);
    QCOMPARE(window->getView()->sceneRect(), expected.adjusted(-20, -20, 20, 20));
    QCOMPARE(window->getView()->transform().m11(), 845.0 / 400);
    QCOMPARE(window->getView()->transform().m22(), 845.0 / 400);
    QCOMPARE(window->getView()->getViewScale(), 845.0 / 400);
    // Each setter announces the canvas once. The last signal must carry both sizes, not just the
    // height that changed.
    QCOMPARE(canvas.count(), 2);
    QCOMPARE(canvas.last().at(0).toDouble(), 400.0);
    QCOMPARE(canvas.last().at(1).toDouble(), 300.0);
    // Both rows expect this value, the centred machine included: centring shows in the scene
    // rectangle and not in the reported coordinate system.
    QCOMPARE(canvas.last().at(2).value<ECoordinateSystem>(), CoordinateLeftBottom);
}

void tst_CanvasGeometry::workOffsetMovesTheCanvas()
{
    layerMainWindow window;
    window.setMachinePosX(10);
    window.setMachinePosY(20);
    window.setWorkPosX(0);
    window.setWorkPosY(0);
    QCOMPARE(window.getScene()->sceneRect(), QRectF(0, -200, 200, 200));   // stored only
    // The four setters above leave the scene alone; the offset takes effect when the canvas is
    // next applied. The numbers are those of the "work offset" row in sceneRectangle_data.
    window.changeCanvasH();
    QCOMPARE(window.getScene()->sceneRect(), QRectF(-10, -180, 200, 200));
}

void tst_CanvasGeometry::travelOfNothingKeepsTheCanvas_data()
{
    QTest::addColumn<double>("travel");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -5.0;
    // NaN compares false with everything, so a test such as travel <= 0 would let it through.
    QTest::newRow("not a number") << qQNaN();
}

void tst_CanvasGeometry::travelOfNothingKeepsTheCanvas()
{
    QFETCH(double, travel);
    layerMainWindow window;
    QSignalSpy canvas(&window, &layerMainWindow::changeCanvas);
    const double scale = window.getView()->transform().m11();
    window.setCanvasWidth(travel);
    window.setCanvasHeight(travel);
    QCOMPARE(window.getScene()->sceneRect(), QRectF(0, -200, 200, 200));
    QCOMPARE(window.getView()->transform().m11(), scale);
    // A refused size must also stay silent, or listeners would be told of a canvas that was not
    // applied.
    QCOMPARE(canvas.count(), 0);
}

void tst_CanvasGeometry::maximumFeedLimitsTheSpeedSlider_data()
{
    // The slider ends one below the feed, and never below zero: 12000 gives 11999, while 0 and -5
    // would give -1 and -6 and are held at 0.
    QTest::addColumn<int>("feed");
    QTest::addColumn<int>("maximum");
    QTest::newRow("12000") << 12000 << 11999;
    QTest::newRow("5000") << 5000 << 4999;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-5") << -5 << 0;
}

void tst_CanvasGeometry::maximumFeedLimitsTheSpeedSlider()
{
    QFETCH(int, feed);
    QFETCH(int, maximum);
    layerMainWindow window;
    window.setMaxRunSpeed(feed);
    QCOMPARE(control<QSlider>(&window, "runSpeed")->maximum(), maximum);
}

void tst_CanvasGeometry::laserMarkerAtTheOrigin()
{
    layerMainWindow window;
    QGraphicsEllipseItem *marker = window.getLaserMarker();
    QCOMPARE(marker->scene(), window.getScene());
    QCOMPARE(marker->pos(), QPointF());
    // The circle's rectangle is centred on the item's own origin, so pos() is the middle of the
    // spot and moving the marker needs no correction for its radius.
    QCOMPARE(marker->rect(), QRectF(-1, -1, 2, 2));
    QCOMPARE(marker->zValue(), 100.0);
    QCOMPARE(marker->brush().color(), QColor(244, 94, 0));
}

// The test object lives for this one call; qExec's result is zero when nothing failed, which is
// what lets main add the results up.
int runCanvasGeometryTests(int argc, char **argv)
{
    tst_CanvasGeometry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_canvasgeometry.moc"
