/*
 * Checks how layout items take their geometry, laser powers and handle sizes, and how mouse drags
 * on them turn into commands. Drag tests put an item on a LayoutCanvas, simulate press, move and
 * release, and then compare the item with the single command that the window recorded. Other tests
 * build items without a scene and look at copied attributes, handle pictures or painted pixels
 * directly. Power values depend on the process-wide GrblSettingsMirror, so a test that changes the
 * range relies on cleanup to put it back. Several expected numbers follow from the canvas zoom,
 * which sets the handle margin and size.
 */
#include "grblreplies.h"
#include "grblsettingsmirror.h"
#include "laserpowerrange.h"
#include "layergraphicsitemlinesegment.h"
#include "layergraphicsshapes.h"
#include "layoutcanvas.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <cmath>

class tst_LayoutItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void powerPercent_data();
    void powerPercent();
    void copyKeepsGeometryAndRequantisesPowers();
    void copyFromOtherClassOrEmptyRangeChangesNothingBad();
    void constructionFollowsTheViewScale();
    void resizeDrag_data();
    void resizeDrag();
    void zeroRatioNeverMakesAnInfiniteSize();
    void narrowItemResizesFromBothBottomCorners();
    void moveDragPushesOneMoveAndStaysDropped();
    void clickWithoutMovementPushesNothing();
    void rotateDragWrapsAndStartsFromLastRelease();
    void removeHandlePushesRemoveEvenAfterDrag();
    void releaseRaisesItemAndLeavesMarkerAlone();
    void panelFollowsDragOnceItPauses();
    void handlePicturesLoad();
    void shapeStrokeStaysInsideItsBox_data();
    void shapeStrokeStaysInsideItsBox();
};

namespace {

// Feeds the range in as parsed setting lines, $31 for the lowest and $30 for the highest S value.
// The mirror is a singleton, so the change reaches every item that converts a power afterwards.
void setPowerRange(int lowest, int highest)
{
    GrblSettingsMirror &mirror = GrblSettingsMirror::instance();
    mirror.store(SettingReply::parse(QStringLiteral("$31=%1").arg(lowest)));
    mirror.store(SettingReply::parse(QStringLiteral("$30=%1").arg(highest)));
}

// A null scene is allowed, and so is a default QSizeF, which the copy tests use so that a correct
// size can only come from the copy.
ItemCreateInfo shapeInfo(QGraphicsScene *scene, QSizeF size, QPointF pos = QPointF())
{
    ItemCreateInfo info;
    info.scene = scene;
    info.pos = pos;
    info.size = size;
    return info;
}

// The item at the view's zoom 2: handle margin 5 mm, handles 10 mm wide, so
// a 20 x 10 item at the origin has its frame corners at (±15, ±10).
const QPointF bottomRight(15, 10);
// The corners differ in purpose: in the tests below a press at bottom right resizes, at bottom
// left rotates and at top right removes.
const QPointF bottomLeft(-15, 10);
const QPointF topRight(15, -10);

// Gives the recorded command if it is the only one and has the wanted type. Otherwise it gives a
// static stand-by command of type -1 without items, so a wrong or extra command shows up as a
// failed comparison and not as a crash. The reference is good only until commands is cleared.
const ItemCommand &onlyCommand(const LayoutCanvas &canvas, int type)
{
    static const ItemCommand none({}, -1, nullptr);
    if (canvas.window.commands.size() != 1)
        return none;
    const ItemCommand &command = *canvas.window.commands.front();
    return command.getType() == type ? command : none;
}

} // namespace

void tst_LayoutItems::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so the item pointer type must be registered
    // before a spy can record it.
    qRegisterMetaType<layerGraphicsItem *>();
}

void tst_LayoutItems::cleanup()
{
    // Runs after each test function and each data row, and so undoes whatever range that run had
    // set, even if it failed halfway.
    setPowerRange(0, 1000);
}

