#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>

class QGraphicsScene;
class QTimer;

// What an item of the layout canvas is; kept in the item's `kind`.
enum ItemKind : int {
    KindRect = 0,
    KindTriangle = 1,
    KindCircular = 2,
    KindLineSegment = 3,
    KindPic = 4,
    KindText = 5,
    KindSvgFile = 6,
    KindCode = 7,
};

// How a raster is scanned: in rows, or in a spiral from the inside out or
// from the outside in.
enum EngravingMethod : int {
    EngravingRows = 0,
    EngravingInsideOut = 1,
    EngravingOutsideIn = 2,
};

// What the current left-button drag does.
enum DragMode : int {
    DragRemove = 0,
    DragResize = 1,
    DragRotate = 2,
    DragMove = 3,
    DragNone = 4,
};

// Everything an item is made from. An invalid size leaves the size to the
// item (pictures and SVG files take theirs from the file).
struct ItemCreateInfo
{
    QGraphicsScene *scene = nullptr;
    QPointF pos;
    QSizeF size;
    bool equalProportion = false;
    QColor color = Qt::black;
    double penWidthF = 1.0;
    bool fill = false;
    bool lineOnly = false;
};

// An item of the layout canvas: its geometry in millimetres (position is the
// centre, the shape spans size around it, rotation about the centre), how it
// is engraved, and the mouse handling that moves, resizes, rotates and
// removes it by its selection frame and three corner handles. Every finished
// drag hands one undo command to the scene.
class layerGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    layerGraphicsItem(const ItemCreateInfo &info, int kind);
    ~layerGraphicsItem() override;

    // Takes the other item's geometry and engraving values, placed 50 mm
    // right of and below it: the pasted copy.
    virtual void copyAttributes(layerGraphicsItem *other);
    virtual void paintShape(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QSizeF getSize() const { return size; }
    void setSize(const QSizeF &value) { size = value; }
    double getRotateAngle() const { return rotateAngle; }
    void setRotateAngle(double angle);
    bool getEqualProportion() const { return equalProportion; }
    void setEqualProportion(bool on);
    double getProportion() const { return proportion; }
    void setProportion(double ratio);
    double getMinWidth() const { return minWidth; }
    double getMinHeight() const { return minHeight; }
    void setMinWidth(double value) { minWidth = value; }
    void setMinHeight(double value) { minHeight = value; }

    int getEngravingMethod() const { return engravingMethod; }
    void setEngravingMethod(int value) { engravingMethod = value; }
    bool getOverscan() const { return overscan; }
    void setOverscan(bool on) { overscan = on; }
    int getOverscanMM() const { return overscanMM; }
    void setOverscanMM(int value) { overscanMM = value; }
    int getPaintCounts() const { return paintCounts; }
    void setPaintCounts(int value) { paintCounts = value; }
    int getRunSpeed() const { return runSpeed; }
    void setRunSpeed(int value) { runSpeed = value; }
    int getLaserPower() const { return laserPower; }
    int getLaserPowerMin() const { return laserPowerMin; }
    void setLaserPowerPercent(int percent);
    void setLaserPowerMinPercent(int percent);
    int getKind() const { return kind; }
    void setKind(int value) { kind = value; }

    bool getShowHandles() const { return showHandles; }
    void setShowHandles(bool on) { showHandles = on; }
    double getHandleMargin() const { return handleMargin; }
    void setHandleMargin(double value) { handleMargin = value; }
    double getHandleSize() const { return handleSize; }
    void setHandleSize(double value) { handleSize = value; }
    double getFramePenWidth() const { return framePenWidth; }
    void setFramePenWidth(double value) { framePenWidth = value; }

    QImage getRemoveIdleImage() const { return removeIdleImage; }
    QImage getResizeIdleImage() const { return resizeIdleImage; }
    QImage getRotateIdleImage() const { return rotateIdleImage; }
    QImage getRemoveHotImage() const { return removeHotImage; }
    QImage getResizeHotImage() const { return resizeHotImage; }
    QImage getRotateHotImage() const { return rotateHotImage; }
    QPixmap getRemovePixmap() const { return removePixmap; }
    QPixmap getResizePixmap() const { return resizePixmap; }
    QPixmap getRotatePixmap() const { return rotatePixmap; }
    void setRemovePixmap(const QPixmap &pixmap) { removePixmap = pixmap; }
    void setResizePixmap(const QPixmap &pixmap) { resizePixmap = pixmap; }
    void setRotatePixmap(const QPixmap &pixmap) { rotatePixmap = pixmap; }

    // The selection frame: the shape grown by the handle margin. The handles
    // sit on its corners.
    QRectF frameRect() const;

signals:
    void updateAttribute(layerGraphicsItem *item);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    // Horizontal scale of the scene's view (screen pixels per millimetre),
    // 1 without a view: lines meant to look one pixel wide divide by it.
    double viewZoom() const;
    // The rotation of rotateAngle as the item's transform.
    void applyRotation();
    // With the proportion lock on, a resize keeps the ratio of this size.
    void lockProportionTo(const QSizeF &basis);

    QImage removeIdleImage;
    QImage resizeIdleImage;
    QImage rotateIdleImage;
    QImage removeHotImage;
    QImage resizeHotImage;
    QImage rotateHotImage;
    QPixmap removePixmap;
    QPixmap resizePixmap;
    QPixmap rotatePixmap;
    double handleMargin = 10;
    double handleSize = 20;
    double framePenWidth = 1;
    QSizeF size;
    double rotationBase = 0;
    double rotateAngle = 0;
    bool equalProportion = false;
    double proportion = 1;
    double minWidth = 1;
    double minHeight = 1;
    int engravingMethod = EngravingRows;
    bool overscan = true;
    int overscanMM = 5;
    int paintCounts = 1;
    int runSpeed = 12000;
    int laserPower = 500;
    int laserPowerMin = 200;
    bool showHandles = true;
    bool leftPressed = false;
    QPointF pressPos;
    QPointF pressScenePos;
    QSizeF pressSize;
    QSizeF releaseSize;
    double pressRotateAngle = 0;
    double releaseRotateAngle = 0;
    int dragMode = DragResize;
    int kind;
    bool moved = false;
    bool resized = false;
    bool rotated = false;
    bool removePending = false;
    QTimer *attributeTimer = nullptr;

private:
    void loadHandleImages();
    void resizeTo(const QPointF &mousePos, Qt::KeyboardModifiers modifiers);
    void rotateTo(const QPointF &mouseScenePos);
    void pushFinishedDrag(const QPointF &releaseScenePos);
};

// Puts the item on top of the canvas: the scene's pixmap items go to the back
// (z -1), every other item but the laser-head marker (an ellipse item) to z 0,
// and the item to z 1.
void raiseToTop(QGraphicsItem *item);
