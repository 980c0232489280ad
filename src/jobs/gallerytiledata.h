#pragma once

#include <QPixmap>
#include <QString>

// What a tile of the job library is built from.
struct galleryTileData
{
    int width = 0;
    int height = 0;
    int borderValue = 0;   // inset of the frame at rest, in pixels
    QPixmap pixmap;        // may be null: the tile then shows its caption only
    bool isFile = false;   // a job file's picture is drawn a little smaller
    double scale = 1.0;    // extra scale of the picture inside the frame
    QString path;          // the library path the tile stands for
    QString text1;         // kept, never shown
    QString text2;         // kept, never shown
};