void tst_LayoutItems::powerPercent_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("sValue");
    QTest::addColumn<int>("shownPercent");
    QTest::newRow("0..1000, 37 %") << 0 << 1000 << 37 << 370 << 37;
    // S is lowest + (highest - lowest) * percent / 100, here 100 + 900 * 0.37 = 433.
    QTest::newRow("100..1000, 37 %") << 100 << 1000 << 37 << 433 << 37;
    // Both directions cut off fractions: 10 + 990 * 0.33 = 336.7 becomes 336, and (336 - 10) / 990
    // is 32.9 %, shown as 32. A percentage therefore need not survive the round trip.
    QTest::newRow("10..1000, 33 % shows 32") << 10 << 1000 << 33 << 336 << 32;
    QTest::newRow("10..1000, 1 % shows 0") << 10 << 1000 << 1 << 19 << 0;
    QTest::newRow("10..1000, 100 %") << 10 << 1000 << 100 << 1000 << 100;
    // With no span the S value is the lowest one whatever the percentage, and the way back must
    // give 0 without dividing by zero.
    QTest::newRow("empty range") << 500 << 500 << 60 << 500 << 0;
}

void tst_LayoutItems::powerPercent()
{
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(int, percent);
    QFETCH(int, sValue);
    QFETCH(int, shownPercent);
    setPowerRange(lowest, highest);
    layerGraphicsItemRect item(shapeInfo(nullptr, QSizeF(10, 10)));
    item.setLaserPowerPercent(percent);
    item.setLaserPowerMinPercent(percent);
    QCOMPARE(item.getLaserPower(), sValue);
    QCOMPARE(item.getLaserPowerMin(), sValue);
    QCOMPARE(LaserPowerRange::percent(sValue), shownPercent);
}

void tst_LayoutItems::copyKeepsGeometryAndRequantisesPowers()
{
    setPowerRange(10, 1000);
    ItemCreateInfo info = shapeInfo(nullptr, QSizeF(30, 12), QPointF(10, 20));
    info.color = Qt::red;
    info.penWidthF = 0.4;
    info.fill = true;
    layerGraphicsItemRect source(info);
    source.setRotateAngle(30);
    source.setEqualProportion(true);
    source.setPaintCounts(3);
    source.setRunSpeed(4000);
    source.setEngravingMethod(EngravingInsideOut);
    source.setOverscan(false);
    source.setOverscanMM(9);
    source.setLaserPowerPercent(50);      // S 505
    source.setLaserPowerMinPercent(20);   // S 208
    QCOMPARE(source.getLaserPower(), 505);

    // Changed after the source got its powers, so the cut to whole percent becomes visible. In the
    // new range S 505 is 50.5 %, cut to 50 and stored as 500; S 208 is 20.8 %, cut to 20 and
    // stored as 200.
    setPowerRange(0, 1000);
    layerGraphicsItemRect copy(shapeInfo(nullptr, QSizeF()));
    copy.copyAttributes(&source);
    // The copy lands 50 mm to the right of and 50 mm below the source at (10, 20).
    QCOMPARE(copy.pos(), QPointF(60, 70));
    QCOMPARE(copy.getSize(), QSizeF(30, 12));
    QCOMPARE(copy.getRotateAngle(), 30.0);
    QCOMPARE(copy.transform(), QTransform().rotate(30));
    QVERIFY(copy.getEqualProportion());
    // The ratio is width over height, 30 / 12.
    QCOMPARE(copy.getProportion(), 2.5);
    QCOMPARE(copy.getPaintCounts(), 3);
    QCOMPARE(copy.getRunSpeed(), 4000);
    QCOMPARE(copy.getEngravingMethod(), int(EngravingInsideOut));
    QCOMPARE(copy.getLaserPower(), 500);
    QCOMPARE(copy.getLaserPowerMin(), 200);
    // Overscan is the exception among the attributes set above: the source has it off with 9 mm,
    // yet the copy keeps its own values, on and 5 mm.
    QVERIFY(copy.getOverscan());
    QCOMPARE(copy.getOverscanMM(), 5);
    QCOMPARE(copy.getColor(), QColor(Qt::red));
    QCOMPARE(copy.getPenWidthF(), 0.4);
    QVERIFY(copy.getFill());
    QVERIFY(copy.objectName() != source.objectName());
}

