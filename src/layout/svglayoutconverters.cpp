#include "svglayoutconverters.h"

#include "mainframe.h"
#include "svg2ncmainwindow.h"
#include "svgmain.h"

SvgLayoutConverters::SvgLayoutConverters(QWidget *editorWindow)
    : m_editorWindow(editorWindow)
{
}

QString SvgLayoutConverters::convertTraced(const TracedConversion &conversion, QList<QString> &lines,
                                           VERTEX &extents, bool first)
{
    auto *converter = new SvgMain(m_editorWindow);
    const QString refusal =
        converter->convertFile(conversion.svgPath, conversion.speed, conversion.power, conversion.sizeMM.width(),
                               conversion.sizeMM.height(), conversion.offset.x(), conversion.offset.y(), lines,
                               extents, first);
    converter->deleteLater();
    return refusal;
}

QList<QString> SvgLayoutConverters::convertSvgFile(const SvgFileConversion &conversion, VERTEX &extents,
                                                   bool first, QString &refusal)
{
    // A fresh window for each file: the conversion starts from one empty
    // document.
    SVG2NCMainWindow window;
    const QList<QString> lines = window.convertWithParameters(
        conversion.svgPath, conversion.origin.x(), conversion.origin.y(), conversion.sizePixels.width(),
        conversion.sizePixels.height(), conversion.leftRightFlip, conversion.upDownFlip, conversion.degrees,
        conversion.pixelsPerMM, conversion.power, conversion.speed, extents, first);
    refusal = window.frame()->conversionRefusal();
    return lines;
}
