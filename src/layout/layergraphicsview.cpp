/*
 * Translates user input on the canvas into selection, panning, zooming, nudging, deleting and file
 * drops. A mouse press records the starting point and decides between panning and a rubber band,
 * moves update whichever is active, and the release decides whether the gesture was a band, a
 * Ctrl-click or the end of a group drag. The current tool comes from the layout window, reached
 * through the scene, so the handlers have to cope with either being absent. Selection changes are
 * announced through updateAttribute(), where a null item means that there is nothing to show.
 * Unless a handler ends a gesture itself, the event goes on to QGraphicsView, which passes it to
 * the scene and its items.
 */
#include "layergraphicsview.h"

#include "coordinatetoolswidget.h"
#include "forminfo.h"
#include "itemcommand.h"
#include "layergraphicsitem.h"
#include "layergraphicsscene.h"
#include "layoutwindowinterface.h"

#include <QDropEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScrollBar>
#include <QUrl>
#include <QWheelEvent>

#include <cmath>

namespace {

// Factors per wheel event, not per degree turned. One step in and one step out multiply to 0.9975,
// so the pair does not return exactly to the starting zoom.
constexpr double zoomIn = 1.05;
constexpr double zoomOut = 0.95;
constexpr double nudgeMm = 10;
constexpr int formSlideMs = 300;
// The view's scene rectangle leaves this much room around the canvas.
constexpr double canvasMarginMm = 20;

// Filters out whatever is not a layout item and keeps the order of the input, so the stacking
// order of a scene query survives.
QList<layerGraphicsItem *> layoutItemsOf(const QList<QGraphicsItem *> &items)
{
    QList<layerGraphicsItem *> layoutItems;
    for (QGraphicsItem *item : items) {
        if (auto *layoutItem = dynamic_cast<layerGraphicsItem *>(item))
            layoutItems.append(layoutItem);
    }
    return layoutItems;
}

// The result is the upright rectangle around the item: a 10 by 10 item turned by 45 degrees gets a
// frame of about 14.1 by 14.1. Hit tests based on it therefore also accept points in the empty
// corners beside a rotated item.
QRectF sceneFrame(const QGraphicsItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

// The hot spot is 5 pixels in from the left and top of the picture, and the pen pictures must have
// their tip there.
QCursor pictureCursor(const char *picture)
{
    return QCursor(QPixmap(QString::fromLatin1(picture)), 5, 5);
}

} // namespace

layerGraphicsView::layerGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    // Keeps the scene point under the pointer in place when wheelEvent() scales the view.
    setTransformationAnchor(AnchorUnderMouse);
    setResizeAnchor(AnchorUnderMouse);
    // The bars are hidden, yet they still hold the scroll position, and panning works by setting
    // their values.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCacheMode(CacheBackground);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(SmartViewportUpdate);
    // The painter is not saved and restored around each item, so an item's paint code must set the
    // pen and brush it needs and undo any change that could disturb the next item.
    setOptimizationFlags(DontSavePainterState);
    // Without tracking, moves arrive only while a button is held, and handles would not light up
    // on hover.
    setMouseTracking(true);
    setAcceptDrops(true);

    // The band, the origin tool and the form are children of the view, so Qt deletes them with it.
    rubberBand = new QRubberBand(QRubberBand::Rectangle, this);
    coordinateToolsWidget = new CoordinateToolsWidget(this);
    testMatrixForm = new formInfo(this);
    testMatrixForm->hide();
    connect(coordinateToolsWidget, &CoordinateToolsWidget::originChecked, this, &layerGraphicsView::showOrigin);
    connect(coordinateToolsWidget, &CoordinateToolsWidget::originUnchecked, this, &layerGraphicsView::hideGrid);
}

// Null when no scene is set or when the scene is of another class.
layerGraphicsScene *layerGraphicsView::layoutScene() const
{
    return qobject_cast<layerGraphicsScene *>(scene());
}

