/*
 * Drives the undo history of the layout canvas and checks what undo and redo leave behind. A test
 * puts items on a LayoutCanvas, records a change through a paste, a drag or an explicit
 * ItemCommand, and then steps canvas.window.stack back and forth. Results are read from the items
 * and from the lists the canvas window keeps, such as shown, whose last entry is null when no item
 * is presented. Item pointers taken before an undo are used again after it, so the tests rely on
 * detached items staying alive. The final test works through a layerMainWindow and its two buttons
 * instead.
 */
#include "layergraphicsitemlinesegment.h"
#include "layergraphicsitempic.h"
#include "layergraphicsshapes.h"
#include "layermainwindow.h"
#include "layoutcanvas.h"

#include <QAbstractButton>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QtTest>

// Each slot builds its own canvas or window, so no history carries over from one test to the next.
class tst_ItemUndo : public QObject
{
    Q_OBJECT

private slots:
    void pasteUndoneAndRedoneAsTheSameItems();
    void moveUndoesByTheOppositeOffset();
    void resizeOfPolylineRestoresItsStrokes();
    void rotateUndoes();
    void removeUndonePresentsThePicture();
    void detachedItemsNoLongerReachThePanel();
    void emptyCommandsOnlyRefreshThePanel();
    void windowButtonsFollowTheHistory();
};

void tst_ItemUndo::pasteUndoneAndRedoneAsTheSameItems()
{
    LayoutCanvas canvas;
    QVector<layerGraphicsItem *> sources{
        canvas.add(new layerGraphicsItemRect(infoAt(canvas.scene, QPointF(-40, -40)))),
        canvas.add(new layerGraphicsItemTriangle(infoAt(canvas.scene, QPointF(-20, -40)))),
        canvas.add(new layerGraphicsItemCircular(infoAt(canvas.scene, QPointF(0, -40)))),
    };
    for (layerGraphicsItem *source : sources)
        source->setSelected(true);
    canvas.scene->pasteItems();
    // The copies are taken from the recorded command as raw pointers. Checking these same pointers
    // after the redo proves that the original copies come back, not newly made ones.
    const QVector<layerGraphicsItem *> copies = canvas.window.commands.front()->getItems();
    QCOMPARE(canvas.scene->items().size(), 6);

    canvas.window.stack.undo();
    QCOMPARE(canvas.scene->items().size(), 3);
    for (layerGraphicsItem *copy : copies)
        QVERIFY(!copy->scene());
    QCOMPARE(canvas.window.shown.last(), nullptr);

    // The copies are out of the scene here, so this clears only what is left in it. The count of
    // three after the redo then means that the redo selected the copies and nothing else.
    canvas.scene->clearSelection();
    canvas.window.stack.redo();
    for (layerGraphicsItem *copy : copies) {
        QCOMPARE(copy->scene(), canvas.scene);
        QVERIFY(copy->isSelected());
    }
    QCOMPARE(canvas.scene->selectedItems().size(), 3);
    QCOMPARE(canvas.window.shown.last(), copies.last());
    QCOMPARE(copies.last()->zValue(), 1.0);
}

void tst_ItemUndo::moveUndoesByTheOppositeOffset()
{
    LayoutCanvas canvas;
    auto *item = canvas.add(new layerGraphicsItemRect(infoAt(canvas.scene, QPointF(0, 0), QSizeF(20, 10))));
    canvas.drag(QPointF(1, 1), QPointF(13.5, -2));
    QCOMPARE(item->pos(), QPointF(12.5, -3));
    QCOMPARE(canvas.window.stack.count(), 1);

    canvas.window.stack.undo();
    QCOMPARE(item->pos(), QPointF(0, 0));
    // Redo moves by the offset from wherever the item is then.
    item->setPos(5, 5);
    canvas.window.stack.redo();
    // The offset of the drag was (13.5 - 1, -2 - 1) = (12.5, -3), so (5, 5) becomes (17.5, 2). A
    // command that stored the end position would give (12.5, -3) instead.
    QCOMPARE(item->pos(), QPointF(17.5, 2));
    QCOMPARE(canvas.window.shown.last(), item);
}

