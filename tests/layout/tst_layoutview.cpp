/*
 * Sends mouse, wheel, key, hover and drop events to a layerGraphicsView and checks both the scene
 * and what the view reports outwards through updateAttribute and mainUpdateBackground. Each test
 * works on a fresh LayoutCanvas, mostly filled by rectAt. The only state shared between tests is
 * the folder of sample files, which initTestCase writes and drops reads. The same slot registers
 * the argument types that the signal spies need, so it has to come first.
 */
#include "coordinatetoolswidget.h"
#include "layergraphicsshapes.h"
#include "layoutcanvas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>
#include <QtTest>

class tst_LayoutView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void originButtons();
    void bandSelects_data();
    void bandSelects();
    void ctrlClickToggles();
    void wheelZoomsKeepingHandleSizes();
    void rightButtonPans();
    void keysMoveAndDelete();
    void drops_data();
    void drops();
    void handlesLightUnderThePointer();
    void originToolSlidesOut();

private:
    // Holds the sample files for the whole run and deletes them with the test object.
    QTemporaryDir m_files;
};

namespace {

layerGraphicsItemRect *rectAt(LayoutCanvas &canvas, QPointF pos, QSizeF size = QSizeF(10, 10))
{
    auto *item = canvas.add(new layerGraphicsItemRect(infoAt(canvas.scene, pos, size)));
    // The tests count selected items, so each one starts from an empty selection.
    item->setSelected(false);
    return item;
}

// Turns the wheel over the canvas origin. The angle is in eighths of a degree, so 120 is one notch
// of a usual mouse. The event goes to the viewport, because that is the widget a scroll area gets
// its pointer events on.
void wheel(LayoutCanvas &canvas, int angle)
{
    const QPoint pixel = canvas.pixelOf(QPointF(0, 0));
    QWheelEvent event(pixel, canvas.view.viewport()->mapToGlobal(pixel), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas.view.viewport(), &event);
}

// The caller owns the result; drag and drop events only refer to it.
QMimeData *filesData(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

} // namespace

void tst_LayoutView::initTestCase()
{
    // QSignalSpy stores arguments as QVariant and can do so only for types known to the meta type
    // system. The name has to match the one in the signal's signature.
    qRegisterMetaType<ECoordinateSystem>("ECoordinateSystem");
    qRegisterMetaType<layerGraphicsItem *>();
    QVERIFY(m_files.isValid());
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(m_files.filePath("photo.jpg"), "JPG"));
    // Name and content disagree on purpose here, and again in drawing-named.png below, so that
    // drops can tell detection by content from detection by extension.
    QVERIFY(picture.save(m_files.filePath("really-a-png.jpg"), "PNG"));
    QVERIFY(picture.save(m_files.filePath("scan.bmp"), "BMP"));
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                           "<rect width=\"20\" height=\"10\"/></svg>";
    // Each file is closed at the end of its round by the QFile destructor, so the content is on
    // disk before any drop reads it.
    for (const char *name : {"drawing.svg", "drawing-named.png"}) {
        QFile file(m_files.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(svg);
    }
    QFile text(m_files.filePath("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture\n");
}

void tst_LayoutView::originButtons()
{
    LayoutCanvas canvas;
    // The spy is connected before the first click, so the counts below include every announcement.
    QSignalSpy announced(&canvas.view, &layerGraphicsView::mainUpdateBackground);
    QCOMPARE(canvas.view.getCoordinateType(), int(CoordinateLeftBottom));
    QVERIFY(!canvas.scene->isGridVisible());

    canvas.view.clickCoordinateButton(5);
    // With the origin in the middle of the top edge the 200 mm canvas runs from x = -100 to 100
    // and from y = 0 to 200.
    QCOMPARE(canvas.scene->sceneRect(), QRectF(-100, 0, 200, 200));
    // The view shows 20 mm more on each side: -100 - 20 = -120, and 200 + 2 * 20 = 240.
    QCOMPARE(canvas.view.sceneRect(), QRectF(-120, -20, 240, 240));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().value<ECoordinateSystem>(), CoordinateCenterTop);
    QCOMPARE(canvas.view.getCoordinateType(), int(CoordinateCenterTop));
    QVERIFY(canvas.scene->isGridVisible());
    auto *centreTop = canvas.view.getCoordinateToolsWidget()->findChild<QAbstractButton *>(
        "toolButton_CoordinateCenterTop");
    auto *leftBottom = canvas.view.getCoordinateToolsWidget()->findChild<QAbstractButton *>(
        "toolButton_CoordinateLeftBottom");
    QVERIFY(centreTop->isChecked());
    QVERIFY(!leftBottom->isChecked());

    // Numbers that belong to no button are ignored: nothing is announced and the canvas stays
    // where it was.
    canvas.view.clickCoordinateButton(7);
    canvas.view.clickCoordinateButton(-1);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(canvas.scene->sceneRect(), QRectF(-100, 0, 200, 200));

    // The checked button clicked again hides the grid; the origin stays.
    centreTop->click();
    QVERIFY(!canvas.scene->isGridVisible());
    QVERIFY(!centreTop->isChecked());
    QCOMPARE(canvas.view.getCoordinateType(), int(CoordinateCenterTop));
    centreTop->click();
    QVERIFY(canvas.scene->isGridVisible());
    // Switching the grid off and on is no change of origin, so the count has not moved.
    QCOMPARE(announced.count(), 1);

    // Back to the left-bottom origin, as homing does.
    canvas.view.clickCoordinateButton(1);
    // The origin is now the lower left corner. Canvas Y grows downwards, so the area above it has
    // negative Y, from -200 to 0.
    QCOMPARE(canvas.scene->sceneRect(), QRectF(0, -200, 200, 200));
    QCOMPARE(announced.last().first().value<ECoordinateSystem>(), CoordinateLeftBottom);
    QVERIFY(leftBottom->isChecked());
    QVERIFY(!centreTop->isChecked());
}

void tst_LayoutView::bandSelects_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<int>("selected");
    // The rectangles are 10 mm wide, so the one at (-60, -60) spans -65 to -55 and lies wholly
    // inside this band.
    QTest::newRow("over one") << QPointF(-80, -80) << QPointF(-50, -50) << 1;
    QTest::newRow("over three") << QPointF(-80, -80) << QPointF(80, 80) << 3;
    QTest::newRow("over none") << QPointF(-90, 80) << QPointF(-80, 90) << 0;
    // Equal ends make the band empty, and the outcome must be the same as for a band over nothing.
    QTest::newRow("a click on the canvas") << QPointF(-90, 80) << QPointF(-90, 80) << 0;
}

