#pragma once

#include <QList>
#include <QPointF>
#include <QtGlobal>

// The arithmetic behind the animated buttons' motion, kept apart from the
// widget so it can be checked on its own.
namespace ButtonMotion {

// Milliseconds on a clock that only moves forward (a change of the system
// time neither freezes nor skips an animation). Never 0.
qint64 now();

// sign(v) * floor(sqrt(|v|)) of v truncated to an int: the eased step the
// buttons use to trail the mouse and to grow their ripples.
int isqrt(double v);

struct JitterStep
{
    QPointF point;
    qint64 time;
};

// The spring of the floating content after a release far from the centre:
// from `start` it swings through `centre`, each swing 1/decay of the last,
// and the whole swing takes about `stepMs`, starting at `releaseTime`. The
// last step rests on the centre.
QList<JitterStep> buildJitter(QPointF start, QPointF centre, qint64 releaseTime,
                              int stepMs = 300, double decay = 1.2);

// Where the content stands at `now` along the steps; consumes the steps that
// are over. `finished` is set when the last step has been reached and the
// list has been emptied.
QPointF advanceJitter(QList<JitterStep> &steps, qint64 now, bool *finished);

} // namespace ButtonMotion
