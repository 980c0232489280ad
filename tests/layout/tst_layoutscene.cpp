/*
 * Plays pointer and menu events into a layout scene and checks what comes out: item positions,
 * recorded commands, machine command strings and grid labels. Each test builds its own
 * LayoutCanvas, sends clicks and drags in canvas coordinates in mm, then reads the scene and the
 * lists kept by canvas.window. Slots ending in _data supply the rows for the slot of the same
 * name. The widgets need a running QApplication, which runLayoutSceneTests expects its caller to
 * have created.
 */
#include "canvasgrid.h"
#include "layergraphicsitemlinesegment.h"
#include "layergraphicsshapes.h"
#include "layoutcanvas.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGraphicsEllipseItem>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <algorithm>

// QtTest finds the private slots through the meta object and runs them in the order declared. A
// test that is not declared as a slot here is not run, and since the class lives in a .cpp file
// its moc output has to be included at the end.
class tst_LayoutScene : public QObject
{
    Q_OBJECT

private slots:
    void clickToMove_data();
    void clickToMove();
    void shapeDrag_data();
    void shapeDrag();
    void shapeTakesPanelValues();
    void penToolClosesAndSnaps();
    void gridLabelsShowWorkCoordinates();
    void groupDragFromTheOriginMovesAndUndoes();
    void pasteCopiesSelectionInOneStep();
    void postponeSendsSelectionBack();
    void contextMenuOffersPasteAndSendBack();
};

namespace {

// The numbers written under the X axis at x, and left of the Y axis at y.
QStringList xLabels(const CanvasGrid &grid, double x)
{
    // A list instead of one string, so that a label written twice at the same place fails the
    // comparison.
    QStringList texts;
    for (const GridLabel &label : grid.labels) {
        // Labels of the X axis are told apart only by a rect top of exactly 2. If canvasGrid moves
        // that row, the result is empty. The 1 mm tolerance on the centre is far below the 10 mm
        // between labels, so a neighbour is not picked up.
        if (label.rect.top() == 2 && std::abs(label.rect.center().x() - x) <= 1)
            texts << label.text;
    }
    return texts;
}

QStringList yLabels(const CanvasGrid &grid, double y)
{
    QStringList texts;
    for (const GridLabel &label : grid.labels) {
        // Labels of the Y axis end exactly on x = 0, which is what separates them from the X row.
        if (label.rect.right() == 0 && std::abs(label.rect.center().y() - y) <= 1)
            texts << label.text;
    }
    return texts;
}

} // namespace

void tst_LayoutScene::clickToMove_data()
{
    // The expected feed is 30 times the distance from the laser in mm, cut to a whole number and
    // not below 600. For the point (-20, 0) the distance is sqrt(30² + 10²) = 31.62, which gives
    // 948.68 and so F948. Canvas Y grows downwards and machine Y upwards, hence the changed sign
    // of Y.
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QStringList>("sent");
    // The laser stands at (10, 10).
    QTest::newRow("40 mm away") << QPointF(10, 50) << QStringList{"G90 G1 X10.00 Y-50.00 F1200"};
    // The distance is 14.14 mm, which would give 424, so the lower limit of 600 applies.
    QTest::newRow("near the laser") << QPointF(20, 20) << QStringList{"G90 G1 X20.00 Y-20.00 F600"};
    // Both rules meet here: 20 times 30 is exactly 600.
    QTest::newRow("exactly 20 mm") << QPointF(30, 10) << QStringList{"G90 G1 X30.00 Y-10.00 F600"};
    QTest::newRow("60.5 mm away") << QPointF(70.5, 10) << QStringList{"G90 G1 X70.50 Y-10.00 F1815"};
    QTest::newRow("on the X axis, no minus zero") << QPointF(-20, 0) << QStringList{"G90 G1 X-20.00 Y0.00 F948"};
    // The edge itself still counts as inside; half a millimetre further, in the next row, nothing
    // is sent.
    QTest::newRow("on the canvas edge") << QPointF(100, -100) << QStringList{"G90 G1 X100.00 Y100.00 F4263"};
    QTest::newRow("outside the canvas") << QPointF(100.5, 0) << QStringList();
}

