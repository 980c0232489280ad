#pragma once

#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QVector>

class ItemCommand;
class LayoutWindowInterface;
class ScreenCursor;
class layerGraphicsItem;
class layerGraphicsView;

// The layout canvas: the machine bed in millimetres, scene y pointing down
// (a scene point (x, y) is the work position (x, -y)). Around the items it
// draws the surround, the white work area and the camera picture, the 10 mm
// grid with rulers, axes and origin dot; it runs the pen tool with its
// snapping, drags of several selected items, shapes drawn by a drag, the
// click-to-move mode, the context menu, and the operations through which
// items record their undo commands.
class layerGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit layerGraphicsScene(QObject *parent = nullptr);

    void setLaserPos(const QPointF &position) { laserPos = position; }
    void setBackgroundImage(const QImage &image);
    void setShowBackground(bool on);
    void setGridVisible(bool on) { gridVisible = on; }
    bool isGridVisible() const { return gridVisible; }
    void setPositionMode(bool on) { positionMode = on; }
    void setTargetMarkerPos(const QPointF &position) { targetMarkerPos = position; }
    QPointF getTargetMarkerPos() const { return targetMarkerPos; }
    void setGroupMode(bool on) { groupMode = on; }
    bool isGroupMode() const { return groupMode; }

    // The pen tool: clicks add points to strokes until the window finishes
    // the drawing and takes the strokes.
    void startPenTool();
    QList<QVector<QPointF>> finishPenTool();
    // Takes back the last point drawn, and its stroke once that is empty.
    void removeLastPenPoint();
    bool isPenToolActive() const { return penToolActive; }
    const QList<QVector<QPointF>> &getStrokes() const { return strokes; }
    QPointF getCursorPos() const { return cursorPos; }
    // Where the pen tool moves the mouse pointer when it snaps.
    void setScreenCursor(ScreenCursor *cursor) { screenCursor = cursor; }

    // Fill in the command and hand it to the window's undo stack. The scene
    // takes the command over.
    void pushRemove(ItemCommand *command);
    void pushMove(ItemCommand *command, const QPointF &offset);
    void pushResize(ItemCommand *command, const QSizeF &oldSize, const QSizeF &newSize);
    void pushRotate(ItemCommand *command, double oldAngle, double newAngle);

    // The editor window among the scene's parents, or null.
    LayoutWindowInterface *window() const;
    // The one view of the canvas, or null.
    layerGraphicsView *layoutView() const;

public slots:
    // Copies of the selected items, 50 mm right of and below them, added in
    // one undo step.
    void pasteItems();
    // Sends the selected items behind the others.
    void postpone();

signals:
    void updateAttribute(layerGraphicsItem *item = nullptr);
    void updateMousePos(const QPointF &scenePos);
    void hideCameraOperation();

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    void pushToWindow(ItemCommand *command);
    // The zoom of the view: screen pixels per millimetre.
    double viewZoom() const;
    void refreshBackground();

    void drawPenStrokes(QPainter *painter, double lineWidth) const;
    void drawGrid(QPainter *painter, const QRectF &visibleCanvas, double lineWidth) const;
    void drawPositionMode(QPainter *painter, const QRectF &visibleCanvas, double lineWidth) const;

    void addPenPoint(const QPointF &pressPos);
    void snapPenCursor(QGraphicsSceneMouseEvent *event);
    void snapTo(const QPointF &target);
    void moveScreenCursor(const QPointF &screenPos);
    void setPenCursorPicture();
    void moveGroup(const QPointF &scenePos);

    void clickToMove(const QPointF &scenePos);
    // True when the release is fully handled here (a group drag ended).
    bool releaseWithSelectTool(QGraphicsSceneMouseEvent *event, LayoutWindowInterface *owner);
    void releaseWithShapeTool(QGraphicsSceneMouseEvent *event, LayoutWindowInterface *owner, int tool);
    void pushGroupMove(const QPointF &offset, LayoutWindowInterface *owner);
    bool onlyBackgroundAt(const QPointF &scenePos) const;

    QList<QVector<QPointF>> strokes;
    bool drawingStarted = false;
    bool penToolActive = false;
    bool strokeClosed = false;
    QPointF cursorPos{100000, 100000};
    QPointF groupDragAnchor;
    bool groupDragging = false;
    bool groupMode = false;
    bool groupMoved = false;
    QVector<layerGraphicsItem *> groupMovedItems;
    bool leftPressed = false;
    QPointF pressPos;
    QPointF targetMarkerPos;
    QPointF laserPos;
    bool gridVisible = false;
    bool positionMode = false;
    QImage backgroundImage;
    bool showBackground = false;

    // Pen-tool snapping: armed while the pointer is free; a snap moves the
    // pointer onto the guide and disarms until the user moves it away.
    bool snapArmed = false;
    QPointF snapScreenPos;
    ScreenCursor *screenCursor;
};
