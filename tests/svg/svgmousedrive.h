#pragma once

#include "svgdocument.h"
#include "svgtestsuites.h"

#include <QPoint>

// The mouse tools driven as the canvas drives them: widget points under the
// document's starting view, where widget (100, 100) is document (0, 0), and
// a geometry update after every event, as the canvas paints.

inline QPoint At(float x, float y)
{
    return QPoint(int(x) + 100, int(y) + 100);
}

inline CSVGDocument &Show(CSVGDocument &doc, const QString &content)
{
    if (!doc.LoadFromBuff(W(QStringLiteral("<svg>") + content + QStringLiteral("</svg>"))))
        qWarning() << "refused:" << doc.GetLastError();
    doc.UpdateGeometry();
    return doc;
}

inline int Press(CSVGDocument &doc, float x, float y, bool ctrl = false, bool alt = false)
{
    const int cursor = doc.MousePress(At(x, y), ctrl, alt);
    doc.UpdateGeometry();
    return cursor;
}

inline int Move(CSVGDocument &doc, float x, float y, bool ctrl = false, bool alt = false)
{
    const int cursor = doc.MouseMove(At(x, y), ctrl, alt);
    doc.UpdateGeometry();
    return cursor;
}

inline int Release(CSVGDocument &doc, float x, float y, bool ctrl = false)
{
    const int cursor = doc.MouseRelease(At(x, y), ctrl);
    doc.UpdateGeometry();
    return cursor;
}
