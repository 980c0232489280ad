/*
 * Writes the polygon list as laser G-code, chain by chain: a G0 move with power 0 to the chain's
 * start, then G1 moves at cutting power through its points. The same centring shift serves the
 * whole job, the fragment placed at offsets and the rectangle a job is checked against, so these
 * must change together. Extents are measured on unshifted points and shifted when written.
 */
#include "svgmain.h"

#include "gcodenumber.h"
#include "jobrange.h"

namespace {

QString coordinate(double value)
{
    return GcodeNumber::fixed(value, 3);
}

QString move(const char *head, double x, double y, const QString &power)
{
    return QLatin1String(head) + QLatin1String(" X") + coordinate(x) + QLatin1String(" Y")
        + coordinate(y) + QLatin1String(" S") + power;
}

// The extents start from a value written with six significant digits.
double sixDigits(double value)
{
    // For example 1234.5678 becomes 1234.57, so an extent can lie slightly outside the points
    // themselves.
    return QString::number(value, 'g', 6).toDouble();
}

void widen(MaximumXY &extents, const QPointF &p)
{
    if (p.x() <= extents.minX)
        extents.minX = p.x();
    if (p.x() >= extents.maxX)
        extents.maxX = p.x();
    if (p.y() <= extents.minY)
        extents.minY = p.y();
    if (p.y() >= extents.maxY)
        extents.maxY = p.y();
}

} // namespace

MaximumXY SvgMain::findMaximum() const
{
    MaximumXY extents;
    if (polygonList.isEmpty())
        return extents;
    // Relies on addPolygon keeping empty polygons out of the list, as first() needs a point.
    const QPointF start = polygonList.first()->first();
    extents.minX = extents.maxX = sixDigits(start.x());
    extents.minY = extents.maxY = sixDigits(start.y());
    for (const QList<BasicPolygon *> &chain : chains()) {
        widen(extents, chain.first()->first());
        for (const BasicPolygon *piece : chain) {
            // Starts at 1 because a piece's first point is either the chain's start, handled
            // above, or the end of the piece before.
            for (int i = 1; i < piece->size(); ++i)
                widen(extents, piece->at(i));
        }
    }
    return extents;
}

// vertex and first go together: a caller that passes vertex must pass first too, since it is
// dereferenced for every cut point.
void SvgMain::appendMoves(QList<QString> &out, int power, double shiftX, double shiftY,
                          VERTEX *vertex, bool *first) const
{
    const QString cutPower = QString::number(power);
    const QString travelPower = QStringLiteral("0");
    for (const QList<BasicPolygon *> &chain : chains()) {
        const QPointF start = chain.first()->first();
        out.append(move("G0", start.x() + shiftX, start.y() + shiftY, travelPower));
        for (const BasicPolygon *piece : chain) {
            // Point 0 is where the laser already stands, so no move is written for it.
            for (int i = 1; i < piece->size(); ++i) {
                const double x = piece->at(i).x() + shiftX;
                const double y = piece->at(i).y() + shiftY;
                out.append(move("G1", x, y, cutPower));
                if (vertex)
                    vertex->widen(*first, x, y);
            }
        }
    }
}

QRectF SvgMain::expectedExtents() const
{
    // A traced picture spans 0…W and −H…0 in millimetres; any other drawing
    // keeps the numbers of its file, and may reach a little beyond its canvas.
    const QRectF drawing =
        m_rescaled ? QRectF(0, -m_targetHeight, m_targetWidth, m_targetHeight) : JobRange::drawingReach(m_canvas);
    // A traced picture of 100 by 50 spans x 0 to 100 and y -50 to 0; shifted by -50 and 25 it lies
    // at -50 to 50 and -25 to 25.
    return drawing.isNull() ? QRectF() : drawing.translated(-m_targetWidth / 2, m_targetHeight / 2);
}

QStringList SvgMain::generateGCode(int speed, int power) const
{
    // Points spanning 0…W and −H…0 come out centred on the machine origin.
    const double shiftX = -m_targetWidth / 2;
    const double shiftY = m_targetHeight / 2;
    const MaximumXY e = findMaximum();
    // The lines begin with a semicolon, which starts a G-code comment, so the outline describes
    // the job's extents without moving the machine.
    const auto outline = [shiftX, shiftY](double x, double y, const char *power) {
        return QLatin1String(";G1 X") + coordinate(x + shiftX) + QLatin1String(" Y")
            + coordinate(y + shiftY) + QLatin1String(" S") + QLatin1String(power);
    };
    // G92 makes the position at the start the origin and G90 makes coordinates absolute from it.
    // The feed rate in the last line stays in force for the G1 moves that follow.
    QStringList job{QStringLiteral("G21 ; set units to millimeters"),
                    QStringLiteral("G92 X0 Y0 ;"),
                    QStringLiteral("G90 ; use absolute coordinates"),
                    QStringLiteral("M3 S0 F3000"),
                    QStringLiteral(";"),
                    QStringLiteral(";"),
                    outline(e.minX, e.maxY, "0"),
                    outline(e.maxX, e.maxY, "10"),
                    outline(e.maxX, e.minY, "10"),
                    outline(e.minX, e.minY, "10"),
                    outline(e.minX, e.maxY, "10"),
                    QStringLiteral(";M5"),
                    QStringLiteral("G1 F") + QString::number(speed)};
    appendMoves(job, power, shiftX, shiftY, nullptr, nullptr);
    job.append(QStringLiteral("M5"));
    return job;
}

// The fragment sets speed and laser state but, unlike the whole job, writes no units, origin or
// closing M5.
void SvgMain::generateGCode(int speed, int power, double offsetX, double offsetY,
                            QList<QString> &gcodeList, VERTEX &vertex, bool isFirst) const
{
    gcodeList << QStringLiteral("G1 F") + QString::number(speed) << QStringLiteral("M5")
              << QStringLiteral("M3 S0") << QStringLiteral(";") << QStringLiteral(";");
    // isFirst is the caller's: only the local copy is cleared at the first point.
    bool first = isFirst;
    // A 100 by 50 picture at offset (30, 10) gets shifts of -20 and 35, so x runs from -20 to 80
    // and y from -15 to 35, centred on the offset.
    appendMoves(gcodeList, power, -m_targetWidth / 2 + offsetX, m_targetHeight / 2 + offsetY,
                &vertex, &first);
}
