/*
 * Keeps the imported picture of a bitmap item beside the pictures derived from it, and paints one
 * of those stretched over the item's frame. Construction fills only the source and the starting
 * size; the display picture arrives later through setDisplayImage or copyAttributes. A press sets
 * the proportion from the source before the base class handles it.
 */
#include "layergraphicsitempic.h"

#include "utils.h"

#include <QPainter>

layerGraphicsItemPic::layerGraphicsItemPic(const ItemCreateInfo &info, const QImage &image)
    : layerGraphicsItemPic(info, image, KindPic)
{
}

layerGraphicsItemPic::layerGraphicsItemPic(const ItemCreateInfo &info, const QImage &image, int kind)
    : layerGraphicsItem(info, kind)
    , sourceImage(Utils::getInstance()->transparentToWhite(image))
{
    minWidth = 1;
    minHeight = 1;
    if (!sourceImage.isNull()) {
        // A new picture is 100 mm on its longer side.
        const QImage preview = sourceImage.width() > sourceImage.height()
                                   ? sourceImage.scaledToWidth(100, Qt::SmoothTransformation)
                                   : sourceImage.scaledToHeight(100, Qt::SmoothTransformation);
        // Only the size of the scaled copy is used: a 400 x 200 source starts as 100 x 50.
        size = preview.size();
    }
    if (!size.isEmpty())
        setEqualProportion(true);
}

void layerGraphicsItemPic::copyAttributes(layerGraphicsItem *other)
{
    // An item of another type leaves this one untouched, base attributes included.
    const auto *picture = dynamic_cast<const layerGraphicsItemPic *>(other);
    if (!picture)
        return;
    layerGraphicsItem::copyAttributes(other);
    displayImage = Utils::getInstance()->whiteToTransparent(picture->displayImage);
    outlineImage = picture->outlineImage;
    sourceImage = picture->sourceImage;
    leftRightFlip = picture->leftRightFlip;
    upDownFlip = picture->upDownFlip;
    invertColor = picture->invertColor;
    accuracy = picture->accuracy;
    brightness = picture->brightness;
    contrastRatio = picture->contrastRatio;
    pictureMode = picture->pictureMode;
}

void layerGraphicsItemPic::setDisplayImage(const QImage &image)
{
    displayImage = Utils::getInstance()->whiteToTransparent(image);
}

void layerGraphicsItemPic::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The picture's own ratio, not the frame's: rounding never creeps in.
    lockProportionTo(sourceImage.size());
    layerGraphicsItem::mousePressEvent(event);
}

void layerGraphicsItemPic::paintShape(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // An SVG file's outline is shown cropped to its drawing.
    const QImage &shown = pictureMode == Outline && svgFileSource ? outlineImage : displayImage;
    // Centred on the item's own origin; the picture stretches to the frame whatever its pixel
    // size.
    painter->drawImage(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()), shown);
}
