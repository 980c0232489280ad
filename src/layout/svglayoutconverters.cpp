#include "svglayoutconverters.h"

#include "fenlowlog.h"
#include "svgmain.h"

SvgLayoutConverters::SvgLayoutConverters(QWidget *editorWindow)
    : m_editorWindow(editorWindow)
{
}

void SvgLayoutConverters::convertTraced(const TracedConversion &conversion, QList<QString> &lines,
                                        VERTEX &extents, bool first)
{
    auto *converter = new SvgMain(m_editorWindow);
    converter->convertFile(conversion.svgPath, conversion.speed, conversion.power, conversion.sizeMM.width(),
                           conversion.sizeMM.height(), conversion.offset.x(), conversion.offset.y(), lines,
                           extents, first);
    converter->deleteLater();
}

QList<QString> SvgLayoutConverters::convertSvgFile(const SvgFileConversion &conversion, VERTEX &extents,
                                                   bool first)
{
    Q_UNUSED(extents)
    Q_UNUSED(first)
    // The conversion window comes with the SVG editor.
    qCWarning(lcFenlow) << "SVG file conversion is not available:" << conversion.svgPath;
    return {};
}
