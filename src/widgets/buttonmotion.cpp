/*
 * Computes positions and times for the button animations without touching a widget. A release is
 * turned by buildJitter into a list of timed points, which advanceJitter then uses up frame by
 * frame.
 */
#include "buttonmotion.h"

#include <QElapsedTimer>

#include <cmath>

namespace ButtonMotion {

qint64 now()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference() + 1;
}

int isqrt(double v)
{
    // Truncation comes first: -10.7 becomes -10, and the result is -3.
    const int whole = int(v);
    const int root = int(std::floor(std::sqrt(double(std::abs(whole)))));
    return whole < 0 ? -root : root;
}

QList<JitterStep> buildJitter(QPointF start, QPointF centre, qint64 releaseTime, int stepMs, double decay)
{
    QList<JitterStep> steps;
    QPointF p = start;
    const double d0 = (p - centre).manhattanLength();
    double d = d0;
    qint64 t = releaseTime;
    // With decay 1.2 and a start 12 right of the centre, the next point is 10 to the left, 300 ms
    // later, and the one after follows in 250 ms. A start on the centre skips the loop, so d0 is
    // not zero in the division. The decay must be above 1, or the distance would not shrink.
    while (d > decay) {
        steps.append({p, t});
        p = centre - (p - centre) / decay;
        t += qint64(stepMs * d / d0);
        d = int(d / decay);
    }
    steps.append({centre, t});
    return steps;
}

QPointF advanceJitter(QList<JitterStep> &steps, qint64 now, bool *finished)
{
    *finished = false;
    if (steps.size() < 2) {
        const QPointF last = steps.isEmpty() ? QPointF() : steps.first().point;
        steps.clear();
        *finished = true;
        return last;
    }
    const JitterStep from = steps.at(0);
    const JitterStep to = steps.at(1);
    const qint64 span = to.time - from.time;
    QPointF point;
    if (span <= 0) {
        // Steps far from the start can round to no time at all: go straight on.
        point = to.point;
        steps.removeFirst();
    } else {
        // The cap keeps a late frame from overshooting the target.
        const double share = qMin(1.0, double(now - from.time) / double(span));
        point = from.point + (to.point - from.point) * share;
        if (now - from.time >= span)
            steps.removeFirst();
    }
    if (steps.size() == 1) {
        steps.clear();
        *finished = true;
    }
    return point;
}

} // namespace ButtonMotion
