#include "simulationoptimizer.h"

#include "simulationjob.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace {

struct TravelPoint
{
    double x = 0;
    double y = 0;
    unsigned int s = 0;   // laser power; 0 is a travel
};

// One point per line with an X or a Y word; coordinates and power carry over
// from line to line, and a power word with a decimal point reads as 0.
std::deque<TravelPoint> pointsOf(const QStringList &lines)
{
    std::deque<TravelPoint> points;
    TravelPoint last;
    for (const QString &line : lines) {
        if (line.isEmpty() || line.contains(QLatin1Char(';')))
            continue;
        const QStringView x = SimulationJob::wordNumber(line, QLatin1Char('X'));
        const QStringView y = SimulationJob::wordNumber(line, QLatin1Char('Y'));
        const QStringView s = SimulationJob::wordNumber(line, QLatin1Char('S'), SimulationJob::Sign::Absent);
        if (!x.isEmpty())
            last.x = x.toString().toDouble();
        if (!y.isEmpty())
            last.y = y.toString().toDouble();
        if (!s.isEmpty())
            last.s = s.toString().toUInt();
        if (!x.isEmpty() || !y.isEmpty())
            points.push_back(last);
    }
    return points;
}

double distance(const TravelPoint &a, const TravelPoint &b)
{
    return Utils::getInstance()->distance(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

// Of the near candidates, the one closest to `along` on one axis; the
// earliest on ties.
size_t closestOnAxis(const std::deque<TravelPoint> &pending, const std::vector<size_t> &near, double along,
                     double TravelPoint::*axis)
{
    size_t best = near.front();
    for (size_t index : near)
        if (std::fabs(along - pending[index].*axis) < std::fabs(along - pending[best].*axis))
            best = index;
    return best;
}

// The index in `pending` of the next travel target from `last`. The running
// best distance is kept truncated to whole millimetres, so a later candidate
// wins only when it is nearer than that whole number. Near candidates (under
// 2 mm) win over it once the path has a direction, and then the one that
// continues along the axis of the last move.
size_t nextTravelTarget(const std::deque<TravelPoint> &pending, const std::vector<TravelPoint> &path)
{
    const TravelPoint &last = path.back();
    bool found = false;
    size_t best = 0;
    double bestDistance = 0;
    std::vector<size_t> near;
    for (size_t index = 0; index < pending.size(); ++index) {
        if (pending[index].s != 0)
            continue;
        const double d = distance(pending[index], last);
        if (!found || bestDistance > d) {
            best = index;
            bestDistance = std::trunc(d);
            found = true;
        }
        if (d < 2.0)
            near.push_back(index);
    }
    if (near.empty() || path.size() <= 2)
        return best;
    best = near.front();
    const TravelPoint &beforeLast = path[path.size() - 2];
    if (last.x == beforeLast.x)
        best = closestOnAxis(pending, near, last.x, &TravelPoint::x);
    if (last.y == beforeLast.y)
        best = closestOnAxis(pending, near, last.y, &TravelPoint::y);
    return best;
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString lineOf(const TravelPoint &point)
{
    if (point.s == 0)
        return QStringLiteral("G1X%1Y%2S0").arg(number(point.x), number(point.y));
    return QStringLiteral("G1X%1Y%2S%3").arg(number(point.x), number(point.y)).arg(point.s);
}

QString cornerComment(double x, double y, int power)
{
    return QStringLiteral(";G1X%1Y%2S%3").arg(number(x), number(y)).arg(power);
}

} // namespace

QStringList optimizeTravelOrder(const QStringList &lines)
{
    std::deque<TravelPoint> pending = pointsOf(lines);
    if (pending.empty())
        return {};
    std::vector<TravelPoint> path;
    path.reserve(pending.size());
    path.push_back(pending.front());
    pending.pop_front();
    while (!pending.empty()) {
        const TravelPoint &candidate = pending.front();
        if (candidate.s == 0 && distance(candidate, path.back()) > 0) {
            const size_t best = nextTravelTarget(pending, path);
            std::rotate(pending.begin(), pending.begin() + std::ptrdiff_t(best), pending.end());
        }
        path.push_back(pending.front());
        pending.pop_front();
    }
    QStringList result;
    result.reserve(int(path.size()));
    for (const TravelPoint &point : path)
        result.append(lineOf(point));
    return result;
}

QByteArray framedGcode(const QStringList &optimizedLines, VERTEX &extents)
{
    extents = SimulationJob::extents(optimizedLines);
    QStringList out = {QStringLiteral(";engrave_start"), QStringLiteral("G90"), QStringLiteral("M3 S0"),
                       QStringLiteral("F3000"),
                       cornerComment(extents.minX, extents.minY, 0),
                       cornerComment(extents.minX, extents.maxY, 20),
                       cornerComment(extents.maxX, extents.maxY, 20),
                       cornerComment(extents.maxX, extents.minY, 20),
                       cornerComment(extents.minX, extents.minY, 20),
                       QStringLiteral(";"), QStringLiteral("M4 S0"), QStringLiteral("F6000")};
    if (!optimizedLines.isEmpty()) {
        out.append(optimizedLines.first());
        out.append(QStringLiteral("F12000"));
        out.append(optimizedLines.mid(1));
    }
    out.append(QStringLiteral("M5"));
    return out.join(QLatin1Char('\n')).toUtf8();
}
