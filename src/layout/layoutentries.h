#pragma once

#include "togcodeimage.h"

#include <QImage>
#include <QList>
#include <QVector>

class QGraphicsItem;
class QGraphicsScene;
class layerGraphicsItem;
class layerGraphicsItemCircular;
class layerGraphicsItemPic;
class layerGraphicsItemRect;
class layerGraphicsItemTriangle;
class layerGraphicsShapeItem;

// The raster side of a layout: which items become picture entries of the
// job, the pictures they are engraved from, and the processed picture the
// canvas shows for a picture item.
namespace LayoutEntries {

// Every item of the scene, topmost first.
QList<QGraphicsItem *> itemsTopmostFirst(const QGraphicsScene &scene);

// Layout items on the canvas (the laser marker and other helpers aside).
int layoutItemCount(const QGraphicsScene &scene);

// How the user knows an item: what it is and the top-left corner the
// property panel shows, as in "text “Hello” (X 10.00, Y 0.00)".
QString itemLabel(const layerGraphicsItem &item);

// One entry per picture item and per filled shape, topmost item first.
QVector<ToGcodeImage> entriesOf(const QGraphicsScene &scene);

// A filled or outlined shape at 10 px per mm, rotated as on the canvas,
// black where it is burnt. Null when its size rounds to nothing.
QImage shapePicture(const layerGraphicsShapeItem &item);
// A picture item (bitmap, text, SVG file, code) as its mode engraves it:
// at its accuracy (outline: 10 px per mm), mirrored, adjusted, rotated and
// laid over white wherever it is transparent, in every mode.
QImage picturePicture(const layerGraphicsItemPic &item);

// The picture shown on the canvas for the item's current settings.
struct CanvasPreview
{
    QImage display;
    QImage outline;
};
CanvasPreview canvasPreview(const layerGraphicsItemPic &item);

// The picture under a white veil that grows as the accuracy falls, so that
// the canvas shows how much detail a low accuracy loses.
QImage addMask(const QImage &sourceImage, int accuracy);

} // namespace LayoutEntries