void tst_LayoutItems::copyFromOtherClassOrEmptyRangeChangesNothingBad()
{
    layerGraphicsItemRect rect(shapeInfo(nullptr, QSizeF(30, 12), QPointF(10, 20)));
    layerGraphicsItemTriangle triangle(shapeInfo(nullptr, QSizeF(5, 5)));
    // Neither a source of another kind nor a null source may change anything, so size, position
    // and kind are compared only after both calls.
    triangle.copyAttributes(&rect);
    triangle.copyAttributes(nullptr);
    QCOMPARE(triangle.getSize(), QSizeF(5, 5));
    QCOMPARE(triangle.pos(), QPointF());
    QCOMPARE(triangle.getKind(), int(KindTriangle));

    // With $30 equal to $31 there is no percentage to cut to: S stays.
    setPowerRange(1000, 1000);
    layerGraphicsItemRect copy(shapeInfo(nullptr, QSizeF()));
    copy.copyAttributes(&rect);
    // Going through a percentage would have ended at 1000, the only S value in this range.
    QCOMPARE(copy.getLaserPower(), 500);
    QCOMPARE(copy.getLaserPowerMin(), 200);
}

void tst_LayoutItems::constructionFollowsTheViewScale()
{
    LayoutCanvas canvas(4);
    auto *earlier = canvas.add(new layerGraphicsItemRect(shapeInfo(canvas.scene, QSizeF(5, 5))));
    QVERIFY(earlier->isSelected());
    // Building an item takes over the selection of the scene given in its info, although the item
    // itself is not added to that scene.
    layerGraphicsItemCircular item(shapeInfo(canvas.scene, QSizeF(8, 6), QPointF(3, 4)));
    QVERIFY(!earlier->isSelected());
    QVERIFY(item.isSelected());
    QVERIFY(!item.scene());
    QCOMPARE(item.pos(), QPointF(3, 4));
    // Sizes on screen stay constant, so the values in mm shrink with the zoom: 10 / 4 = 2.5 for
    // the margin, 20 / 4 = 5 for the handles and 1 / 4 = 0.25 for the frame pen.
    QCOMPARE(item.getHandleMargin(), 2.5);
    QCOMPARE(item.getHandleSize(), 5.0);
    QCOMPARE(item.getFramePenWidth(), 0.25);
    QCOMPARE(item.getKind(), int(KindCircular));
    QVERIFY(item.objectName().startsWith("shape "));
    QVERIFY(item.flags() == QGraphicsItem::ItemIsSelectable);
    // Half the size plus the margin plus half a handle: 4 + 2.5 + 2.5 = 9 across and 3 + 2.5 + 2.5
    // = 8 down.
    QCOMPARE(item.boundingRect(), QRectF(-9, -8, 18, 16));

    // Without a view the handles are sized for zoom 1.
    layerGraphicsScene bare;
    layerGraphicsItemRect unseen(shapeInfo(&bare, QSizeF(5, 5)));
    QCOMPARE(unseen.getHandleMargin(), 10.0);
    QCOMPARE(unseen.getHandleSize(), 20.0);
    QCOMPARE(unseen.getFramePenWidth(), 1.0);

    canvas.view.setViewScale(8);
    // An item already in the scene follows a later zoom change: 20 / 8 = 2.5.
    QCOMPARE(earlier->getHandleSize(), 2.5);
}

