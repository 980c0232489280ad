#pragma once

#include <QPointF>
#include <QStringList>
#include <QVector>

// Clicked calibration corners as the settings file keeps them: one "x,y"
// string a point, two decimals each.
namespace PointListText {

QStringList pointsToStringList(const QVector<QPointF> &points);

// Whole pixels, the fraction dropped; strings without exactly two parts are
// skipped, a part that is no number reads 0.
QVector<QPointF> stringListToPoints(const QStringList &texts);

// The rectangle corners for a work piece `height` mm high, on the line
// through the corners calibrated at the low and the high height. Empty
// unless both lists hold four corners and the heights differ.
QVector<QPointF> findPoints(const QVector<QPointF> &low, const QVector<QPointF> &high, double lowMM, double highMM,
                            double height);

} // namespace PointListText
