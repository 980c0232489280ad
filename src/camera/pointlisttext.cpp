/*
 * Converts corner points to and from text and interpolates corners between two calibrated heights.
 * Point order matters, since corners are paired by index.
 */
#include "pointlisttext.h"

namespace PointListText {

QStringList pointsToStringList(const QVector<QPointF> &points)
{
    QStringList texts;
    for (const QPointF &point : points)
        texts << QString::number(point.x(), 'f', 2) + QLatin1Char(',') + QString::number(point.y(), 'f', 2);
    return texts;
}

QVector<QPointF> stringListToPoints(const QStringList &texts)
{
    QVector<QPointF> points;
    for (const QString &text : texts) {
        const QStringList parts = text.split(QLatin1Char(','));
        // The casts truncate toward zero: "12.75,8.20" reads as (12, 8).
        if (parts.size() == 2)
            points << QPointF(int(parts.at(0).toDouble()), int(parts.at(1).toDouble()));
    }
    return points;
}

QVector<QPointF> findPoints(const QVector<QPointF> &low, const QVector<QPointF> &high, double lowMM, double highMM,
                            double height)
{
    if (low.size() != 4 || high.size() != 4 || lowMM == highMM)
        return {};
    // With heights 10 and 30, a height of 20 gives 0.5, so x values 100 and 140 give 120. Heights
    // outside the range extrapolate: 40 gives 160.
    const double ratio = (height - lowMM) / (highMM - lowMM);
    QVector<QPointF> found;
    for (int i = 0; i < 4; ++i)
        found << low.at(i) - (low.at(i) - high.at(i)) * ratio;
    return found;
}

} // namespace PointListText