void tst_LayoutView::bandSelects()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(int, selected);
    LayoutCanvas canvas;
    const QVector<layerGraphicsItem *> items{rectAt(canvas, QPointF(-60, -60)), rectAt(canvas, QPointF(0, 0)),
                                             rectAt(canvas, QPointF(60, 60))};
    // Starts with a selected item and group mode on, so each row also proves that a new band
    // replaces the old selection and sets the mode afresh.
    items.at(1)->setSelected(true);
    canvas.scene->setGroupMode(true);
    QSignalSpy panel(&canvas.view, &layerGraphicsView::updateAttribute);
    canvas.drag(from, to);
    QCOMPARE(canvas.scene->selectedItems().size(), selected);
    QCOMPARE(canvas.scene->isGroupMode(), selected > 1);
    if (selected == 1) {
        QVERIFY(items.at(0)->isSelected());
        // A single item shows its handles; in a group they are hidden on every member.
        QVERIFY(items.at(0)->getShowHandles());
        QCOMPARE(panel.last().first().value<layerGraphicsItem *>(), items.at(0));
    } else if (selected == 3) {
        for (layerGraphicsItem *item : items)
            QVERIFY(!item->getShowHandles());
    } else {
        // An empty selection is reported as a null item.
        QCOMPARE(panel.last().first().value<layerGraphicsItem *>(), nullptr);
    }
    // Selecting is not an undoable step.
    QVERIFY(canvas.window.commands.empty());
}