// Hides QWidget::window() in this class: a plain window() call here yields the layout window's
// interface, not the top-level widget. It is null without a layout scene.
LayoutWindowInterface *layerGraphicsView::window() const
{
    layerGraphicsScene *canvas = layoutScene();
    return canvas ? canvas->window() : nullptr;
}

// Without a layout window the view behaves as if the select tool were chosen.
int layerGraphicsView::toolState() const
{
    LayoutWindowInterface *owner = window();
    return owner ? owner->getToolState() : ToolSelect;
}

bool layerGraphicsView::penToolActive() const
{
    layerGraphicsScene *canvas = layoutScene();
    return canvas && canvas->isPenToolActive();
}

// Needs a scene; mousePressEvent() makes sure of one before it calls this.
bool layerGraphicsView::onLayoutItem(const QPointF &scenePos) const
{
    for (layerGraphicsItem *item : layoutItemsOf(scene()->items())) {
        if (sceneFrame(item).contains(scenePos))
            return true;
    }
    return false;
}

// Does not scale the view itself; the caller has done that already. Sizes are divided by the scale
// because the view multiplies them again when painting: at a scale of 4 a handle of 5 units covers
// 20 pixels.
void layerGraphicsView::setViewScale(double scale)
{
    viewScale = scale;
    for (layerGraphicsItem *item : layoutItemsOf(items())) {
        item->setHandleMargin(10 / scale);
        item->setHandleSize(20 / scale);
        item->setFramePenWidth(1 / scale);
    }
}

// Group mode ends and the old selection goes before the new item is selected, so exactly this item
// is left. The signal is sent for a null item too, which lets the panel empty itself.
void layerGraphicsView::selectItem(layerGraphicsItem *item)
{
    if (layerGraphicsScene *canvas = layoutScene()) {
        canvas->setGroupMode(false);
        canvas->clearSelection();
    }
    if (item) {
        item->setSelected(true);
        item->setShowHandles(true);
    }
    emit updateAttribute(item);
}

void layerGraphicsView::removeSelectedItems()
{
    layerGraphicsScene *canvas = layoutScene();
    if (!canvas)
        return;
    // The selection is copied into the command, so it no longer matters if the scene's selection
    // changes while the items are being removed.
    const QList<layerGraphicsItem *> selected = layoutItemsOf(canvas->selectedItems());
    canvas->pushRemove(new ItemCommand(selected.toVector(), CommandRemove, nullptr));
}

void layerGraphicsView::clickCoordinateButton(int index)
{
    coordinateToolsWidget->clickCoordinateButton(index);
}

void layerGraphicsView::toggleTestMatrixForm()
{
    if (testMatrixForm->isHidden())
        testMatrixForm->slideIn(testMatrixForm, formSlideMs);
    else
        testMatrixForm->slideOut(testMatrixForm, formSlideMs);
}

void layerGraphicsView::retranslate()
{
    testMatrixForm->retranslate();
}

// ---------------------------------------------------------------------------
// Origins

void layerGraphicsView::showOrigin(int origin)
{
    // The grid is switched on even when the origin stays the same, because hideGrid() leaves
    // coordinateType alone and the same origin may be chosen again.
    if (layerGraphicsScene *canvas = layoutScene()) {
        canvas->setGridVisible(true);
        canvas->update();
    }
    // An unchanged origin is not applied again, and mainUpdateBackground() is not sent. A value
    // stored earlier through setCoordinateType() counts as the current one here.
    if (coordinateType != origin) {
        coordinateType = origin;
        applyOrigin(origin);
    }
}

void layerGraphicsView::hideGrid()
{
    if (layerGraphicsScene *canvas = layoutScene()) {
        canvas->setGridVisible(false);
        canvas->update();
    }
}

