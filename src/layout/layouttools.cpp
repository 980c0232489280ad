/*
 * Works out file names, text sizes and item geometry for the layout editor, and draws a text into
 * an SVG file. A text is split and measured first, and the measured size then bounds the drawing.
 * The geometry helpers change between the scene's downward y and the upward y of work coordinates
 * by negating it. Apart from the two file counters, nothing is remembered between calls.
 */
#include "layouttools.h"

#include "appdirs.h"
#include "wholefilewriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <algorithm>

namespace LayoutTools {

QString folderOfPath(const QString &path)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]+"));
    QRegularExpressionMatchIterator matches = separators.globalMatch(path);
    int cut = -1;
    // Each match covers a whole run of separators and the last one wins: in "D:\pics//a.png" the
    // runs start at 2 and 7, so the first 7 characters stay.
    while (matches.hasNext())
        cut = matches.next().capturedStart();
    return cut < 0 ? QString() : path.left(cut);
}

namespace {

// The counter belongs to the caller and moves on with each call, whether or not the file is ever
// written.
QString numberedFile(const QString &pattern, int &counter)
{
    return AppDirs::workingDir() + QLatin1Char('/') + pattern.arg(counter++);
}

} // namespace

QString nextTextFilePath()
{
    static int textFileCounter = 1;
    return numberedFile(QStringLiteral("svg_%1.svg"), textFileCounter);
}

QString nextCodeFilePath()
{
    static int codeFileCounter = 1;
    return numberedFile(QStringLiteral("svg_code_%1.svg"), codeFileCounter);
}

QStringList textLines(const QString &text)
{
    return text.split(QLatin1Char('\n'));
}

QFont textFont(const QString &family, double pointSize)
{
    // A weight of -1 leaves the font at its default weight.
    return QFont(family, int(pointSize), -1, false);
}

QSizeF measureText(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const QStringList lines = textLines(text);
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // An empty text still counts as one line, so it has a height but no width, and writeTextSvg
    // refuses that size.
    return QSizeF(width, lines.size() * (metrics.height() + metrics.leading()));
}

Qt::Alignment textAlignment(int align)
{
    switch (align) {
    case 0:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 1:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
}

bool writeTextSvg(const QString &path, const QString &text, const QFont &font, const QSizeF &size,
                  Qt::Alignment alignment)
{
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter and the generator must be gone before the buffer is read, since the SVG is
        // completed only when painting ends. Drawing into memory keeps the target file untouched
        // until then.
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(int(size.width()), int(size.height())));
        // The view box keeps the fractions that the whole-number size above drops, so the text is
        // laid out in the full measured area.
        generator.setViewBox(QRectF(QPointF(0, 0), size));
        QPainter painter(&generator);
        painter.setPen(Qt::black);
        painter.setFont(font);
        painter.drawText(QRectF(QPointF(0, 0), size), int(alignment), text);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WholeFileWriter::write(path, buffer.data());
}

// A centre at (50, -30) with a size of 20 x 10 shows the corner (40, 35); centreOfCorner leads
// from there back to (50, -30).
QPointF cornerShown(const QPointF &centre, const QSizeF &size)
{
    return QPointF(centre.x() - size.width() / 2, -(centre.y() - size.height() / 2));
}

QPointF centreOfCorner(const QPointF &corner, const QSizeF &size)
{
    return QPointF(corner.x() + size.width() / 2, -corner.y() + size.height() / 2);
}

QRectF bedOf(const QRectF &sceneRect)
{
    // The scene's bottom edge becomes the lowest work y: a scene from y -400 with height 400 gives
    // a bed starting at 0.
    return QRectF(sceneRect.x(), -sceneRect.y() - sceneRect.height(), sceneRect.width(), sceneRect.height());
}

namespace {

double atLeastOne(double side)
{
    return std::max(side, 1.0);
}

double ratioOf(const QSizeF &size)
{
    return size.height() > 0 ? size.width() / size.height() : 1.0;
}

} // namespace

// The circle is tested before the lock, so it ignores the current ratio. With the lock on, an item
// of 40 x 20 given width 60 becomes 60 x 30.
QSizeF sizeForWidth(const SizeEdit &edit)
{
    const double width = atLeastOne(edit.boxes.width());
    if (edit.circle)
        return QSizeF(width, width);
    if (edit.keepRatio)
        return QSizeF(width, width / ratioOf(edit.current));
    return QSizeF(width, atLeastOne(edit.boxes.height()));
}

QSizeF sizeForHeight(const SizeEdit &edit)
{
    const double height = atLeastOne(edit.boxes.height());
    if (edit.circle)
        return QSizeF(height, height);
    if (edit.keepRatio)
        return QSizeF(ratioOf(edit.current) * height, height);
    return QSizeF(atLeastOne(edit.boxes.width()), height);
}

} // namespace LayoutTools