void tst_ItemUndo::resizeOfPolylineRestoresItsStrokes()
{
    LayoutCanvas canvas;
    const PenStrokes drawing{{QPointF(0, 0), QPointF(12.7, 3.2)}, {QPointF(2, 1), QPointF(10, 1)}};
    LayerGraphicsItemLineSegment *polyline = canvas.add(createLineSegment(canvas.scene, drawing));
    const QSizeF before = polyline->getSize();
    const PenStrokes shownBefore = polyline->scaledStrokes;
    // The test never sets the size itself: pushing the command with the old and new size is what
    // brings the polyline to 24 x 6.
    canvas.scene->pushResize(new ItemCommand({polyline}, CommandResize, nullptr), before, QSizeF(24, 6));
    QCOMPARE(polyline->getSize(), QSizeF(24, 6));
    QCOMPARE(polyline->currentWidth, 24.0);
    QVERIFY(polyline->scaledStrokes != shownBefore);

    canvas.window.stack.undo();
    QCOMPARE(polyline->getSize(), before);
    QCOMPARE(polyline->currentWidth, before.width());
    QCOMPARE(polyline->currentHeight, before.height());
    // The frame is the extent cut to whole mm; the strokes come back to it.
    const double scaleX = before.width() / 12.7;
    // For a frame of 12 x 3 mm around an extent of 12.7 x 3.2 mm the factors are about 0.945 and
    // 0.938, so even the undone strokes differ slightly from the drawn ones.
    const double scaleY = before.height() / 3.2;
    const QPointF centre = polyline->center;
    for (int s = 0; s < drawing.size(); ++s) {
        for (int p = 0; p < drawing.at(s).size(); ++p) {
            const QPointF drawn = drawing.at(s).at(p);
            const QPointF expected(scaleX * (drawn.x() - centre.x()) + centre.x(),
                                   scaleY * (drawn.y() - centre.y()) + centre.y());
            QCOMPARE(polyline->scaledStrokes.at(s).at(p), expected);
        }
    }
    // The drawn strokes stay untouched by both resizes. Expected points are computed from them and
    // not from the last scaled ones, so rounding cannot build up over repeated undo and redo.
    QCOMPARE(polyline->strokes, drawing);

    canvas.window.stack.redo();
    QCOMPARE(polyline->getSize(), QSizeF(24, 6));
}

void tst_ItemUndo::rotateUndoes()
{
    LayoutCanvas canvas;
    auto *item = canvas.add(new layerGraphicsItemRect(infoAt(canvas.scene, QPointF(0, 0))));
    canvas.scene->pushRotate(new ItemCommand({item}, CommandRotate, nullptr), 0, 30);
    QCOMPARE(item->getRotateAngle(), 30.0);
    QCOMPARE(item->transform(), QTransform().rotate(30));
    canvas.window.stack.undo();
    // The angle and the transform are checked separately, because an undo that reset only the
    // stored angle would leave the item drawn at 30 degrees.
    QCOMPARE(item->getRotateAngle(), 0.0);
    QVERIFY(item->transform().isIdentity());
}