// Moves the scene's coordinate system by giving it a new rectangle computed from the present size.
// The view's own rectangle is larger by the margin on every side: a canvas of 100 by 80 gives a
// view rectangle of 140 by 120. The signal goes out even when there is no scene.
void layerGraphicsView::applyOrigin(int origin)
{
    const auto type = static_cast<ECoordinateSystem>(origin);
    if (scene()) {
        const QRectF canvas = Utils::getInstance()->originRect(type, scene()->sceneRect().size());
        scene()->setSceneRect(canvas);
        setSceneRect(canvas.adjusted(-canvasMarginMm, -canvasMarginMm, canvasMarginMm, canvasMarginMm));
    }
    emit mainUpdateBackground(type);
}

// ---------------------------------------------------------------------------
// Mouse

void layerGraphicsView::mousePressEvent(QMouseEvent *event)
{
    layerGraphicsScene *canvas = layoutScene();
    if (!canvas)
        return;
    const int tool = toolState();
    const QPointF scenePos = mapToScene(event->pos());
    // Panning starts only on empty canvas. leftPressed is cleared because mouseMoveEvent() gives
    // the left button precedence and would not pan otherwise.
    if (event->button() == Qt::RightButton && tool == ToolSelect) {
        leftPressed = false;
        if (onLayoutItem(scenePos)) {
            viewport()->setCursor(Qt::ArrowCursor);
        } else {
            viewport()->setCursor(Qt::ClosedHandCursor);
            panLastPos = event->pos();
            panning = true;
        }
    } else if (event->button() == Qt::LeftButton) {
        if (tool == ToolSelect)
            viewport()->setCursor(Qt::ArrowCursor);
        leftPressed = true;
        // A press beside the items dissolves the group before the scene sees the event, whereas a
        // press on an item keeps it so that the group can be dragged.
        if (canvas->isGroupMode() && !onLayoutItem(scenePos))
            canvas->setGroupMode(false);
        LayoutWindowInterface *owner = window();
        if (!(owner && owner->isPositionMode())) {
            // The range test relies on the select and shape tools having consecutive values, with
            // ToolSelect first and ToolEllipse last.
            if (tool >= ToolSelect && tool <= ToolEllipse) {
                // Stored even when the band is hidden again below, because releaseGroup() compares
                // it with the release point to tell a click from a drag.
                bandOrigin = event->pos();
                if (!rubberBand)
                    rubberBand = new QRubberBand(QRubberBand::Rectangle, this);
                rubberBand->setGeometry(QRect(bandOrigin, QSize()));
                rubberBand->show();
                // A press on an item moves the item: no band.
                if (tool == ToolSelect && dynamic_cast<layerGraphicsItem *>(itemAt(event->pos())))
                    rubberBand->hide();
            }
            if (penToolActive())
                viewport()->setCursor(pictureCursor(":/layer/images/cursor/pen_press.png"));
        }
    }
    QGraphicsView::mousePressEvent(event);
}

void layerGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (panning && !leftPressed) {
        const QPoint moved = event->pos() - panLastPos;
        // The scroll value runs against the pointer: a move of 10 pixels to the right lowers it by
        // 10, and the canvas follows the hand.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
        // The next move must measure from here; otherwise the distance already covered would be
        // scrolled again.
        panLastPos = event->pos();
    } else if (leftPressed) {
        updateBand(event->pos(), event->modifiers());
    }
    showHandleHover(event->pos());
    QGraphicsView::mouseMoveEvent(event);
}

void layerGraphicsView::updateBand(const QPoint &pos, Qt::KeyboardModifiers modifiers)
{
    const int dx = pos.x() - bandOrigin.x();
    const int dy = pos.y() - bandOrigin.y();
    QRect band;
    squareBand = (modifiers & Qt::ShiftModifier) || toolState() == ToolEllipse;
    if (squareBand) {
        // The smaller of the two signed distances sets the side: a drag of 30 right and 20 down
        // gives a square of 20.
        const int side = dx <= dy ? dx : dy;
        band = QRect(bandOrigin, QSize(side, side)).normalized();
    } else {
        band = QRect(bandOrigin, pos).normalized();
    }
    if (rubberBand)
        rubberBand->setGeometry(band);
}

