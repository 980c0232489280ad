#include "svglayoutconverters.h"

#include "mainframe.h"
#include "svg2ncmainwindow.h"
#include "svgmain.h"

#include <QMessageBox>

SvgLayoutConverters::SvgLayoutConverters(QWidget *editorWindow)
    : m_editorWindow(editorWindow)
{
}

QString SvgLayoutConverters::convertTraced(const TracedConversion &conversion, QList<QString> &lines,
                                           VERTEX &extents, bool first)
{
    // A trace that cannot be opened is left out, said over the editor; one
    // that opens but gives no job of its drawing is refused.
    const QString unreadable = SvgMain::unreadableReason(conversion.svgPath);
    if (!unreadable.isEmpty()) {
        QMessageBox::warning(m_editorWindow, SvgMain::messageTitle(), unreadable);
        return QString();
    }
    SvgMain converter;
    return converter.convertFile(conversion.svgPath, conversion.speed, conversion.power, conversion.sizeMM.width(),
                                 conversion.sizeMM.height(), conversion.offset.x(), conversion.offset.y(), lines,
                                 extents, first);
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