void tst_LayoutItems::resizeDrag_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QSizeF>("size");
    // Grabbed width and height are 2|x| - 15 and 2|y| - 15 at zoom 2.
    QTest::newRow("free") << int(KindRect) << false << QPointF(20, 15) << 0 << QSizeF(25, 15);
    // The formula gives 2 * 2 - 15 = -11 and 2 * 1 - 15 = -13, which are raised to the smallest
    // size of 1 x 1.
    QTest::newRow("below the limits") << int(KindRect) << false << QPointF(2, 1) << 0 << QSizeF(1, 1);
    // A triangle has a larger minimum height than the rectangle, 3 mm instead of 1.
    QTest::newRow("triangle limits") << int(KindTriangle) << false << QPointF(2, 1) << 0 << QSizeF(1, 3);
    // The pointer asks for 25 x 15; the larger side wins and is used for both.
    QTest::newRow("ellipse is a circle") << int(KindCircular) << false << QPointF(20, 15) << 0 << QSizeF(25, 25);
    QTest::newRow("Shift alone squares") << int(KindRect) << false << QPointF(20, 15) << int(Qt::ShiftModifier)
                                         << QSizeF(25, 25);
    QTest::newRow("Shift with Ctrl does not") << int(KindRect) << false << QPointF(20, 15)
                                              << int(Qt::ShiftModifier | Qt::ControlModifier) << QSizeF(25, 15);
    // The lock keeps the starting ratio of 20 / 10 = 2. The pointer asks for 25 x 15, and the
    // height is then derived as 25 / 2 = 12.5.
    QTest::newRow("locked, width leads") << int(KindRect) << true << QPointF(20, 15) << 0 << QSizeF(25, 12.5);
    // The pointer asks for 17 x 25 here, so the height is kept and the width becomes 25 * 2 = 50.
    QTest::newRow("locked, height leads") << int(KindRect) << true << QPointF(16, 20) << 0 << QSizeF(50, 25);
    // The lower limits outrank the lock: the result is 1 x 1 although the ratio is 2.
    QTest::newRow("locked below the limits") << int(KindRect) << true << QPointF(2, 1) << 0 << QSizeF(1, 1);
}

