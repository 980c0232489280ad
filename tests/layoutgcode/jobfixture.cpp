#include "jobfixture.h"

QStringList slashed(const QString &lines)
{
    return lines.split(QStringLiteral(" / "));
}

LayoutVectorShape lineShape(int kind, QPointF pos, QSizeF size, int passes, int speed, int power, double angle)
{
    LayoutVectorShape shape;
    shape.kind = kind;
    shape.pos = pos;
    shape.size = size;
    shape.passes = passes;
    shape.speed = speed;
    shape.power = power;
    shape.angle = angle;
    shape.lineOnly = true;
    return shape;
}

LayoutVectorShape polylineShape(QPointF pos, QPointF centre, const PenStrokes &strokes, int speed, int power,
                                double angle)
{
    LayoutVectorShape shape = lineShape(KindLineSegment, pos, QSizeF(10, 10), 1, speed, power, angle);
    shape.lineOnly = false;
    shape.centre = centre;
    shape.strokes = strokes;
    return shape;
}

LayoutJobInput canvasInput()
{
    LayoutJobInput input;
    input.sceneRect = QRectF(0, -200, 200, 200);
    input.sceneItemCount = 1;
    return input;
}

QStringList entryLines(const QList<QString> &job)
{
    const int body = job.indexOf(QStringLiteral("M4S0"));
    const int end = job.indexOf(QStringLiteral("M5"), body);
    return job.mid(body + 1, end - body - 1);
}
