#include "layoutgcode.h"

#include "fenlowlog.h"
#include "jobrange.h"
#include "layoutconverters.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <limits>

namespace {

// Outline pictures are rastered at this resolution, and SVG files are
// converted at it.
constexpr int outlinePixelsPerMM = 10;

// The record a converter starts with its first point: until then no number.
constexpr double kNoPoint = std::numeric_limits<double>::quiet_NaN();

} // namespace

bool LayoutGcodeGenerator::writeOutline(const ToGcodeImage &entry)
{
    if (!m_converters)
        return true;
    // The converters record their own drawing, which then widens the job
    // and the item; what they write is the item's too.
    VERTEX drawn{kNoPoint, kNoPoint, kNoPoint, kNoPoint};
    const int start = m_state.body.size();
    const QString refusal =
        entry.svgPath.isEmpty() ? writeTracedOutline(entry, drawn) : writeSvgFileOutline(entry, drawn);
    if (!refusal.isEmpty()) {
        refuse(QCoreApplication::translate("layerMainWindow", "The layout item %1 cannot be engraved: %2")
                   .arg(entry.label, refusal));
        return false;
    }
    if (!std::isnan(drawn.minX)) {
        m_state.addPoint(drawn.minX, drawn.minY);
        m_state.addPoint(drawn.maxX, drawn.maxY);
    }
    if (const std::optional<QRectF> moves = JobRange::moveBox(m_state.body.mid(start)))
        m_state.widenItem(*moves);
    return true;
}

QString LayoutGcodeGenerator::writeTracedOutline(const ToGcodeImage &entry, VERTEX &drawn)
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
        return QString();
    }
    TracedConversion conversion;
    conversion.svgPath = svgPath;
    conversion.speed = entry.speed;
    conversion.power = entry.power;
    // Whole millimetres: a picture 155 pixels wide is drawn 15 mm wide.
    conversion.sizeMM = QSizeF(entry.image.width() / outlinePixelsPerMM, entry.image.height() / outlinePixelsPerMM);
    conversion.offset = QPointF(entry.pos.x(), -entry.pos.y());
    return m_converters->convertTraced(conversion, m_state.body, drawn, true);
}

QString LayoutGcodeGenerator::writeSvgFileOutline(const ToGcodeImage &entry, VERTEX &drawn)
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
    QString refusal;
    m_state.body << m_converters->convertSvgFile(conversion, drawn, true, refusal);
    return refusal;
}