// Lights up the handle under the pointer, looking at the first selected item only. The handle
// corners are worked out in scene coordinates, first for the upright item and then turned by its
// angle, so that they match a rotated item.
void layerGraphicsView::showHandleHover(const QPoint &pos)
{
    if (!scene() || scene()->selectedItems().isEmpty())
        return;
    auto *item = dynamic_cast<layerGraphicsItem *>(scene()->selectedItems().constFirst());
    if (!item || !item->getShowHandles())
        return;
    const double margin = item->getHandleMargin();
    const QSizeF size = item->getSize();
    // The item's position is its centre, hence the shift by half the size; the margin then moves
    // the corners out to where the handles sit.
    const QRectF frame = QRectF(item->pos() - QPointF(size.width() / 2, size.height() / 2), size)
                             .adjusted(-margin, -margin, margin, margin);
    // QTransform applies the last call first: the centre goes to the origin, the turn follows, and
    // then the centre returns to its place.
    const QTransform turn = QTransform()
                                .translate(frame.center().x(), frame.center().y())
                                .rotate(item->getRotateAngle())
                                .translate(-frame.center().x(), -frame.center().y());
    const QPointF pointer = mapToScene(pos);
    // Handle size and distance are both in scene units. With the size from setViewScale() the
    // reach is 10 pixels on screen at any zoom.
    const double reach = item->getHandleSize() / 2;
    const auto near = [&](const QPointF &corner) { return QLineF(turn.map(corner), pointer).length() <= reach; };
    if (near(frame.bottomLeft())) {
        item->setRotatePixmap(QPixmap::fromImage(item->getRotateHotImage()));
    } else if (near(frame.bottomRight())) {
        item->setResizePixmap(QPixmap::fromImage(item->getResizeHotImage()));
    } else if (near(frame.topRight())) {
        item->setRemovePixmap(QPixmap::fromImage(item->getRemoveHotImage()));
    } else {
        item->setRotatePixmap(QPixmap::fromImage(item->getRotateIdleImage()));
        item->setResizePixmap(QPixmap::fromImage(item->getResizeIdleImage()));
        item->setRemovePixmap(QPixmap::fromImage(item->getRemoveIdleImage()));
    }
    item->update();
}

void layerGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        panning = false;
    if (event->button() != Qt::LeftButton || !layoutScene()) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    // A visible band comes first, even with Ctrl held. A press on an item with the select tool
    // hides the band, which is how a Ctrl-click on an item gets to the next branch.
    if (rubberBand && rubberBand->isVisible()) {
        if (releaseBand(event))
            return;
    } else if (event->modifiers() & Qt::ControlModifier) {
        toggleUnderCtrl(mapToScene(event->pos()));
    } else if (layoutScene()->isGroupMode()) {
        if (releaseGroup(event))
            return;
    }
    if (rubberBand)
        rubberBand->hide();
    if (penToolActive())
        viewport()->setCursor(pictureCursor(":/layer/images/cursor/pen_end.png"));
    QGraphicsView::mouseReleaseEvent(event);
}

