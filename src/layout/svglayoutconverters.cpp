#include "svglayoutconverters.h"

#include "svg2ncmainwindow.h"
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
    // A fresh window for each file: the conversion starts from one empty
    // document.
    SVG2NCMainWindow window;
    return window.convertWithParameters(conversion.svgPath, conversion.origin.x(), conversion.origin.y(),
                                        conversion.sizePixels.width(), conversion.sizePixels.height(),
                                        conversion.leftRightFlip, conversion.upDownFlip, conversion.degrees,
                                        conversion.pixelsPerMM, conversion.power, conversion.speed, extents,
                                        first);
}
