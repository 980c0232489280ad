/*
 * Holds the state shared by the canvas items and draws their selection frame and handles. Geometry
 * is kept around the item's own origin, which is the centre of the shape, so painting, frame and
 * rotation need no further offset. Sizes meant for the screen are divided by the view's scale.
 * Powers are converted from percent to S values when they are set, and the proportion is checked
 * before it is stored because resizing divides by it.
 */
#include "layergraphicsitem.h"

#include "laserpowerrange.h"
#include "layergraphicsview.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

// Scale of the scene's view, 1 while the scene has none (an item made for a
// paste before the canvas is shown, or in a test).
double firstViewScale(const QGraphicsScene *scene)
{
    if (!scene || scene->views().isEmpty())
        return 1;
    const auto *view = qobject_cast<const layerGraphicsView *>(scene->views().constFirst());
    const double scale = view ? view->getViewScale() : scene->views().constFirst()->transform().m11();
    // The constructor divides by this result, so a zero, negative or undefined scale is replaced
    // by 1.
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

int nextShapeNumber()
{
    // Shared by the items of all scenes and only counted up, so the number of a removed shape is
    // not given out again.
    static int counter = 0;
    return counter++;
}

} // namespace

layerGraphicsItem::layerGraphicsItem(const ItemCreateInfo &info, int kind)
    : size(info.size)
    , equalProportion(info.equalProportion)
    , kind(kind)
    , attributeTimer(new QTimer(this))
{
    // Starting a running timer restarts its wait, so a burst of mouse moves ends in a single
    // updateAttribute.
    attributeTimer->setSingleShot(true);
    connect(attributeTimer, &QTimer::timeout, this, [this] { emit updateAttribute(this); });
    setFlag(ItemIsSelectable);
    // Pictures and SVG files are named after their files.
    if (kind != KindPic && kind != KindSvgFile)
        setObjectName(QStringLiteral("shape %1").arg(nextShapeNumber()));

    const double scale = firstViewScale(info.scene);
    if (info.scene)
        info.scene->clearSelection();
    // Qt ignores a selection on an item that is not selectable, so the flag has to be set before
    // this. The old selection is cleared first, since the item is not in the scene yet and could
    // not replace it.
    setSelected(true);
    setPos(info.pos);
    // At scale 4 the margin is 2.5 and the handle 5 scene units, which show as 10 and 20 pixels.
    // The values are fixed here and do not follow a later zoom by themselves.
    handleMargin = 10 / scale;
    handleSize = 20 / scale;
    framePenWidth = 1 / scale;
    loadHandleImages();
}

layerGraphicsItem::~layerGraphicsItem() = default;

void layerGraphicsItem::loadHandleImages()
{
    removeIdleImage.load(QStringLiteral(":/images/zefa/remove_hover.png"));
    resizeIdleImage.load(QStringLiteral(":/images/zefa/resize_hover.png"));
    rotateIdleImage.load(QStringLiteral(":/images/zefa/rotate_hover.png"));
    removeHotImage.load(QStringLiteral(":/images/zefa/remove.png"));
    resizeHotImage.load(QStringLiteral(":/images/zefa/resize.png"));
    rotateHotImage.load(QStringLiteral(":/images/zefa/rotate.png"));
    removePixmap = QPixmap::fromImage(removeIdleImage);
    resizePixmap = QPixmap::fromImage(resizeIdleImage);
    rotatePixmap = QPixmap::fromImage(rotateIdleImage);
}

