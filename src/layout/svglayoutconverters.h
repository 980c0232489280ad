#pragma once

#include "layoutconverters.h"

class QWidget;

// The program's converters behind the layout job: the stand-alone SVG
// converter for traced outlines, whose messages open over the editor
// window, and the off-screen conversion window for SVG files.
class SvgLayoutConverters : public LayoutConverters
{
public:
    explicit SvgLayoutConverters(QWidget *editorWindow);

    QString convertTraced(const TracedConversion &conversion, QList<QString> &lines, VERTEX &extents,
                          bool first) override;
    QList<QString> convertSvgFile(const SvgFileConversion &conversion, VERTEX &extents, bool first,
                                  QString &refusal) override;

private:
    QWidget *m_editorWindow;
};
