/*
 * Translates between the property panel's texts and indexes and the values they stand for, and
 * picks sizes for code items, without keeping any state.
 */
#include "panelvalues.h"

#include <QStringList>

namespace PanelValues {

namespace {

constexpr double codeItemWidthMm = 100;

} // namespace

QColor colorFromToolTip(const QString &toolTip)
{
    const QStringList parts = toolTip.split(QLatin1Char(','));
    const auto part = [&parts](int index) { return index < parts.size() ? parts.at(index).toInt() : 0; };
    return QColor(part(0), part(1), part(2), 255);
}

QString toolTipOfColor(const QColor &color)
{
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

QString colorButtonStyle(const QColor &color)
{
    return QStringLiteral("background-color:rgb(%1,%2,%3);border-radius:4px;")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}

double penWidthFromText(const QString &text)
{
    return text.toDouble();
}

QString penWidthText(double width)
{
    return QString::number(width, 'g', 6);
}

int fillIndexOf(bool fill, bool lineOnly)
{
    // Fill is tested first, so an item with both flags set shows as filled, and fillFlagsOf then
    // gives it back with the line flag cleared.
    if (fill)
        return FillFull;
    return lineOnly ? FillLineOnly : FillCustom;
}

FillFlags fillFlagsOf(int index)
{
    FillFlags flags;
    flags.fill = index == FillFull;
    flags.lineOnly = index == FillLineOnly;
    return flags;
}

QSizeF barcodeItemSize(const QSize &picture)
{
    // The cast keeps the ratio's fraction: 300 x 200 pixels give 1.5 and a height of about 66.7
    // mm. The picture's height must not be zero.
    return QSizeF(codeItemWidthMm, codeItemWidthMm / (double(picture.width()) / picture.height()));
}

QSizeF squareCodeItemSize(const QSizeF &current)
{
    // A square item keeps its size, whatever it is: 40 x 40 stays, 40 x 30 does not.
    if (current.width() == current.height())
        return current;
    return QSizeF(codeItemWidthMm, codeItemWidthMm);
}

} // namespace PanelValues