// Finishes a band according to the tool. For the select tool it replaces the selection with the
// items the band touches; for a shape tool it only filters out a band without extent and otherwise
// lets the release go on.
bool layerGraphicsView::releaseBand(QMouseEvent *event)
{
    layerGraphicsScene *canvas = layoutScene();
    const int tool = toolState();
    if (tool == ToolSelect) {
        canvas->clearSelection();
        const QRectF area = mapToScene(rubberBand->geometry()).boundingRect();
        QList<layerGraphicsItem *> hits;
        for (layerGraphicsItem *item : layoutItemsOf(canvas->items(Qt::DescendingOrder))) {
            // Overlap is enough; an item need not lie wholly inside the band. Its frame is rounded
            // to whole units first.
            const bool hit = area.intersects(QRectF(sceneFrame(item).toRect()));
            // Items caught by the band lose their handles, as they may become a group; a single
            // hit gets them back from selectItem().
            item->setShowHandles(!hit);
            if (hit) {
                item->setSelected(true);
                hits.append(item);
            }
        }
        if (hits.size() == 1) {
            selectItem(hits.constFirst());
            event->accept();
            rubberBand->hide();
            return true;
        }
        selectFrom(hits);
        return false;
    }
    if (tool >= ToolRectangle && tool <= ToolEllipse) {
        // A click without a drag draws no shape.
        const QPointF corner = mapToScene(rubberBand->geometry().bottomRight());
        const QPointF origin = mapToScene(bandOrigin);
        if (qFuzzyCompare(origin.x(), corner.x()) && qFuzzyCompare(origin.y(), corner.y())) {
            // Accepting and returning true ends the release here, so it does not reach the scene.
            event->accept();
            rubberBand->hide();
            return true;
        }
    }
    return false;
}

// Flips every layout item whose frame holds the point, including those lying under another. What
// remains selected then decides: one item is selected normally with handles, several form a group
// without them, and none clears the panel.
void layerGraphicsView::toggleUnderCtrl(const QPointF &scenePos)
{
    layerGraphicsScene *canvas = layoutScene();
    for (layerGraphicsItem *item : layoutItemsOf(canvas->items())) {
        if (sceneFrame(item).contains(scenePos))
            item->setSelected(!item->isSelected());
    }
    const QList<layerGraphicsItem *> selected = layoutItemsOf(canvas->selectedItems());
    if (selected.size() == 1) {
        selectItem(selected.constFirst());
        return;
    }
    selectFrom(selected);
    for (layerGraphicsItem *item : selected)
        item->setShowHandles(false);
}

// No item: nothing selected and the panel empty; several: they move together.
void layerGraphicsView::selectFrom(const QList<layerGraphicsItem *> &selected)
{
    // Both callers deal with a single item before coming here, since any non-empty list switches
    // group mode on.
    layerGraphicsScene *canvas = layoutScene();
    if (selected.isEmpty()) {
        canvas->setGroupMode(false);
        canvas->clearSelection();
        emit updateAttribute(nullptr);
    } else {
        canvas->setGroupMode(true);
    }
}

bool layerGraphicsView::releaseGroup(QMouseEvent *event)
{
    layerGraphicsScene *canvas = layoutScene();
    const QPointF origin = mapToScene(bandOrigin);
    const QPointF released = mapToScene(event->pos());
    // Press and release at the same point are a click: the group gives way to the item under the
    // pointer, or to nothing. False lets the caller finish the release as usual.
    if (qFuzzyCompare(origin.x(), released.x()) && qFuzzyCompare(origin.y(), released.y())) {
        selectItem(dynamic_cast<layerGraphicsItem *>(canvas->itemAt(released, QTransform())));
        return false;
    }
    // The group was dragged: the scene records the move, then the group ends.
    QGraphicsView::mouseReleaseEvent(event);
    canvas->setGroupMode(false);
    canvas->clearSelection();
    emit updateAttribute(nullptr);
    event->accept();
    // The base class has already had this release above, so the caller must not pass it on a
    // second time.
    return true;
}

// ---------------------------------------------------------------------------
// Wheel, keys, enter and leave, resize

void layerGraphicsView::wheelEvent(QWheelEvent *event)
{
    // The wheel zooms and never scrolls; there is no limit either way.
    const QPoint turn = event->angleDelta();
    // The axis with the larger turn counts, because some platforms report the wheel as horizontal
    // while Alt is held.
    const int delta = std::abs(turn.x()) > std::abs(turn.y()) ? turn.x() : turn.y();
    const double factor = delta > 0 ? zoomIn : zoomOut;
    scale(factor, factor);
    // m11 is the horizontal scale, which equals the zoom as long as the view is only scaled
    // evenly, never turned. From 4, one step in gives 4.2, and the handles shrink in scene units
    // to match.
    setViewScale(transform().m11());
    event->accept();
}