void tst_LayoutScene::clickToMove()
{
    QFETCH(QPointF, at);
    QFETCH(QStringList, sent);
    LayoutCanvas canvas;
    // The item lies right under the click, so a click that also selected or dragged would be
    // noticed below.
    auto *item = canvas.add(new layerGraphicsItemRect(infoAt(canvas.scene, at)));
    item->setSelected(false);
    canvas.scene->setLaserPos(QPointF(10, 10));
    // The mode is set on the scene as well as on the window, and both have to agree before the
    // click.
    canvas.scene->setPositionMode(true);
    canvas.window.positionMode = true;
    canvas.click(at);
    QCOMPARE(canvas.window.machineCommands, sent);
    // With no command sent the marker is expected at the default point (0, 0), not at the refused
    // click.
    QCOMPARE(canvas.scene->getTargetMarkerPos(), sent.isEmpty() ? QPointF() : at);
    // A click moves the machine only: no item is selected or moved.
    QVERIFY(!item->isSelected());
    QVERIFY(canvas.window.commands.empty());
}

void tst_LayoutScene::shapeDrag_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("shift");
    // A default QSizeF is -1 x -1, which isValid() reports as false; shapeDrag branches on that.
    QTest::addColumn<QSizeF>("size");   // invalid: nothing drawn
    QTest::newRow("rectangle") << int(ToolRectangle) << QPointF(20, 10) << false << QSizeF(20, 10);
    // Shift makes both sides equal to the shorter one: 20 x 10 becomes 10 x 10.
    QTest::newRow("rectangle with Shift") << int(ToolRectangle) << QPointF(20, 10) << true << QSizeF(10, 10);
    QTest::newRow("triangle") << int(ToolTriangle) << QPointF(6, 30) << false << QSizeF(6, 30);
    // The ellipse gets the same treatment without Shift.
    QTest::newRow("ellipse is round") << int(ToolEllipse) << QPointF(20, 10) << false << QSizeF(10, 10);
    // Shapes are drawn down and to the right only; a negative extent on either axis draws nothing.
    QTest::newRow("dragged up") << int(ToolRectangle) << QPointF(20, -10) << false << QSizeF();
    QTest::newRow("dragged left") << int(ToolTriangle) << QPointF(-20, 10) << false << QSizeF();
    // One side below 1 mm is enough to refuse the shape, although the other is 10 mm.
    QTest::newRow("under 1 mm") << int(ToolRectangle) << QPointF(0.5, 10) << false << QSizeF();
    QTest::newRow("a click") << int(ToolEllipse) << QPointF(0, 0) << false << QSizeF();
}

void tst_LayoutScene::shapeDrag()
{
    QFETCH(int, tool);
    QFETCH(QPointF, to);
    QFETCH(bool, shift);
    QFETCH(QSizeF, size);
    LayoutCanvas canvas;
    canvas.window.toolState = tool;
    if (to == QPointF(0, 0))
        canvas.click(to);
    else
        canvas.drag(QPointF(0, 0), to, shift ? Qt::ShiftModifier : Qt::NoModifier);
    if (!size.isValid()) {
        QVERIFY(canvas.window.commands.empty());
        QVERIFY(canvas.scene->items().isEmpty());
        // A refused shape drops back to the select tool, while a drawn one leaves its tool active,
        // as the last check of this test shows.
        QCOMPARE(canvas.window.toolState, int(ToolSelect));
        QCOMPARE(canvas.window.captions.last(), LayoutWindowInterface::selectToolCaption());
        return;
    }
    QCOMPARE(canvas.window.commands.size(), size_t(1));
    const ItemCommand &command = *canvas.window.commands.front();
    QCOMPARE(command.getType(), int(CommandAdd));
    QCOMPARE(command.getItems().size(), 1);
    layerGraphicsItem *shape = command.getItems().first();
    QCOMPARE(shape->scene(), canvas.scene);
    // For these three tools the kind is the tool number less one, so renumbering either enum on
    // its own breaks the match.
    QCOMPARE(shape->getKind(), tool - 1);
    QCOMPARE(shape->getSize(), size);
    // An item's position is its centre. A 20 x 10 box drawn from (0, 0) therefore sits at (10, 5).
    QCOMPARE(shape->pos(), QPointF(size.width() / 2, size.height() / 2));
    QVERIFY(shape->isSelected());
    QCOMPARE(canvas.window.buttonRefreshes, 2);
    QCOMPARE(canvas.window.toolState, tool);
}