void tst_LayoutItems::resizeDrag()
{
    QFETCH(int, kind);
    QFETCH(bool, locked);
    QFETCH(QPointF, to);
    QFETCH(int, modifiers);
    QFETCH(QSizeF, size);
    LayoutCanvas canvas;
    ItemCreateInfo info = shapeInfo(canvas.scene, QSizeF(20, 10));
    info.equalProportion = locked;
    layerGraphicsShapeItem *item = nullptr;
    if (kind == KindTriangle)
        item = canvas.add(new layerGraphicsItemTriangle(info));
    else if (kind == KindCircular)
        item = canvas.add(new layerGraphicsItemCircular(info));
    else
        item = canvas.add(new layerGraphicsItemRect(info));
    // The modifiers travel through the data table as an int and are turned back into flags here.
    canvas.drag(bottomRight, to, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(item->getSize(), size);
    const ItemCommand &command = onlyCommand(canvas, CommandResize);
    QCOMPARE(command.getItems(), (QVector<layerGraphicsItem *>{item}));
    QCOMPARE(command.getOldSize(), QSizeF(20, 10));
    QCOMPARE(command.getNewSize(), size);
    QCOMPARE(command.getWindow(), static_cast<LayoutWindowInterface *>(&canvas.window));
    // A resize works around the item's centre, so its position must not change.
    QCOMPARE(item->pos(), QPointF());
}

void tst_LayoutItems::zeroRatioNeverMakesAnInfiniteSize()
{
    LayoutCanvas canvas;
    ItemCreateInfo info = shapeInfo(canvas.scene, QSizeF(20, 0));
    info.equalProportion = true;
    auto *item = canvas.add(new layerGraphicsItemRect(info));
    item->setEqualProportion(true);
    // 20 / 0 would be infinite, and a later locked resize would multiply by it. Such a ratio is
    // replaced by 1.
    QCOMPARE(item->getProportion(), 1.0);
    // The ratio of a shape without height is no ratio: the lock keeps 1.
    canvas.drag(QPointF(15, 5), QPointF(20, 15));
    QCOMPARE(item->getSize(), QSizeF(25, 25));

    item->setSize(QSizeF(0, 10));
    item->setEqualProportion(true);
    // Zero and NaN are refused by the setter too, and a width of 0 gives no usable ratio either,
    // so the value stays at 1.
    item->setProportion(0);
    item->setProportion(qQNaN());
    QCOMPARE(item->getProportion(), 1.0);
}

void tst_LayoutItems::narrowItemResizesFromBothBottomCorners()
{
    LayoutCanvas canvas;
    auto *item = canvas.add(new layerGraphicsItemRect(shapeInfo(canvas.scene, QSizeF(1, 40))));
    item->setHandleSize(12);   // both bottom corners (±5.5, 25) are within 6 mm of (0, 25)
    // This point lies 5.5 mm from both corners, so the resize and rotate handles overlap on it.
    // Resize has to win, which the unchanged angle confirms.
    canvas.press(QPointF(0, 25));
    canvas.moveTo(QPointF(10, 30));
    canvas.release(QPointF(10, 30));
    QVERIFY(onlyCommand(canvas, CommandResize).getType() == CommandResize);
    QCOMPARE(item->getRotateAngle(), 0.0);
}

void tst_LayoutItems::moveDragPushesOneMoveAndStaysDropped()
{
    LayoutCanvas canvas;
    auto *item = canvas.add(new layerGraphicsItemRect(shapeInfo(canvas.scene, QSizeF(20, 10))));
    canvas.press(QPointF(1, 1));
    canvas.moveTo(QPointF(5, 0));
    // The second move checks that the command holds the whole way from press to release and not
    // just the last step.
    canvas.moveTo(QPointF(13.5, -2));
    canvas.release(QPointF(13.5, -2));
    // The drag has already put the item at (12.5, -3). If pushing the command applied the offset
    // once more, it would end at (25, -6).
    QCOMPARE(item->pos(), QPointF(12.5, -3));
    const ItemCommand &command = onlyCommand(canvas, CommandMove);
    QCOMPARE(command.getOffset(), QPointF(12.5, -3));
    QCOMPARE(command.getItems(), (QVector<layerGraphicsItem *>{item}));
    QVERIFY(item->isSelected());
}

void tst_LayoutItems::clickWithoutMovementPushesNothing()
{
    LayoutCanvas canvas;
    auto *item = canvas.add(new layerGraphicsItemRect(shapeInfo(canvas.scene, QSizeF(20, 10))));
    // Covers the body, the resize handle and the rotate handle. The top right corner is left out
    // because a click there does push a command. For the resize handle the drag formula would give
    // 15 x 5 at its own corner, so a click without movement must not reach it.
    for (const QPointF &at : {QPointF(1, 1), bottomRight, bottomLeft}) {
        canvas.press(at);
        canvas.release(at);
    }
    QVERIFY(canvas.window.commands.empty());
    QCOMPARE(item->pos(), QPointF());
    QCOMPARE(item->getSize(), QSizeF(20, 10));

    // An unselected item is only selected by a press: a drag does not move it.
    item->setSelected(false);
    canvas.drag(QPointF(1, 1), QPointF(6, 6));
    QVERIFY(item->isSelected());
    QCOMPARE(item->pos(), QPointF());
    QVERIFY(canvas.window.commands.empty());

    // The right button belongs to the context menu.
    canvas.press(QPointF(1, 1), Qt::RightButton);
    canvas.moveTo(QPointF(9, 9));
    canvas.release(QPointF(9, 9), Qt::RightButton);
    QCOMPARE(item->pos(), QPointF());
    QVERIFY(canvas.window.commands.empty());
}

void tst_LayoutItems::rotateDragWrapsAndStartsFromLastRelease()
{
    LayoutCanvas canvas;
    auto *item = canvas.add(new layerGraphicsItemRect(shapeInfo(canvas.scene, QSizeF(20, 10))));
    canvas.drag(bottomLeft, QPointF(10, 15));
    // Seen from the centre the pointer goes from (-15, 10) to (10, 15), a quarter turn backwards.
    // The angle is kept within one turn, so -90 is stored as 270.
    QCOMPARE(item->getRotateAngle(), 270.0);
    const QPointF turned = item->mapToScene(QPointF(1, 0));
    // Uses an absolute tolerance because a relative comparison of doubles is of no use around
    // zero.
    QVERIFY(std::abs(turned.x()) < 1e-9 && std::abs(turned.y() + 1) < 1e-9);
    QCOMPARE(onlyCommand(canvas, CommandRotate).getNewAngle(), 270.0);
    QCOMPARE(onlyCommand(canvas, CommandRotate).getOldAngle(), 0.0);

    // Needed because onlyCommand accepts a single recorded command, and the second drag adds
    // another.
    canvas.window.commands.clear();
    // Rotated by 270 degrees the rotate handle sits at (10, 15); half a turn
    // more wraps to 90.
    canvas.drag(QPointF(10, 15), QPointF(-10, -15));
    QVERIFY(qFuzzyCompare(item->getRotateAngle(), 90.0));
    QVERIFY(qFuzzyCompare(onlyCommand(canvas, CommandRotate).getOldAngle(), 270.0));
}

void tst_LayoutItems::removeHandlePushesRemoveEvenAfterDrag()
{
    LayoutCanvas canvas;
    auto *item = canvas.add(new layerGraphicsItemRect(shapeInfo(canvas.scene, QSizeF(20, 10))));
    QSignalSpy cleared(canvas.scene, &layerGraphicsScene::updateAttribute);
    // The press decides: letting go far from the handle, at (40, -30), still removes the item and
    // does not move it.
    canvas.drag(topRight, QPointF(40, -30));
    const ItemCommand &command = onlyCommand(canvas, CommandRemove);
    QCOMPARE(command.getItems(), (QVector<layerGraphicsItem *>{item}));
    QCOMPARE(item->pos(), QPointF());
    QVERIFY(!item->scene());
    QVERIFY(!cleared.isEmpty());
    // The scene announces the removal with a null item, so whoever listens no longer presents the
    // removed one.
    QCOMPARE(cleared.last().at(0).value<layerGraphicsItem *>(), nullptr);

    // The next press on the item is an ordinary one again.
    canvas.window.commands.clear();
    canvas.press(QPointF(1, 1));
    canvas.release(QPointF(1, 1));
    QVERIFY(canvas.window.commands.empty());
}

void tst_LayoutItems::releaseRaisesItemAndLeavesMarkerAlone()
{
    LayoutCanvas canvas;
    auto *background = canvas.scene->addPixmap(QPixmap(4, 4));
    auto *marker = canvas.scene->addEllipse(-1, -1, 2, 2);
    marker->setZValue(100);
    auto *other = canvas.add(new layerGraphicsItemRect(shapeInfo(canvas.scene, QSizeF(4, 4), QPointF(60, 60))));
    other->setZValue(1);
    auto *item = canvas.add(new layerGraphicsItemRect(shapeInfo(canvas.scene, QSizeF(20, 10))));
    // Away from the origin on purpose, since the marker and the background lie there and the
    // marker's z value of 100 would put it in front of the item.
    canvas.press(QPointF(5, 3));
    canvas.release(QPointF(5, 3));
    // Layout items are restacked from 0 with the released one on top, and the plain pixmap goes
    // beneath them at -1. The ellipse keeps its value and so stays above everything.
    QCOMPARE(item->zValue(), 1.0);
    QCOMPARE(other->zValue(), 0.0);
    QCOMPARE(background->zValue(), -1.0);
    QCOMPARE(marker->zValue(), 100.0);
}

void tst_LayoutItems::panelFollowsDragOnceItPauses()
{
    LayoutCanvas canvas;
    auto *item = canvas.add(new layerGraphicsItemRect(shapeInfo(canvas.scene, QSizeF(20, 10))));
    QSignalSpy refreshed(item, &layerGraphicsItem::updateAttribute);
    canvas.press(QPointF(1, 1));
    QCOMPARE(refreshed.count(), 1);
    canvas.moveTo(QPointF(3, 3));
    canvas.moveTo(QPointF(4, 4));
    QCOMPARE(refreshed.count(), 1);
    // QTRY_COMPARE keeps the event loop running until the delayed refresh arrives. Both moves
    // together cause just one, and the release adds another at once.
    QTRY_COMPARE(refreshed.count(), 2);
    canvas.release(QPointF(4, 4));
    QCOMPARE(refreshed.count(), 3);
    QCOMPARE(refreshed.last().at(0).value<layerGraphicsItem *>(), item);
}

void tst_LayoutItems::handlePicturesLoad()
{
    layerGraphicsItemRect item(shapeInfo(nullptr, QSizeF(5, 5)));
    for (const QImage &image : {item.getRemoveIdleImage(), item.getResizeIdleImage(), item.getRotateIdleImage(),
                                item.getRemoveHotImage(), item.getResizeHotImage(), item.getRotateHotImage()})
        QVERIFY(!image.isNull());
    QVERIFY(item.getRemoveIdleImage() != item.getRemoveHotImage());
}

void tst_LayoutItems::shapeStrokeStaysInsideItsBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("inked");
    QTest::addColumn<QPoint>("blank");
    // 10 x 10 mm at 20 px/mm with its box from pixel 20 to 219. A 0.5 mm pen
    // fills the box's edge exactly: pixels 20-29 and 210-219.
    QTest::newRow("rect left edge") << int(KindRect) << QPoint(20, 120) << QPoint(19, 120);
    // Pixel 29 is the last of the ten that 0.5 mm covers at 20 px/mm. Pixel 30 being blank also
    // shows that the inside is not filled.
    QTest::newRow("rect left stroke") << int(KindRect) << QPoint(29, 120) << QPoint(30, 120);
    QTest::newRow("rect right edge") << int(KindRect) << QPoint(219, 120) << QPoint(220, 120);
    QTest::newRow("rect right stroke") << int(KindRect) << QPoint(210, 120) << QPoint(209, 120);
    QTest::newRow("rect corner") << int(KindRect) << QPoint(20, 20) << QPoint(19, 19);
    // The blank pixel lies inside the box but outside the curve, so it tells an ellipse from a
    // rectangle.
    QTest::newRow("ellipse") << int(KindCircular) << QPoint(22, 120) << QPoint(22, 22);
    QTest::newRow("triangle apex") << int(KindTriangle) << QPoint(120, 26) << QPoint(40, 40);
    QTest::newRow("triangle base") << int(KindTriangle) << QPoint(120, 219) << QPoint(120, 220);
}