void layerGraphicsView::keyPressEvent(QKeyEvent *event)
{
    QPointF nudge;
    switch (event->key()) {
    case Qt::Key_Up:
        // Scene y grows downwards, so up is negative.
        nudge = QPointF(0, -nudgeMm);
        break;
    case Qt::Key_Down:
        nudge = QPointF(0, nudgeMm);
        break;
    case Qt::Key_Left:
        nudge = QPointF(-nudgeMm, 0);
        break;
    case Qt::Key_Right:
        nudge = QPointF(nudgeMm, 0);
        break;
    case Qt::Key_Delete:
        removeSelectedItems();
        break;
    default:
        break;
    }
    // Key moves are not recorded for undo.
    if (!nudge.isNull() && scene()) {
        const QList<QGraphicsItem *> selected = scene()->selectedItems();
        for (QGraphicsItem *item : selected) {
            item->moveBy(nudge.x(), nudge.y());
            // Sent for each moved item so that the panel shows the new position; an item that is
            // not a layout item is reported as null.
            emit updateAttribute(dynamic_cast<layerGraphicsItem *>(item));
        }
    }
    viewport()->update();
    QGraphicsView::keyPressEvent(event);
}

// Shows the tool's cursor as soon as the pointer comes in. The shape tools are tested first, so
// the pen cursor appears only when none of them is active.
void layerGraphicsView::enterEvent(QEvent *event)
{
    const int tool = toolState();
    if (tool >= ToolRectangle && tool <= ToolEllipse)
        viewport()->setCursor(Qt::CrossCursor);
    else if (penToolActive())
        viewport()->setCursor(pictureCursor(":/layer/images/cursor/pen.png"));
    QGraphicsView::enterEvent(event);
}

void layerGraphicsView::leaveEvent(QEvent *event)
{
    // Once the pointer has left, arrow keys and Delete typed elsewhere must not move or remove
    // items.
    clearFocus();
    viewport()->setCursor(Qt::ArrowCursor);
    QGraphicsView::leaveEvent(event);
}

void layerGraphicsView::resizeEvent(QResizeEvent *event)
{
    // Only the tab's width is kept inside the right edge: in a view 800 wide with a tab of 30 the
    // widget starts at x = 770.
    coordinateToolsWidget->move(width() - coordinateToolsWidget->tabWidth(), 3);
    // Keeps the form near the lower left corner: a view 600 high and a form of 200 give y = 599 -
    // 200 - 30 = 369.
    testMatrixForm->move(1, rect().bottom() - testMatrixForm->height() - 30);
    QGraphicsView::resizeEvent(event);
}

// ---------------------------------------------------------------------------
// Dropped files

void layerGraphicsView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only files are taken; the items take no drops of their own.
    QWidget::dragEnterEvent(event);
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// Moves are accepted here without asking the base class, which would leave the decision to the
// items under the pointer.
void layerGraphicsView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void layerGraphicsView::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls())
        return;
    LayoutWindowInterface *owner = window();
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        // Empty for a URL that is not a local file; no format is found then, and the entry is
        // skipped.
        const QString path = url.toLocalFile();
        // What the file holds decides, not its name.
        const QByteArray format = QImageReader(path).format();
        // An unreadable file is passed over without stopping the rest of the drop.
        if (!owner || format.isEmpty())
            continue;
        // Raster pictures and SVG files become different kinds of item; any other format Qt can
        // read, such as GIF, adds nothing.
        if (format.contains("png") || format.contains("jpg") || format.contains("bmp") || format.contains("jpeg"))
            owner->addPicItem(path);
        else if (format.contains("svg"))
            owner->addSvgItem(path, KindSvgFile);
    }
    event->acceptProposedAction();
}