void tst_LayoutScene::shapeTakesPanelValues()
{
    LayoutCanvas canvas;
    canvas.window.toolState = ToolRectangle;
    canvas.window.color = Qt::red;
    canvas.window.penWidth = 0.5;
    // Indexed by fill mode: 0 draws the line only, 1 fills, and 2 sets neither flag.
    const QVector<std::pair<bool, bool>> lineOnlyAndFill{{true, false}, {false, true}, {false, false}};
    for (int mode = 0; mode < 3; ++mode) {
        canvas.window.fillMode = mode;
        // Each drag starts 20 mm below the last one and is 10 mm high, so it begins on bare canvas
        // and not on the previous shape.
        canvas.drag(QPointF(0, 20 * mode), QPointF(10, 20 * mode + 10));
        auto *shape = dynamic_cast<layerGraphicsItemRect *>(canvas.window.commands.back()->getItems().first());
        QVERIFY(shape);
        QCOMPARE(shape->getColor(), QColor(Qt::red));
        QCOMPARE(shape->getPenWidthF(), 0.5);
        QCOMPARE(std::make_pair(shape->getLineOnly(), shape->getFill()), lineOnlyAndFill.at(mode));
    }
}

void tst_LayoutScene::penToolClosesAndSnaps()
{
    // Pointer events land on whole pixels. At 4 pixels per mm the 0.25 mm used below is exactly
    // one pixel, so it survives the conversion.
    LayoutCanvas canvas(4);
    canvas.window.toolState = ToolPen;
    canvas.scene->startPenTool();
    canvas.click(QPointF(0, 0));
    // The first move only takes hold of the pointer; later ones place the cursor.
    canvas.moveTo(QPointF(5, 20));
    canvas.moveTo(QPointF(10, 20));
    QCOMPARE(canvas.scene->getCursorPos(), QPointF(10, 20));
    canvas.click(QPointF(10, 20));

    // 0.25 mm right of the point's X: the cursor sits on that X, and the
    // pointer moves by the same distance on screen (1 pixel at 4 px/mm).
    canvas.moveTo(QPointF(10.25, 40));
    QCOMPARE(canvas.scene->getCursorPos(), QPointF(10, 40));
    QCOMPARE(canvas.screenCursor.moves.last(), canvas.screenOf(QPointF(10, 40)));
    // The pointer arrives where it was put: the snap holds.
    canvas.moveTo(QPointF(10, 40));
    QCOMPARE(canvas.scene->getCursorPos(), QPointF(10, 40));
    canvas.click(QPointF(10, 40));

    // Moved away, then clicked within 3 mm of the last point: the stroke closes.
    canvas.moveTo(QPointF(13, 43));
    canvas.moveTo(QPointF(12, 42));
    // The point is 2 mm right of and 2 mm below (10, 40), a distance of 2.83 mm and so just inside
    // the limit of 3.
    canvas.click(QPointF(12, 42));
    QCOMPARE(canvas.scene->getStrokes().size(), 1);
    // The closing click is kept as a point of its own; it is neither merged with the last point
    // nor replaced by the first.
    QCOMPARE(canvas.scene->getStrokes().first(),
             (QVector<QPointF>{QPointF(0, 0), QPointF(10, 20), QPointF(10, 40), QPointF(12, 42)}));

    // The next click starts a new stroke at the cursor.
    canvas.moveTo(QPointF(40, 45));
    canvas.moveTo(QPointF(50, 60));
    canvas.click(QPointF(50, 60));
    QCOMPARE(canvas.scene->getStrokes().size(), 2);
    QCOMPARE(canvas.scene->getStrokes().last(), QVector<QPointF>{QPointF(50, 60)});
    // Drawing strokes records no command, not even when one closes.
    QVERIFY(canvas.window.commands.empty());

    // Finishing hands over the strokes, including the one with a single point, and leaves the
    // scene without any.
    const QList<QVector<QPointF>> drawn = canvas.scene->finishPenTool();
    QCOMPARE(drawn.size(), 2);
    QVERIFY(canvas.scene->getStrokes().isEmpty());
    QVERIFY(!canvas.scene->isPenToolActive());
}

