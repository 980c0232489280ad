/*
 * Turns the scene's picture items and the shapes that are not line-only into raster entries for
 * the laser job, and renders the processed picture the canvas shows. entriesOf walks the scene
 * from the top; an item's pixels are made first, then wrapped with its position and laser
 * settings. canvasPreview runs the same Utils filters in another order and on the unscaled,
 * unturned source, so a change to the engraved picture does not reach the preview by itself.
 * Nothing is kept between calls: everything is read from the items when asked for.
 */
#include "layoutentries.h"

#include "fenlowlog.h"
#include "layergraphicsitempic.h"
#include "layergraphicsshapes.h"
#include "layergraphicssvgitem.h"
#include "layouttools.h"
#include "utils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

namespace LayoutEntries {
namespace {

// Shapes and outline pictures are always rastered at this resolution.
constexpr int shapeAccuracy = 10;
// The canvas shows outlines of a darker picture, so that thin strokes stay.
constexpr int outlinePreviewDarkening = 86;

// The millimetres are rounded before they are multiplied, so a side is a whole number of
// millimetres: 12.4 mm at 10 px per mm gives 120 pixels, not 124. A side below 0.5 mm gives 0,
// which the callers treat as no picture.
QSize roundedSize(const QSizeF &mm, int pixelsPerMM)
{
    return QSize(qRound(mm.width()) * pixelsPerMM, qRound(mm.height()) * pixelsPerMM);
}

// Transparent and half-transparent parts laid over white, as the burn sees
// them: a code's light modules, a picture's clear background and the new
// corners of a turned picture are not burnt.
QImage onWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage result(image.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before the return.
    QPainter(&result).drawImage(0, 0, image);
    return result;
}

// Turned about its centre into its bounding box; new corners are white.
QImage rotated(const QImage &image, double angle)
{
    if (angle == 0)
        return image;
    return onWhite(image.transformed(QTransform().rotate(angle), Qt::SmoothTransformation));
}

void drawShape(QPainter &painter, const layerGraphicsShapeItem &item, const QSize &pixels, double pen)
{
    const double w = pixels.width();
    const double h = pixels.height();
    switch (item.getKind()) {
    case KindCircular:
        // Qt centres a stroke on its path, so half a pen of inset keeps the stroke inside the
        // picture: with 100 pixels and a pen of 10 the path runs from 5 to 95 and the ink from 0
        // to 100.
        painter.drawEllipse(QRectF(pen / 2, pen / 2, w - pen, h - pen));
        break;
    case KindTriangle:
        // Inset by a whole pen instead of half, because mitred corners stick out further than the
        // straight edges do.
        painter.drawPolygon(QPolygonF({{w / 2, pen}, {w - pen, h - pen}, {pen, h - pen}}), Qt::WindingFill);
        break;
    default:
        painter.drawRect(QRectF(pen / 2, pen / 2, w - pen, h - pen));
        break;
    }
}

class Text
{
    Q_DECLARE_TR_FUNCTIONS(LayoutEntries)
};

// A typed text or a code's text as one short line.
QString shortText(const QString &text)
{
    constexpr int longest = 24;
    const QString line = text.simplified();
    // The ellipsis counts towards the limit: a text of 30 characters keeps its first 23 and gets
    // the ellipsis as the 24th.
    return line.size() <= longest ? line : line.left(longest - 1) + QStringLiteral("…");
}

QString kindName(const layerGraphicsItem &item)
{
    // Null for an item of another class; the cases below then fall back to an empty name instead
    // of reading through it.
    const auto *svgItem = dynamic_cast<const layerGraphicsSVGItem *>(&item);
    switch (item.getKind()) {
    case KindRect:
        return Text::tr("rectangle");
    case KindTriangle:
        return Text::tr("triangle");
    case KindCircular:
        return Text::tr("circle");
    case KindLineSegment:
        return Text::tr("line");
    case KindText:
        return Text::tr("text “%1”").arg(svgItem ? shortText(svgItem->getTextInfo().text) : QString());
    case KindSvgFile:
        return Text::tr("SVG file %1").arg(svgItem ? QFileInfo(svgItem->getSvgPath()).fileName() : QString());
    case KindCode:
        if (svgItem && svgItem->getCodeType() == CodeBarcode)
            return Text::tr("barcode “%1”").arg(shortText(svgItem->getCodeText()));
        return Text::tr("QR code “%1”").arg(svgItem ? shortText(svgItem->getCodeText()) : QString());
    default:
        return Text::tr("picture");
    }
}

// Fills what all raster entries share. The lower power and the SVG fields are left at their
// defaults here; pictureEntry adds them for the modes that need them.
ToGcodeImage entryOf(const layerGraphicsItem &item, const QImage &image, int mode, int accuracy)
{
    ToGcodeImage entry;
    entry.label = itemLabel(item);
    entry.image = image;
    entry.mode = mode;
    entry.pos = item.pos();
    entry.accuracy = accuracy;
    entry.method = item.getEngravingMethod();
    entry.overscan = item.getOverscan();
    entry.overscanMM = item.getOverscanMM();
    entry.speed = item.getRunSpeed();
    entry.power = item.getLaserPower();
    return entry;
}

// An SVG file in outline mode is converted from its file, with its own
// size, turn and mirroring; overscan means nothing to it.
void makeSvgOutline(ToGcodeImage &entry, const layerGraphicsSVGItem &item)
{
    entry.overscan = false;
    entry.overscanMM = 0;
    entry.minPower = item.getLaserPowerMin();
    entry.svgPath = item.getSvgPath();
    entry.size = item.getSize();
    entry.rotateAngle = item.getRotateAngle();
    entry.leftRightFlip = item.getLeftRightFlip();
    entry.upDownFlip = item.getUpDownFlip();
}

bool pictureEntry(const layerGraphicsItemPic &item, ToGcodeImage *entry)
{
    const int mode = item.getPictureMode();
    // Relies on the picture modes being consecutive from BlackWhite to GrayScale. An item outside
    // that range gets no entry, and the caller's entry stays untouched.
    if (mode < BlackWhite || mode > GrayScale)
        return false;
    *entry = entryOf(item, picturePicture(item), mode, item.getAccuracy());
    if (mode == Line2lineGray)
        entry->minPower = item.getLaserPowerMin();
    const auto *svgItem = dynamic_cast<const layerGraphicsSVGItem *>(&item);
    // Text and codes in outline mode get no file path and keep just their raster image. An SVG
    // file keeps its image as well, so it still counts in the job's pixel total.
    if (mode == Outline && item.getKind() == KindSvgFile && svgItem)
        makeSvgOutline(*entry, *svgItem);
    return true;
}

QImage mirrored(const layerGraphicsItemPic &item)
{
    // Mirroring has to come before the turn, since the two cannot be swapped: a flip followed by a
    // turn of 30 degrees equals a turn of -30 degrees followed by the flip.
    return item.getSourceImage().mirrored(item.getLeftRightFlip(), item.getUpDownFlip());
}

} // namespace

// The three values go into one arg call, which replaces them in a single pass, so a "%2" typed
// into a text item stays as typed. Adding 0.0 turns a negative zero into a plain one, so that the
// label does not read "-0.00".
QString itemLabel(const layerGraphicsItem &item)
{
    const QPointF corner = LayoutTools::cornerShown(item.pos(), item.getSize());
    // As the panel's boxes show it.
    return Text::tr("%1 (X %2, Y %3)")
        .arg(kindName(item), QString::number(corner.x() + 0.0, 'f', 2), QString::number(corner.y() + 0.0, 'f', 2));
}

QList<QGraphicsItem *> itemsTopmostFirst(const QGraphicsScene &scene)
{
    // Without an index the scene hands out its items as they were added,
    // whatever the order asked for; a query by area sorts them.
    const QRectF everything = scene.itemsBoundingRect().adjusted(-1, -1, 1, 1);
    // The margin of one on each side keeps the queried area from being empty when the scene's
    // bounding rectangle has no width or height.
    return scene.items(everything, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
}

int layoutItemCount(const QGraphicsScene &scene)
{
    int count = 0;
    for (QGraphicsItem *item : scene.items()) {
        if (dynamic_cast<layerGraphicsItem *>(item))
            ++count;
    }
    return count;
}

QVector<ToGcodeImage> entriesOf(const QGraphicsScene &scene)
{
    QVector<ToGcodeImage> entries;
    for (QGraphicsItem *item : itemsTopmostFirst(scene)) {
        if (const auto *picture = dynamic_cast<const layerGraphicsItemPic *>(item)) {
            ToGcodeImage entry;
            if (pictureEntry(*picture, &entry))
                entries << entry;
        } else if (const auto *shape = dynamic_cast<const layerGraphicsShapeItem *>(item)) {
            // Line-only shapes get no raster entry. A shape too small to have a picture still gets
            // one, with a null image of 0 by 0 pixels.
            if (!shape->getLineOnly())
                entries << entryOf(*shape, shapePicture(*shape), BlackWhite, shapeAccuracy);
        }
    }
    return entries;
}

QImage shapePicture(const layerGraphicsShapeItem &item)
{
    const QSize pixels = roundedSize(item.getSize(), shapeAccuracy);
    if (pixels.isEmpty()) {
        qCDebug(lcFenlow) << "源文件为null" << Q_FUNC_INFO;
        return QImage();
    }
    QImage image(pixels, QImage::Format_RGB888);
    image.fill(Qt::white);
    // The pen in pixels: 0.5 mm becomes 5. A width of 0 is Qt's cosmetic pen, which still draws a
    // line one pixel wide.
    const double pen = item.getPenWidthF() * shapeAccuracy;
    {
        // The block ends the painter before the image is read for the turn below.
        QPainter painter(&image);
        QPen outline(Qt::black, pen);
        // Qt's default bevel join would cut off the corners of rectangles and triangles.
        if (item.getKind() != KindCircular)
            outline.setJoinStyle(Qt::MiterJoin);
        painter.setPen(outline);
        // Without fill only the outline, one pen wide, is burnt.
        painter.setBrush(item.getFill() ? Qt::black : Qt::white);
        drawShape(painter, item, pixels, pen);
    }
    // The smooth turn leaves grey pixels along the edges; reducing to black and white comes last
    // to settle each of them one way or the other.
    return Utils::getInstance()->toBlackWhite(rotated(image, item.getRotateAngle()));
}

QImage picturePicture(const layerGraphicsItemPic &item)
{
    if (item.getSourceImage().isNull()) {
        qCDebug(lcFenlow) << "源文件为null" << Q_FUNC_INFO;
        return QImage();
    }
    const Utils *utils = Utils::getInstance();
    QImage image = utils->adjustBrightnessContrast(mirrored(item), item.getBrightness(), item.getContrastRatio());
    // Inverting comes before the turn, so the corners the turn adds stay white even around an
    // inverted picture.
    if (item.getInvertColor())
        image = utils->invertImage(image);
    const int mode = item.getPictureMode();
    const QSize pixels = roundedSize(item.getSize(), mode == Outline ? shapeAccuracy : item.getAccuracy());
    if (pixels.isEmpty())
        return QImage();
    // Scaling and turning blend neighbouring pixels, so the reduction to the mode's tones must
    // follow them; done earlier, a black and white or dithered picture would pick up greys again.
    image = onWhite(
        rotated(image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), item.getRotateAngle()));
    switch (mode) {
    case BlackWhite:
        return utils->toBlackWhite(image);
    case Line2lineGray:
        return utils->toGrayImage(image);
    case GrayScale:
        return utils->ditherImage(image);
    default:
        return image;
    }
}

CanvasPreview canvasPreview(const layerGraphicsItemPic &item)
{
    if (item.getSourceImage().isNull())
        return {};
    const Utils *utils = Utils::getInstance();
    QImage image = mirrored(item);
    // The canvas inverts before adjusting; the engraved picture after.
    if (item.getInvertColor())
        image = utils->invertImage(image);
    const int brightness = item.getBrightness();
    const int contrast = item.getContrastRatio();
    switch (item.getPictureMode()) {
    case BlackWhite:
        image = addMask(utils->toBlackWhite(utils->adjustBrightnessContrast(image, brightness, contrast)),
                        item.getAccuracy());
        break;
    case Line2lineGray:
        image = addMask(utils->toGrayImage(utils->adjustBrightnessContrast(image, brightness, contrast)),
                        item.getAccuracy());
        break;
    // No veil here, as outlines are made at a fixed resolution whatever the accuracy. A brightness
    // of 20 goes in as -66.
    case Outline:
        image = utils->contourImage(
            utils->adjustBrightnessContrast(image, brightness - outlinePreviewDarkening, contrast));
        break;
    case GrayScale:
        image = addMask(utils->ditherImage(utils->adjustBrightnessContrast(image, brightness, contrast)),
                        item.getAccuracy());
        break;
    default:
        break;
    }
    return {utils->whiteToTransparent(image), utils->cropToContent(image)};
}

QImage addMask(const QImage &sourceImage, int accuracy)
{
    if (sourceImage.isNull())
        return QImage();
    QImage veiled(sourceImage.size(), QImage::Format_ARGB32);
    veiled.fill(Qt::transparent);
    QPainter painter(&veiled);
    painter.drawImage(0, 0, sourceImage);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The veil's opacity is worked out in integers: accuracy 10 gives 0, so no veil, 5 gives 128
    // and 1 gives 230. The accuracy has to stay within 0 to 10 for the alpha to be valid. Parts
    // where the source is transparent are veiled too.
    painter.fillRect(veiled.rect(), QColor(255, 255, 255, 255 - accuracy * 255 / 10));
    return veiled;
}

} // namespace LayoutEntries
