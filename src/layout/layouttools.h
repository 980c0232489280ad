#pragma once

#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The widget-free rules behind the layout editor's tool column and property
// panel: where created items keep their files, how a text is measured and
// drawn, and how the panel's boxes map to an item's geometry.
namespace LayoutTools {

// The folder of a picture path: everything before the last run of slashes or
// backslashes, so "D:\pics//a.png" gives "D:\pics". A path without any
// separator has no folder and gives an empty text.
QString folderOfPath(const QString &path);

// The next text item's file, "svg_N.svg", and the next code item's file,
// "svg_code_N.svg", in the working folder. Each counter starts at 1 and only
// grows, so no number is used twice in a run.
QString nextTextFilePath();
QString nextCodeFilePath();

// A text item's lines: the text split at line feeds, empty lines kept.
QStringList textLines(const QString &text);

// The font of a text item: the family at the point size cut to whole points.
QFont textFont(const QString &family, double pointSize);

// The size a text takes in the font: the widest line, and one line height
// (height plus leading) for every line, the empty ones too.
QSizeF measureText(const QString &text, const QFont &font);

// The alignment of a text item's lines: 0 left, 1 centred, anything else right,
// always vertically centred.
Qt::Alignment textAlignment(int align);

// Draws the text in black into an SVG file of the measured size. False when
// the size is empty or the file cannot be written; the old file then stays.
bool writeTextSvg(const QString &path, const QString &text, const QFont &font, const QSizeF &size,
                  Qt::Alignment alignment);

// The position boxes show the item's top-left corner in work coordinates;
// the item's position is its centre, with the scene's y pointing down.
QPointF cornerShown(const QPointF &centre, const QSizeF &size);
QPointF centreOfCorner(const QPointF &corner, const QSizeF &size);
// The bed a canvas stands for, in work coordinates with Y up.
QRectF bedOf(const QRectF &sceneRect);

// What the width and height boxes make of an item's size. A side below 1 mm
// becomes 1 mm. With the proportion lock on the other side follows the
// current width-to-height ratio; an ellipse always stays a true circle,
// since its engraving follows its width alone.
struct SizeEdit {
    QSizeF boxes;          // the width and height boxes as typed
    QSizeF current;        // the item's size before the edit
    bool keepRatio = false;
    bool circle = false;
};
QSizeF sizeForWidth(const SizeEdit &edit);
QSizeF sizeForHeight(const SizeEdit &edit);

} // namespace LayoutTools