void tst_LayoutItems::shapeStrokeStaysInsideItsBox()
{
    QFETCH(int, kind);
    QFETCH(QPoint, inked);
    QFETCH(QPoint, blank);
    ItemCreateInfo info = shapeInfo(nullptr, QSizeF(10, 10));
    info.penWidthF = 0.5;
    // No scene takes ownership of the item here, so the smart pointer has to delete it.
    std::unique_ptr<layerGraphicsShapeItem> item;
    if (kind == KindTriangle)
        item = std::make_unique<layerGraphicsItemTriangle>(info);
    else if (kind == KindCircular)
        item = std::make_unique<layerGraphicsItemCircular>(info);
    else
        item = std::make_unique<layerGraphicsItemRect>(info);
    // A newly built item is selected, as constructionFollowsTheViewScale shows. Only the bare
    // shape is wanted in the pixels.
    item->setSelected(false);
    QImage canvas(240, 240, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // paint() is called directly, so the painter must be given the item's coordinates by hand,
    // with the item's centre at pixel (120, 120). Scaling first would turn the shift into 120 mm,
    // far outside the image.
    painter.translate(120, 120);
    painter.scale(20, 20);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    // The painter has to finish before the pixels are read from the image.
    painter.end();
    // The limits of 60 and 200 leave room for smoothed edges, and the message prints the grey
    // value found.
    QVERIFY2(qGray(canvas.pixel(inked)) < 60, qPrintable(QString::number(qGray(canvas.pixel(inked)))));
    QVERIFY2(qGray(canvas.pixel(blank)) > 200, qPrintable(QString::number(qGray(canvas.pixel(blank)))));
}

// Counterpart of runItemUndoTests, with the same need for an existing QApplication, here for the
// views and pixmaps.
int runLayoutItemsTests(int argc, char **argv)
{
    tst_LayoutItems test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layoutitems.moc"