void tst_LayoutView::ctrlClickToggles()
{
    LayoutCanvas canvas;
    auto *first = rectAt(canvas, QPointF(-30, 0));
    auto *second = rectAt(canvas, QPointF(30, 0));
    canvas.click(QPointF(-30, 0), Qt::ControlModifier);
    QCOMPARE(canvas.scene->selectedItems(), QList<QGraphicsItem *>{first});
    QVERIFY(first->getShowHandles());
    // One selected item is not yet a group; the mode starts with the second.
    QVERIFY(!canvas.scene->isGroupMode());

    canvas.click(QPointF(30, 0), Qt::ControlModifier);
    QCOMPARE(canvas.scene->selectedItems().size(), 2);
    QVERIFY(canvas.scene->isGroupMode());
    QVERIFY(!first->getShowHandles() && !second->getShowHandles());

    canvas.click(QPointF(-30, 0), Qt::ControlModifier);
    QCOMPARE(canvas.scene->selectedItems(), QList<QGraphicsItem *>{second});
    // Down to one item again, the group ends although Ctrl was held the whole time.
    QVERIFY(!canvas.scene->isGroupMode());

    canvas.click(QPointF(30, 0), Qt::ControlModifier);
    QVERIFY(canvas.scene->selectedItems().isEmpty());
    QCOMPARE(canvas.window.stack.count(), 0);
}

void tst_LayoutView::wheelZoomsKeepingHandleSizes()
{
    LayoutCanvas canvas;
    auto *item = rectAt(canvas, QPointF(0, 0));
    // The scale a LayoutCanvas starts with when none is given.
    double zoom = 2;
    for (int angle : {120, 120, 120, -120, 240, -120, -120}) {
        wheel(canvas, angle);
        // Only the direction counts: 240 zooms one step of 5 percent, just like 120. A step in and
        // a step out do not cancel, since 1.05 * 0.95 = 0.9975.
        zoom *= angle > 0 ? 1.05 : 0.95;
        QVERIFY(qFuzzyCompare(canvas.view.transform().m11(), zoom));
        QCOMPARE(canvas.view.getViewScale(), canvas.view.transform().m11());
        // Handles keep 10 and 20 screen pixels.
        QVERIFY(qFuzzyCompare(item->getHandleMargin() * zoom, 10.0));
        QVERIFY(qFuzzyCompare(item->getHandleSize() * zoom, 20.0));
        QVERIFY(qFuzzyCompare(item->getFramePenWidth() * zoom, 1.0));
    }
}

void tst_LayoutView::rightButtonPans()
{
    LayoutCanvas canvas;
    rectAt(canvas, QPointF(0, 0));
    // Enlarged so that the canvas no longer fits the viewport and the scroll bars have a range to
    // move in.
    canvas.view.setTransform(QTransform::fromScale(8, 8));
    QScrollBar *across = canvas.view.horizontalScrollBar();
    QScrollBar *down = canvas.view.verticalScrollBar();
    // From the middle both bars can move either way without hitting an end, which would cut the
    // distance short.
    across->setValue((across->minimum() + across->maximum()) / 2);
    down->setValue((down->minimum() + down->maximum()) / 2);

    // On an item the right button does not pan.
    const int acrossBefore = across->value();
    canvas.press(QPointF(0, 0), Qt::RightButton);
    canvas.moveTo(QPointF(1, 1));
    canvas.release(QPointF(1, 1), Qt::RightButton);
    QCOMPARE(across->value(), acrossBefore);

    // Measured before the drag, because panning changes which pixel a canvas point falls on. At 8
    // pixels per mm the 5 and 2 mm become 40 and 16 pixels.
    const QPoint moved = canvas.pixelOf(QPointF(25, 22)) - canvas.pixelOf(QPointF(20, 20));
    const int downBefore = down->value();
    // The item covers only 5 mm around the origin, so this press lands on bare canvas.
    canvas.press(QPointF(20, 20), Qt::RightButton);
    canvas.moveTo(QPointF(25, 22));
    // The canvas follows the pointer: moving right lowers the bar's value by the same number of
    // pixels.
    QCOMPARE(across->value(), acrossBefore - moved.x());
    QCOMPARE(down->value(), downBefore - moved.y());
    canvas.release(QPointF(25, 22), Qt::RightButton);
}

