#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>

// One raster or outline entry of a layout job: the item's picture at its
// engraving resolution, already mirrored, adjusted and rotated as the canvas
// shows it, with where and how it is engraved. Black pixels are burnt.
struct ToGcodeImage
{
    QString label;          // the item, as the user knows it
    QImage image;
    int mode = 0;           // PictureMode; shapes 0
    QPointF pos;            // item centre, scene mm (machine Y is minus scene y)
    int accuracy = 10;      // pixels per mm of image
    int method = 0;         // EngravingMethod
    bool overscan = false;
    int overscanMM = 0;
    int speed = 0;          // mm/min
    int power = 0;          // GRBL S value
    int minPower = 0;       // S value of the lightest grey (grey rows, SVG outlines)
    // SVG-file items in outline mode are converted from their file, with
    // their own size, rotation and mirroring; every other entry carries
    // these inside image.
    QString svgPath;
    QSizeF size;            // mm; invalid (-1 x -1) when not an SVG outline
    double rotateAngle = 0; // degrees
    bool leftRightFlip = false;
    bool upDownFlip = false;
};
