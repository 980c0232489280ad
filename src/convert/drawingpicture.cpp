/*
 * Loads a picture or only probes for one, going through DrawingFile::open with the caller's limit
 * and judging the format by content, not by file suffix.
 */
#include "drawingpicture.h"

#include <QFile>
#include <QImageReader>

QImage DrawingPicture::read(const QString &path, QString *error, qint64 limit)
{
    QFile file;
    if (!DrawingFile::open(file, path, limit, error))
        return QImage();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    QImage image;
    if (!reader.canRead() || !reader.read(&image)) {
        if (error)
            *error = reader.errorString();
        return QImage();
    }
    return image;
}

bool DrawingPicture::isPicture(const QString &path, qint64 limit)
{
    QFile file;
    if (!DrawingFile::open(file, path, limit, nullptr))
        return false;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    // No pixels are decoded here, so read may still fail afterwards.
    return reader.canRead();
}