void tst_LayoutView::keysMoveAndDelete()
{
    LayoutCanvas canvas;
    auto *item = rectAt(canvas, QPointF(20, 30));
    QSignalSpy panel(&canvas.view, &layerGraphicsView::updateAttribute);

    // Delete with nothing selected still records one (empty) removal.
    QTest::keyClick(&canvas.view, Qt::Key_Delete);
    QCOMPARE(canvas.window.stack.count(), 1);
    QVERIFY(canvas.window.commands.back()->getItems().isEmpty());
    QCOMPARE(item->scene(), canvas.scene);

    canvas.view.selectItem(item);
    QTest::keyClick(&canvas.view, Qt::Key_Up);
    // An arrow key moves by 10 mm, and Up lowers Y because canvas Y grows downwards.
    QCOMPARE(item->pos(), QPointF(20, 20));
    QTest::keyClick(&canvas.view, Qt::Key_Left);
    QTest::keyClick(&canvas.view, Qt::Key_Down);
    QTest::keyClick(&canvas.view, Qt::Key_Right);
    QTest::keyClick(&canvas.view, Qt::Key_Right);
    // From (20, 20): Left gives x = 10, Down gives y = 30, and Right twice gives x = 30.
    QCOMPARE(item->pos(), QPointF(30, 30));
    QCOMPARE(panel.last().first().value<layerGraphicsItem *>(), item);
    // Still only the empty removal from above; moves by key are not recorded.
    QCOMPARE(canvas.window.stack.count(), 1);

    QTest::keyClick(&canvas.view, Qt::Key_Delete);
    QCOMPARE(canvas.window.stack.count(), 2);
    // The item has left the scene but still exists, since the undo below puts the same object
    // back.
    QVERIFY(!item->scene());
    canvas.window.stack.undo();
    QCOMPARE(item->scene(), canvas.scene);
    // Undo returns the item to where it was when deleted, not to (20, 30), because the key moves
    // are not part of the history.
    QCOMPARE(item->pos(), QPointF(30, 30));
}

void tst_LayoutView::drops_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("added");
    QTest::newRow("a JPEG and an SVG file") << QStringList{"photo.jpg", "drawing.svg"}
                                             << QStringList{"picture photo.jpg", "svg 6 drawing.svg"};
    QTest::newRow("in the order of the list") << QStringList{"drawing.svg", "scan.bmp", "photo.jpg"}
                                               << QStringList{"svg 6 drawing.svg", "picture scan.bmp",
                                                              "picture photo.jpg"};
    // The kind is decided by content. This row alone would also pass by extension, but the next
    // one has an SVG that only its content gives away.
    QTest::newRow("a PNG named .jpg") << QStringList{"really-a-png.jpg"} << QStringList{"picture really-a-png.jpg"};
    QTest::newRow("an SVG named .png") << QStringList{"drawing-named.png"} << QStringList{"svg 6 drawing-named.png"};
    // gone.png is not created by initTestCase, so this row covers a path that does not exist as
    // well as a file that is no picture.
    QTest::newRow("text and missing files are skipped")
        << QStringList{"notes.txt", "gone.png", "photo.jpg"} << QStringList{"picture photo.jpg"};
}

