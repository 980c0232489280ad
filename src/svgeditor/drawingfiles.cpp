/*
 * Sorts files by suffix and builds document titles from the path or title strings alone, without
 * opening a file.
 */
#include "drawingfiles.h"

#include <QFileInfo>

DrawingKind drawingKindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return DrawingKind::Svg;
    if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("bmp"))
        return DrawingKind::Picture;
    if (suffix == QLatin1String("ai"))
        return DrawingKind::Illustrator;
    if (suffix == QLatin1String("dxf"))
        return DrawingKind::Dxf;
    return DrawingKind::Unknown;
}

QString nextNewDocumentTitle(const QString &previousTitle, const QString &baseTitle)
{
    if (!previousTitle.contains(baseTitle))
        return baseTitle;
    // What remains beside the base title is read as a number, and an empty rest counts as 0: with
    // the base "New", "New" is followed by "New1" and "New1" by "New2".
    const int number = QString(previousTitle).remove(baseTitle).toInt();
    return baseTitle + QString::number(number + 1);
}

QString documentTabTitle(const QString &path, bool modified)
{
    QString title = QFileInfo(path).fileName();
    if (modified)
        title.replace(QLatin1String(".svg"), QLatin1String(".svg*"), Qt::CaseInsensitive);
    return title;
}
