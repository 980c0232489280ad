/*
 * Turns the commands of one SVG path into polygons, one for each drawn segment rather than one for
 * the whole subpath. readPath pulls the commands one by one, rounds their numbers and hands them
 * to a PathReader, which carries the current point, the subpath start and the mirror point from
 * one command to the next. Each drawing handler emits its polygon from the current point before
 * moving that point, so commands must run in path order. The polygons leave through the sink to
 * appendPolygon, which applies the transforms and takes ownership.
 */
#include "svg2nc.h"

#include "fenlowlog.h"
#include "svgpathdata.h"

#include <cmath>
#include <functional>

namespace SVG2NC {

namespace {

constexpr double PathLineStep = 5.0;
constexpr int CurveLengthSamples = 64;
constexpr int QuadraticSteps = 32;
constexpr int SmoothQuadraticSteps = 64;

bool allNearZero(const CSVGPathCommand &command)
{
    return std::all_of(command.numbers.cbegin(), command.numbers.cbegin() + command.count,
                       [](double n) { return std::fabs(n) <= 1e-12; });
}

// The drawing state of one "path" element and its command handlers.
class PathReader
{
public:
    using Sink = std::function<void(BasicPolygon *)>;

    explicit PathReader(Sink sink) : m_sink(std::move(sink)) {}

    void run(const CSVGPathCommand &command);

private:
    // The pair at `index` of the current group, relative to the current point
    // in the lowercase forms.
    QPointF pairAt(int index) const
    {
        const QPointF pair(m_group[index], m_group[index + 1]);
        return m_relative ? m_current + pair : pair;
    }

    void lineTo(const QPointF &to);
    void cubicTo(const QPointF &a, const QPointF &b, const QPointF &to);
    void quadraticTo(const QPointF &a, const QPointF &to, int steps);
    void arcTo(const QPointF &to);
    void close();

    Sink m_sink;
    QPointF m_current;
    QPointF m_subpathStart;
    // Last control point of the preceding curve, or the current point after a move, line, arc or
    // close. In the second case mirroring it gives the current point again, so S and T then start
    // without a bend.
    QPointF m_reflection;
    // Borrowed from the command passed to run(), so it is valid only during that call.
    const double *m_group = nullptr;
    bool m_relative = false;
};

void PathReader::run(const CSVGPathCommand &command)
{
    m_group = command.numbers.data();
    m_relative = command.Relative();
    switch (command.Kind()) {
    case L'M':
        m_current = m_subpathStart = m_reflection = pairAt(0);
        break;
    case L'L':
        lineTo(pairAt(0));
        break;
    case L'H':
        lineTo(m_relative ? m_current + QPointF(m_group[0], 0) : QPointF(m_group[0], m_current.y()));
        break;
    case L'V':
        lineTo(m_relative ? m_current + QPointF(0, m_group[0]) : QPointF(m_current.x(), m_group[0]));
        break;
    case L'C':
        cubicTo(pairAt(0), pairAt(2), pairAt(4));
        break;
    case L'S':
        // An all-zero s would still draw a spur: its end is the current point, but the mirrored
        // control pulls the curve up to 4/9 of the mirrored distance away. Skipping it also leaves
        // m_reflection as it was.
        if (m_relative && allNearZero(command))
            break;
        cubicTo(2 * m_current - m_reflection, pairAt(0), pairAt(2));
        break;
    case L'Q':
        quadraticTo(pairAt(0), pairAt(2), QuadraticSteps);
        break;
    case L'T':
        quadraticTo(2 * m_current - m_reflection, pairAt(0), SmoothQuadraticSteps);
        break;
    case L'A':
        arcTo(pairAt(5));
        break;
    case L'Z':
        close();
        break;
    }
}

void PathReader::lineTo(const QPointF &to)
{
    // A 12-unit line becomes 3 pieces of 4 units; one shorter than 5 keeps just its two ends.
    m_sink(new BasicPolygon(SVG2NC::splitLine(m_current, to, PathLineStep), false));
    m_current = m_reflection = to;
}

void PathReader::cubicTo(const QPointF &a, const QPointF &b, const QPointF &to)
{
    const QVector<QPointF> controls = {m_current, a, b, to};
    const double length = Bezier::curveLength(controls, CurveLengthSamples);
    // Two steps per unit of length, measured before any transform: length 10 gives 20 steps. A
    // length below 0.5 truncates to 0, hence the minimum of 1.
    const int steps = std::max(1, boundedCount(2 * length));
    if (m_relative)
        qCDebug(lcFenlow) << "length=" << length << " steps=" << steps;
    m_sink(new Bezier(controls, steps));
    m_reflection = b;
    m_current = to;
}

void PathReader::quadraticTo(const QPointF &a, const QPointF &to, int steps)
{
    m_sink(new Bezier({m_current, a, to}, steps));
    m_reflection = a;
    m_current = to;
}

void PathReader::arcTo(const QPointF &to)
{
    const QPointF radii(m_group[0], m_group[1]);
    m_sink(sampledArc(radii, m_group[2], int(m_group[3]), int(m_group[4]), to, m_current));
    m_current = m_reflection = to;
}

void PathReader::close()
{
    qCDebug(lcFenlow) << "z";
    // The closing side is a two-point polygon of its own, not split as lineTo does.
    m_sink(new BasicPolygon({m_current, m_subpathStart}, false));
    m_current = m_reflection = m_subpathStart;
}

} // namespace

void SVG2NC::readPath(const std::wstring &data, const TransformStack &stack)
{
    PathReader reader([&](BasicPolygon *polygon) { appendPolygon(polygon, stack); });
    CSVGPathDataReader commands(data);
    CSVGPathCommand command;
    while (commands.Next(command)) {
        // Numbers pass through single precision, as the editor's model keeps them.
        for (int i = 0; i < command.count; ++i)
            command.numbers[size_t(i)] = double(float(command.numbers[size_t(i)]));
        reader.run(command);
    }
    if (commands.Failed())
        qCDebug(lcFenlow) << "path data in error, read up to the error";
    qCDebug(lcFenlow) << "path done:" << polygonList.size();
}

} // namespace SVG2NC