void tst_LayoutScene::gridLabelsShowWorkCoordinates()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(3);
    // The area runs from -50 to 50 on both axes. That makes 11 steps of 10, less the one at 0, so
    // 10 per axis and 20 in total for labels as well as for lines.
    const CanvasGrid grid = canvasGrid(QRectF(-50, -50, 100, 100), QFontMetrics(font));
    // Work coordinates count Y upwards, so the label at canvas y = 30 reads -30, while X labels
    // keep their sign.
    QCOMPARE(yLabels(grid, 30), QStringList{"-30"});
    QCOMPARE(xLabels(grid, 30), QStringList{"30"});
    QCOMPARE(xLabels(grid, -40), QStringList{"-40"});
    QCOMPARE(yLabels(grid, -20), QStringList{"20"});
    QVERIFY(xLabels(grid, 0).isEmpty());
    QVERIFY(yLabels(grid, 0).isEmpty());
    QCOMPARE(grid.labels.size(), 20);
    for (const GridLabel &label : grid.labels)
        QVERIFY(label.text != "0");
    QCOMPARE(grid.lines.size(), 20);
    for (const QLineF &line : grid.lines) {
        const bool vertical = line.x1() == line.x2();
        // No grid line lies on an axis, so neither x = 0 nor y = 0 may turn up in the list.
        QVERIFY(vertical ? line.x1() != 0 : line.y1() != 0);
        QCOMPARE(int(vertical ? line.x1() : line.y1()) % 10, 0);
    }
}

void tst_LayoutScene::groupDragFromTheOriginMovesAndUndoes()
{
    LayoutCanvas canvas;
    QVector<layerGraphicsItem *> items;
    for (const QPointF &at : {QPointF(0, 0), QPointF(40, 0), QPointF(-40, 30)})
        items << canvas.add(new layerGraphicsItemRect(infoAt(canvas.scene, at)));
    // The band starts on bare canvas; catching more than one item is what turns group mode on.
    canvas.drag(QPointF(-80, -80), QPointF(80, 80));   // a band over all three
    QVERIFY(canvas.scene->isGroupMode());

    // (0, 0) is also the null QPointF, so code that took a null start point for "no drag yet"
    // would fail here.
    canvas.press(QPointF(0, 0));
    canvas.moveTo(QPointF(2, 3));
    // The offset counts from the press, not from the previous move: the result is (5, 5) and not
    // (2, 3) plus (5, 5).
    canvas.moveTo(QPointF(5, 5));
    canvas.release(QPointF(5, 5));
    QCOMPARE(items.at(0)->pos(), QPointF(5, 5));
    QCOMPARE(items.at(2)->pos(), QPointF(-35, 35));
    // The whole drag is one command over three items, so one undo brings them all back.
    QCOMPARE(canvas.window.commands.size(), size_t(1));
    QCOMPARE(canvas.window.commands.front()->getType(), int(CommandMove));
    QCOMPARE(canvas.window.commands.front()->getOffset(), QPointF(5, 5));
    QCOMPARE(canvas.window.commands.front()->getItems().size(), 3);
    // The drag ends the group.
    QVERIFY(!canvas.scene->isGroupMode());
    QVERIFY(canvas.scene->selectedItems().isEmpty());

    canvas.window.stack.undo();
    QCOMPARE(items.at(0)->pos(), QPointF(0, 0));
    QCOMPARE(items.at(1)->pos(), QPointF(40, 0));
    QCOMPARE(items.at(2)->pos(), QPointF(-40, 30));

    // A later drag of one item records only its own move.
    canvas.click(QPointF(40, 0));
    canvas.drag(QPointF(40, 0), QPointF(45, 0));
    // The group move was undone, so recording the new move discards it and the count is 1, not 2.
    QCOMPARE(canvas.window.stack.count(), 1);
    QCOMPARE(canvas.window.commands.back()->getItems(), QVector<layerGraphicsItem *>{items.at(1)});
    QCOMPARE(items.at(0)->pos(), QPointF(0, 0));
}