void tst_ItemUndo::removeUndonePresentsThePicture()
{
    LayoutCanvas canvas;
    auto *background = canvas.scene->addPixmap(QPixmap(4, 4));
    auto *marker = canvas.scene->addEllipse(-1, -1, 2, 2);
    marker->setZValue(100);
    QImage photo(40, 20, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    auto *picture = canvas.add(new layerGraphicsItemPic(infoAt(canvas.scene, QPointF(10, 10), QSizeF()), photo));
    auto *other = canvas.add(new layerGraphicsItemRect(infoAt(canvas.scene, QPointF(-30, 0))));
    // Starting at 1 makes the restacking visible: the undo has to lower this item to 0 for the
    // picture to lie above it at 1.
    other->setZValue(1);
    // Set to something other than ToolSelect so that the switch back to the select tool can be
    // credited to the undo.
    canvas.window.toolState = ToolPicture;

    canvas.scene->pushRemove(new ItemCommand({picture}, CommandRemove, nullptr));
    QVERIFY(!picture->scene());
    QCOMPARE(canvas.window.shown.last(), nullptr);
    QVERIFY(canvas.window.scaled.isEmpty());

    canvas.window.stack.undo();
    QCOMPARE(picture->scene(), canvas.scene);
    QVERIFY(picture->isSelected());
    QCOMPARE(picture->zValue(), 1.0);
    QCOMPARE(other->zValue(), 0.0);
    QCOMPARE(background->zValue(), -1.0);
    QCOMPARE(marker->zValue(), 100.0);
    // The list was still empty after the removal, so its single entry comes from the undo, which
    // must report the returning picture exactly once.
    QCOMPARE(canvas.window.scaled, QVector<layerGraphicsItemPic *>{picture});
    QCOMPARE(canvas.window.toolState, int(ToolSelect));
    QCOMPARE(canvas.window.captions.last(), LayoutWindowInterface::selectToolCaption());
    QCOMPARE(canvas.window.shown.last(), picture);
}

void tst_ItemUndo::detachedItemsNoLongerReachThePanel()
{
    LayoutCanvas canvas;
    auto *item = new layerGraphicsItemRect(infoAt(canvas.scene, QPointF(0, 0)));
    canvas.window.pushAddItem(item);
    QCOMPARE(item->scene(), canvas.scene);
    canvas.window.shown.clear();
    // Emitting the item's own signal tests the connection to the window directly. The list is
    // cleared first because adding the item may have left entries of its own.
    emit item->updateAttribute(item);
    QCOMPARE(canvas.window.shown, QVector<layerGraphicsItem *>{item});

    // Ends detached after two attachments. A connection left over from either one would still put
    // the item into shown when the signal is emitted below.
    canvas.window.stack.undo();
    canvas.window.stack.redo();
    canvas.window.stack.undo();
    canvas.window.shown.clear();
    emit item->updateAttribute(item);
    QVERIFY(canvas.window.shown.isEmpty());

    // Attached again, one refresh per signal, however often it was attached.
    canvas.window.stack.redo();
    canvas.window.shown.clear();
    emit item->updateAttribute(item);
    QCOMPARE(canvas.window.shown.size(), 1);
}

void tst_ItemUndo::emptyCommandsOnlyRefreshThePanel()
{
    LayoutCanvas canvas;
    // With no items there is no first or last item to present, so every command type has to get
    // through push, undo and redo without touching one, and present null.
    for (int type : {CommandAdd, CommandRemove, CommandMove, CommandResize, CommandRotate}) {
        canvas.window.pushCommand(new ItemCommand({}, type, &canvas.window));
        canvas.window.stack.undo();
        canvas.window.stack.redo();
        QCOMPARE(canvas.window.shown.last(), nullptr);
    }
    QVERIFY(canvas.scene->items().isEmpty());
}

void tst_ItemUndo::windowButtonsFollowTheHistory()
{
    layerMainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("mainWidget"));
    QCOMPARE(window.getScene()->window(), static_cast<LayoutWindowInterface *>(&window));
    auto *undo = window.findChild<QAbstractButton *>("toolButton_undo");
    auto *redo = window.findChild<QAbstractButton *>("toolButton_redo");
    // This has to come before the first use of the buttons: findChild gives null for an unknown
    // object name, and a failed QVERIFY leaves the test function.
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());

    auto *first = new layerGraphicsItemRect(infoAt(window.getScene(), QPointF(0, 0)));
    window.pushAddItem(first);
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    QCOMPARE(first->scene(), window.getScene());

    undo->click();
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    QVERIFY(!first->scene());
    redo->click();
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    undo->click();

    // The undo just before leaves a redo waiting. Pushing a new item discards it, which is why the
    // redo button goes dark; first belongs to the dropped step and is not used from here on.
    window.pushAddItem(new layerGraphicsItemRect(infoAt(window.getScene(), QPointF(20, 0))));
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    undo->click();
    // One undo is enough to empty the history, so the discarded first step is not still lying
    // beneath the second.
    QVERIFY(!undo->isEnabled());
}

// Returns the result of qExec, which is zero when no test failed. The tests create widgets, so the
// caller must already have a QApplication.
int runItemUndoTests(int argc, char **argv)
{
    tst_ItemUndo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_itemundo.moc"
