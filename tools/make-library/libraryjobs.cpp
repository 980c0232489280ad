/*
 * Builds G-code jobs as lists of text lines from a phone's measurements. roundedOutline() and
 * circle() turn shapes into closed point lists; filmJob() hands them to knifeCut(), while
 * glueJob() writes the outline as moves with a power word. Coordinates are absolute (G90), start
 * at the body's lower left corner, and the computed ones go through num().
 */
#include "libraryjobs.h"

#include <QRectF>
#include <QRegExp>
#include <QtMath>

namespace {

QString num(double value)
{
    // Three decimals are printed first, so the stripped zeros lie behind a point: 71.500 becomes
    // 71.5 and 160.000 becomes 160, not 16.
    const QString text = QString::number(value, 'f', 3).remove(QRegExp(QStringLiteral("\\.?0+$")));
    // A tiny negative such as -0.0002 prints as -0.000 and strips to -0.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString point(double x, double y)
{
    return QStringLiteral("X%1 Y%2").arg(num(x), num(y));
}

// The corners of a phone's outline, counter-clockwise from the bottom
// middle: a rectangle whose corners are quarter circles of `radius`, each
// drawn with `steps` straight pieces.
QList<QPointF> roundedOutline(const QRectF &body, double radius, int steps)
{
    // top() is the smallest y, the lower edge here since Y grows upwards.
    QList<QPointF> points{QPointF(body.center().x(), body.top())};
    const QPointF centres[] = {{body.right() - radius, body.top() + radius},
                               {body.right() - radius, body.bottom() - radius},
                               {body.left() + radius, body.bottom() - radius},
                               {body.left() + radius, body.top() + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0, lower right, sweeps from -90 to 0 degrees and each next one starts 90 degrees
        // on. The straight sides come from joining one arc's end to the next one's start.
        const double start = -M_PI / 2 + corner * M_PI / 2;
        for (int k = 0; k <= steps; ++k) {
            const double angle = start + k * (M_PI / 2) / steps;
            points << centres[corner] + QPointF(radius * qCos(angle), radius * qSin(angle));
        }
    }
    points << points.first();
    return points;
}

QList<QPointF> circle(const QPointF &centre, double radius, int steps)
{
    QList<QPointF> points;
    // k includes steps, so the last point lands on the first: 12 steps give 13 points.
    for (int k = 0; k <= steps; ++k) {
        const double angle = 2 * M_PI * k / steps;
        points << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    return points;
}

// A knife cut along the points: travel to the first, plunge, cut, lift.
QList<QString> knifeCut(const QList<QPointF> &points)
{
    // Needs at least one point. F800 on the plunge stays in force for the cuts after it.
    QList<QString> lines{QStringLiteral("G0 ") + point(points.first().x(), points.first().y()),
                         QStringLiteral("G1 Z-1 F800")};
    for (int k = 1; k < points.size(); ++k)
        lines << QStringLiteral("G1 ") + point(points.at(k).x(), points.at(k).y());
    lines << QStringLiteral("G0 Z0");
    return lines;
}

} // namespace

QList<QString> filmJob(const PhoneShape &phone)
{
    QList<QString> lines{QStringLiteral("; ") + phone.name, QStringLiteral("G90")};
    lines += knifeCut(roundedOutline(QRectF(0, 0, phone.width, phone.height), phone.radius, 4));
    const QPointF hole(phone.width * 0.25, phone.height - 12);
    lines << QStringLiteral("; camera hole");
    lines += knifeCut(circle(hole, phone.holeRadius, 12));
    return lines;
}

QList<QString> filmJobWithLowerCase(const PhoneShape &phone)
{
    QList<QString> lines = filmJob(phone);
    // Index 2 is right behind the name and the G90 that filmJob() puts first.
    lines.insert(2, QStringLiteral("; 前膜 外框"));
    lines << QStringLiteral("g0 x%1 y%2").arg(num(phone.width / 2), num(phone.height / 2))
          << QStringLiteral("g1 z-1") << QStringLiteral("g1 x%1").arg(num(phone.width / 2 + 5))
          << QStringLiteral("g0 z0");
    return lines;
}

QList<QString> filmJobWithoutY(double length)
{
    return {QStringLiteral("; a straight cut across the film"), QStringLiteral("G90"), QStringLiteral("G0 X0"),
            QStringLiteral("G1 Z-1 F800"), QStringLiteral("G1 X") + num(length), QStringLiteral("G0 Z0")};
}

QList<QString> glueJob(const PhoneShape &phone, int power)
{
    const QList<QPointF> outline = roundedOutline(QRectF(0, 0, phone.width, phone.height), phone.radius, 3);
    // M4 S0 sets zero power before the travel; the power comes with each G1.
    QList<QString> lines{QStringLiteral("; ") + phone.name, QStringLiteral("G90"),
                         QStringLiteral("M4 S0"), QStringLiteral("F3000"),
                         QStringLiteral("G0 ") + point(outline.first().x(), outline.first().y())};
    for (int k = 1; k < outline.size(); ++k)
        lines << QStringLiteral("G1 %1 S%2").arg(point(outline.at(k).x(), outline.at(k).y())).arg(power);
    // The lens ring: a full circle started at its rightmost point.
    const QPointF hole(phone.width * 0.25, phone.height - 12);
    lines << QStringLiteral("G0 ") + point(hole.x() + phone.holeRadius, hole.y())
          << QStringLiteral("M3 S%1").arg(power)
          << QStringLiteral("G2 %1 I%2 J0 S%3")
                 .arg(point(hole.x() + phone.holeRadius, hole.y()), num(-phone.holeRadius))
                 .arg(power)
          << QStringLiteral("M5");
    return lines;
}

QList<QString> glueHatchJob(const PhoneShape &phone, int rows)
{
    QList<QString> lines{QStringLiteral("; ") + phone.name + QStringLiteral(" hatch"), QStringLiteral("G90"),
                         QStringLiteral("M4 S0"), QStringLiteral("F6000")};
    // 160.8 over 1200 rows gives 0.134, and the last row lies one pitch below the top edge.
    const double pitch = phone.height / rows;
    for (int row = 0; row < rows; ++row) {
        const double y = row * pitch;
        // Alternate rows run back, so each travel between rows is one short step up.
        const bool forward = row % 2 == 0;
        lines << QStringLiteral("G0 ") + point(forward ? 0 : phone.width, y)
              << QStringLiteral("G1 %1 S500").arg(point(forward ? phone.width : 0, y));
    }
    lines << QStringLiteral("M5");
    return lines;
}