void tst_LayoutView::drops()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, added);
    LayoutCanvas canvas;
    QStringList paths;
    for (const QString &file : files)
        paths << m_files.filePath(file);
    // Must outlive both events below, which keep only the plain pointer.
    std::unique_ptr<QMimeData> data(filesData(paths));
    const QPoint pixel = canvas.pixelOf(QPointF(0, 0));
    QDragEnterEvent enter(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.view.viewport(), &enter);
    // Drag and drop events start out ignored, so acceptance here is the view's own doing.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.view.viewport(), &drop);
    QVERIFY(drop.isAccepted());
    // Compares the order too: files are added as listed, with the skipped ones leaving no entry.
    QCOMPARE(canvas.window.filesAdded, added);

    // Text that is not a file list is not taken.
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    QDragEnterEvent textEnter(pixel, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.view.viewport(), &textEnter);
    QVERIFY(!textEnter.isAccepted());
}

void tst_LayoutView::handlesLightUnderThePointer()
{
    // At zoom 2 a 20 x 10 item's handles sit on (±15, ±10), 10 mm across.
    LayoutCanvas canvas;
    // The handles sit one margin outside the corners: half of 20 x 10 is (10, 5), plus 5 mm each
    // way gives (15, 10).
    auto *item = rectAt(canvas, QPointF(0, 0), QSizeF(20, 10));
    canvas.view.selectItem(item);
    // Tells whether the shown pixmap equals the given picture, hot or idle. The picture takes the
    // same way through QPixmap, because that conversion can change the pixel format and make equal
    // pictures compare as different.
    const auto hot = [](const QPixmap &shown, const QImage &picture) {
        return shown.toImage() == QPixmap::fromImage(picture).toImage();
    };
    // Inside the resize handle, which reaches from 10 to 20 across and from 5 to 15 down.
    canvas.moveTo(QPointF(14, 9));
    QVERIFY(hot(item->getResizePixmap(), item->getResizeHotImage()));
    QVERIFY(hot(item->getRotatePixmap(), item->getRotateIdleImage()));
    canvas.moveTo(QPointF(40, 40));
    QVERIFY(hot(item->getResizePixmap(), item->getResizeIdleImage()));

    // Turned a quarter, the resize handle is at (-10, 15).
    item->setRotateAngle(90);
    canvas.moveTo(QPointF(-10, 15));
    QVERIFY(hot(item->getResizePixmap(), item->getResizeHotImage()));
    QVERIFY(hot(item->getRemovePixmap(), item->getRemoveIdleImage()));
    // Before the turn this was (15, -10), the upper right corner, where the remove handle sits.
    canvas.moveTo(QPointF(10, 15));
    QVERIFY(hot(item->getRemovePixmap(), item->getRemoveHotImage()));
}

void tst_LayoutView::originToolSlidesOut()
{
    LayoutCanvas canvas;
    CoordinateToolsWidget *tool = canvas.view.getCoordinateToolsWidget();
    auto *tab = tool->findChild<QWidget *>("widget_2");
    auto *buttons = tool->findChild<QWidget *>("widget");
    // At rest only the tab is inside the view; the buttons lie beyond its right edge.
    QCOMPARE(tool->pos(), QPoint(canvas.view.width() - tool->tabWidth(), 3));

    QEvent enter(QEvent::Enter);
    // The tab opens the tool, but the leave event further down goes to the whole tool, of which
    // the tab is only a part.
    QApplication::sendEvent(tab, &enter);
    QVERIFY(tool->isEjected());
    const int restX = canvas.view.width() - tab->width();
    // The target is fixed as soon as the slide starts, while the position reaches it only as the
    // event loop runs. That is why the next check waits and retries.
    QCOMPARE(tool->getSlideAnimation()->endValue().toRect().x(), restX - buttons->width());
    QTRY_COMPARE(tool->x(), restX - buttons->width());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tool, &leave);
    // The state flips at once on leaving, before the slide back has finished.
    QVERIFY(!tool->isEjected());
    QTRY_COMPARE(tool->x(), restX);
}

// Like the other tests with widgets, this needs an existing QApplication; the return value is 0
// when nothing failed.
int runLayoutViewTests(int argc, char **argv)
{
    tst_LayoutView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layoutview.moc"
