#pragma once

#include <QLineF>
#include <QPointF>
#include <QString>
#include <QVector>

// The knife-depth ruler down the left edge of the work-area view in film
// cutting: 0 to 20 mm of depth between 100 pixels from the top and 100 from
// the bottom, a tick every 0.5 mm, and a dotted marker with its depth at the
// depth the knife cuts. All in viewport pixels.
struct DepthRuler
{
    static constexpr int kMargin = 100;
    static constexpr int kSteps = 40;   // half millimetres

    // The ruler of a view this many pixels high with the marker at `depth` mm.
    static DepthRuler forView(int height, double depth);

    QLineF spine;
    QVector<QLineF> ticks;
    QLineF marker;
    QPointF markerTextPosition;
    QString markerText;
    QPointF zeroTextPosition;
    QString zeroText;
};