void layerGraphicsItem::copyAttributes(layerGraphicsItem *other)
{
    if (!other)
        return;
    setPos(other->pos() + QPointF(50, 50));
    size = other->size;
    rotateAngle = other->rotateAngle;
    applyRotation();
    if (scene())
        scene()->update();
    equalProportion = other->equalProportion;
    proportion = other->proportion;
    minWidth = other->minWidth;
    minHeight = other->minHeight;
    paintCounts = other->paintCounts;
    engravingMethod = other->engravingMethod;
    runSpeed = other->runSpeed;
    showHandles = other->showHandles;
    kind = other->kind;
    // A copy's powers are what the panel shows for the source: whole percent.
    laserPower = LaserPowerRange::requantised(other->laserPower);
    // With a power range of 0 to 1000, S 505 shows as 50 percent and is copied as S 500.
    laserPowerMin = LaserPowerRange::requantised(other->laserPowerMin);
}

// Draws nothing by default. An override draws around the origin, and paint calls it first so that
// frame and handles lie on top.
void layerGraphicsItem::paintShape(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

QRectF layerGraphicsItem::frameRect() const
{
    const QRectF shape(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    return shape.adjusted(-handleMargin, -handleMargin, handleMargin, handleMargin);
}

QRectF layerGraphicsItem::boundingRect() const
{
    // The handles are centred on the frame's corners and stick out by half their size. The second
    // margin covers that as long as handleSize is at most twice handleMargin, as with 20 and 10.
    return frameRect().adjusted(-handleMargin, -handleMargin, handleMargin, handleMargin);
}

void layerGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                            | QPainter::TextAntialiasing);
    paintShape(painter, option, widget);
    if (!isSelected())
        return;
    const QRectF frame = frameRect();
    painter->setPen(QPen(QColor(58, 122, 251), framePenWidth, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    if (!showHandles)
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    const QSizeF handle(handleSize, handleSize);
    const std::pair<QPointF, const QPixmap *> handles[] = {
        {frame.topRight(), &removePixmap},
        {frame.bottomLeft(), &rotatePixmap},
        {frame.bottomRight(), &resizePixmap},
    };
    for (const auto &[corner, pixmap] : handles) {
        painter->drawEllipse(corner, handleSize / 2, handleSize / 2);
        if (!pixmap->isNull())
            painter->drawPixmap(QRectF(corner - QPointF(handleSize / 2, handleSize / 2), handle), *pixmap,
                                QRectF(pixmap->rect()));
    }
}

void layerGraphicsItem::setRotateAngle(double angle)
{
    rotateAngle = angle;
    applyRotation();
    if (scene())
        scene()->update();
}

void layerGraphicsItem::applyRotation()
{
    // This replaces the old transform instead of adding to it, so repeated calls do not build up a
    // turn.
    setTransform(QTransform().rotate(rotateAngle));
}

void layerGraphicsItem::setEqualProportion(bool on)
{
    equalProportion = on;
    // The ratio is taken whether the lock goes on or off: a 40 x 20 item stores 2.
    setProportion(size.width() / size.height());
}

void layerGraphicsItem::lockProportionTo(const QSizeF &basis)
{
    if (equalProportion)
        setProportion(basis.width() / basis.height());
}

void layerGraphicsItem::setProportion(double ratio)
{
    // A locked resize divides by the ratio: a zero or undefined one (an
    // empty size, a null picture) keeps the ratio the item had.
    if (std::isfinite(ratio) && ratio > 0)
        proportion = ratio;
}

void layerGraphicsItem::setLaserPowerPercent(int percent)
{
    // The S value is stored, not the percentage, so a later change of the machine's range leaves
    // it as it is.
    laserPower = LaserPowerRange::sValue(percent);
}

void layerGraphicsItem::setLaserPowerMinPercent(int percent)
{
    laserPowerMin = LaserPowerRange::sValue(percent);
}

double layerGraphicsItem::viewZoom() const
{
    const QGraphicsScene *owner = scene();
    if (!owner || owner->views().isEmpty())
        return 1;
    // Read afresh on every call, so line widths follow the zoom, unlike the handle sizes set at
    // construction.
    const double zoom = owner->views().constFirst()->transform().m11();
    return std::isfinite(zoom) && zoom > 0 ? zoom : 1;
}