void tst_LayoutScene::pasteCopiesSelectionInOneStep()
{
    LayoutCanvas canvas;
    QVector<layerGraphicsItem *> sources{
        canvas.add(new layerGraphicsItemRect(infoAt(canvas.scene, QPointF(-40, -40)))),
        canvas.add(new layerGraphicsItemCircular(infoAt(canvas.scene, QPointF(0, -40)))),
        canvas.add(createLineSegment(canvas.scene, {{QPointF(0, 0), QPointF(6, 4)}})),
    };
    // Pasting works on the current selection; there is no separate copy step.
    for (layerGraphicsItem *source : sources)
        source->setSelected(true);
    canvas.scene->pasteItems();

    QCOMPARE(canvas.window.commands.size(), size_t(1));
    const QVector<layerGraphicsItem *> copies = canvas.window.commands.front()->getItems();
    QCOMPARE(copies.size(), 3);
    for (layerGraphicsItem *copy : copies) {
        // The selection passes from the sources to the copies, so pasting again would copy the
        // copies.
        QCOMPARE(copy->scene(), canvas.scene);
        QVERIFY(copy->isSelected());
        QVERIFY(!sources.contains(copy));
    }
    for (layerGraphicsItem *source : sources)
        QVERIFY(!source->isSelected());
    // Collected in a set because the order of the copies is left open. With the size of 3 checked
    // above, each kind occurs exactly once.
    QSet<int> kinds;
    for (layerGraphicsItem *copy : copies)
        kinds << copy->getKind();
    QCOMPARE(kinds, (QSet<int>{KindRect, KindCircular, KindLineSegment}));
    // The rectangle at (-40, -40) has its copy at (10, 10), 50 mm further on both axes.
    QVERIFY(std::any_of(copies.begin(), copies.end(), [](layerGraphicsItem *copy) {
        return copy->pos() == QPointF(10, 10) && copy->getKind() == KindRect;
    }));

    // Nothing selected: one add command over nothing.
    canvas.scene->clearSelection();
    canvas.scene->pasteItems();
    QCOMPARE(canvas.window.commands.size(), size_t(2));
    QVERIFY(canvas.window.commands.back()->getItems().isEmpty());
}

void tst_LayoutScene::postponeSendsSelectionBack()
{
    LayoutCanvas canvas;
    // A plain ellipse is not a layer item, so sending items back must leave its Z value alone.
    auto *marker = canvas.scene->addEllipse(-1, -1, 2, 2);
    marker->setZValue(100);
    auto *front = canvas.add(new layerGraphicsItemRect(infoAt(canvas.scene, QPointF(0, 0))));
    auto *other = canvas.add(new layerGraphicsItemRect(infoAt(canvas.scene, QPointF(30, 0))));
    // Both start at the same height, so the order at the end comes from the selection and not from
    // the start values.
    front->setZValue(1);
    other->setZValue(1);
    other->setSelected(false);
    front->setSelected(true);
    canvas.scene->postpone();
    // The selected item goes from 1 to -1 and the other from 1 to 0, which leaves the selected one
    // a full step below.
    QCOMPARE(front->zValue(), -1.0);
    QCOMPARE(other->zValue(), 0.0);
    QCOMPARE(marker->zValue(), 100.0);
}

void tst_LayoutScene::contextMenuOffersPasteAndSendBack()
{
    LayoutCanvas canvas;
    auto *item = canvas.add(new layerGraphicsItemRect(infoAt(canvas.scene, QPointF(0, 0))));
    QStringList offered;
    // The menu runs its own event loop inside sendEvent, so the code after that call has to wait
    // until the menu closes. The timer is queued beforehand and fires within that loop.
    QTimer::singleShot(0, [&offered] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // This returns from the lambda only; the list then stays empty and the comparison after
        // sendEvent fails.
        QVERIFY(menu);
        for (QAction *action : menu->actions())
            offered << action->text();
        // The first entry is copy and paste, which accounts for the single command and for the
        // item losing its selection to the copy.
        menu->actions().first()->trigger();
        menu->close();
    });
    const QPoint pixel = canvas.pixelOf(QPointF(0, 0));
    QContextMenuEvent event(QContextMenuEvent::Mouse, pixel, canvas.view.viewport()->mapToGlobal(pixel));
    QApplication::sendEvent(canvas.view.viewport(), &event);
    QCOMPARE(offered, (QStringList{"复制+粘贴", "置后"}));
    QCOMPARE(canvas.window.commands.size(), size_t(1));
    QVERIFY(!item->isSelected());

    // Without a selection there is no menu.
    canvas.scene->clearSelection();
    QContextMenuEvent again(QContextMenuEvent::Mouse, pixel, canvas.view.viewport()->mapToGlobal(pixel));
    QApplication::sendEvent(canvas.view.viewport(), &again);
    QVERIFY(!QApplication::activePopupWidget());
}

// Returns 0 when every check passed, as qExec does.
int runLayoutSceneTests(int argc, char **argv)
{
    tst_LayoutScene test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layoutscene.moc"
