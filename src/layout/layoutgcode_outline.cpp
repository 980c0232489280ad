#include "layoutgcode.h"

#include "fenlowlog.h"
#include "layoutconverters.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

namespace {

// Outline pictures are rastered at this resolution, and SVG files are
// converted at it.
constexpr int outlinePixelsPerMM = 10;

bool sameExtents(const VERTEX &a, const VERTEX &b)
{
    return a.maxX == b.maxX && a.maxY == b.maxY && a.minX == b.minX && a.minY == b.minY;
}

} // namespace

void LayoutGcodeGenerator::writeOutline(const ToGcodeImage &entry)
{
    if (!m_converters)
        return;
    // The converters take the first-point flag by value: they start the
    // record with their own first point but cannot clear the flag. Left
    // set, the next point written here would start the record afresh and
    // the converted drawing would drop out of the job frame and the canvas
    // check.
    const VERTEX before = m_state.extents;
    if (entry.svgPath.isEmpty())
        writeTracedOutline(entry);
    else
        writeSvgFileOutline(entry);
    if (!sameExtents(before, m_state.extents))
        m_state.first = false;
}

void LayoutGcodeGenerator::writeTracedOutline(const ToGcodeImage &entry)
{
    const Utils *utils = Utils::getInstance();
    // The trace removes the SVG of any earlier trace first, so a file that
    // is there now is this entry's.
    utils->potraceHandle(entry.image);
    const QString svgPath = utils->potraceSvgPath();
    if (!QFile::exists(svgPath)) {
        qCWarning(lcFenlow) << "tracing the outline failed; the entry at" << entry.pos << "is left out";
        if (m_state.toast)
            m_state.toast(QCoreApplication::translate("layerMainWindow", "轮廓描摹失败,该图层未生成"));
        return;
    }
    TracedConversion conversion;
    conversion.svgPath = svgPath;
    conversion.speed = entry.speed;
    conversion.power = entry.power;
    // Whole millimetres: a picture 155 pixels wide is drawn 15 mm wide.
    conversion.sizeMM = QSizeF(entry.image.width() / outlinePixelsPerMM, entry.image.height() / outlinePixelsPerMM);
    conversion.offset = QPointF(entry.pos.x(), -entry.pos.y());
    m_converters->convertTraced(conversion, m_state.body, m_state.extents, m_state.first);
}

void LayoutGcodeGenerator::writeSvgFileOutline(const ToGcodeImage &entry)
{
    const double w = entry.size.width();
    const double h = entry.size.height();
    SvgFileConversion conversion;
    conversion.svgPath = entry.svgPath;
    // The item's lower-left corner in machine coordinates.
    conversion.origin = QPointF(entry.pos.x() - w / 2, -entry.pos.y() - h / 2);
    conversion.sizePixels = QSizeF(w * outlinePixelsPerMM, h * outlinePixelsPerMM);
    conversion.leftRightFlip = entry.leftRightFlip;
    conversion.upDownFlip = entry.upDownFlip;
    conversion.degrees = int(std::trunc(entry.rotateAngle));
    conversion.pixelsPerMM = outlinePixelsPerMM;
    conversion.power = entry.power;
    conversion.speed = entry.speed;
    m_state.body << m_converters->convertSvgFile(conversion, m_state.extents, m_state.first);
}
