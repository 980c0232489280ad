#include "svg2nc.h"

#include "fenlowlog.h"

#include <cmath>
#include <functional>

namespace SVG2NC {

namespace {

constexpr double PathLineStep = 5.0;
constexpr int CurveLengthSamples = 64;
constexpr int QuadraticSteps = 32;
constexpr int SmoothQuadraticSteps = 64;

// The commands of path data: each begins at a letter (any character from
// "A" up, except the exponent "e") and runs to the next one.
QStringList splitCommands(const QString &data)
{
    QStringList commands;
    for (const QChar c : data) {
        if (c.unicode() >= 'A' && c != 'e')
            commands << QString(c);
        else if (!commands.isEmpty())
            commands.last() += (c == ',' ? QChar(' ') : c);
    }
    return commands;
}

bool allNearZero(const QVector<double> &numbers)
{
    return std::all_of(numbers.cbegin(), numbers.cend(),
                       [](double n) { return std::fabs(n) <= 1e-12; });
}

// The drawing state of one "path" element and its command handlers.
class PathReader
{
public:
    using Sink = std::function<void(BasicPolygon *)>;

    explicit PathReader(Sink sink) : m_sink(std::move(sink)) {}

    void run(QChar letter, const QVector<double> &numbers);

private:
    // Calls `handle` once per complete group of `size` numbers; an
    // incomplete last group draws nothing.
    template<typename Handle>
    void forEachGroup(const QVector<double> &numbers, int size, Handle handle)
    {
        for (int i = 0; i + size <= numbers.size(); i += size) {
            m_group = numbers.constData() + i;
            handle(i == 0);
        }
    }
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
    QPointF m_reflection;
    const double *m_group = nullptr;
    bool m_relative = false;
};

void PathReader::run(QChar letter, const QVector<double> &numbers)
{
    // Only ASCII letters are commands; Unicode case mapping would make some
    // other letters look like them.
    const char16_t code = letter.unicode();
    if (code > 'z')
        return;
    m_relative = code >= 'a';
    switch (m_relative ? code - ('a' - 'A') : code) {
    case 'M':
        forEachGroup(numbers, 2, [this](bool first) {
            if (!first)
                return lineTo(pairAt(0));
            m_current = m_subpathStart = m_reflection = pairAt(0);
        });
        break;
    case 'L':
        forEachGroup(numbers, 2, [this](bool) { lineTo(pairAt(0)); });
        break;
    case 'H':
        forEachGroup(numbers, 1, [this](bool) {
            lineTo(m_relative ? m_current + QPointF(m_group[0], 0) : QPointF(m_group[0], m_current.y()));
        });
        break;
    case 'V':
        forEachGroup(numbers, 1, [this](bool) {
            lineTo(m_relative ? m_current + QPointF(0, m_group[0]) : QPointF(m_current.x(), m_group[0]));
        });
        break;
    case 'C':
        forEachGroup(numbers, 6, [this](bool) { cubicTo(pairAt(0), pairAt(2), pairAt(4)); });
        break;
    case 'S':
        if (m_relative && allNearZero(numbers))
            break;
        forEachGroup(numbers, 4, [this](bool) {
            cubicTo(2 * m_current - m_reflection, pairAt(0), pairAt(2));
        });
        break;
    case 'Q':
        forEachGroup(numbers, 4, [this](bool) { quadraticTo(pairAt(0), pairAt(2), QuadraticSteps); });
        break;
    case 'T':
        forEachGroup(numbers, 2, [this](bool) {
            quadraticTo(2 * m_current - m_reflection, pairAt(0), SmoothQuadraticSteps);
        });
        break;
    case 'A':
        forEachGroup(numbers, 7, [this](bool) { arcTo(pairAt(5)); });
        break;
    case 'Z':
        close();
        break;
    default:
        break;
    }
}

void PathReader::lineTo(const QPointF &to)
{
    m_sink(new BasicPolygon(SVG2NC::splitLine(m_current, to, PathLineStep), false));
    m_current = m_reflection = to;
}

void PathReader::cubicTo(const QPointF &a, const QPointF &b, const QPointF &to)
{
    const QVector<QPointF> controls = {m_current, a, b, to};
    const double length = Bezier::curveLength(controls, CurveLengthSamples);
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
    m_sink(new Arc(radii, m_group[2], int(m_group[3]), int(m_group[4]), to, m_current));
    m_current = m_reflection = to;
}

void PathReader::close()
{
    qCDebug(lcFenlow) << "z";
    m_sink(new BasicPolygon({m_current, m_subpathStart}, false));
    m_current = m_reflection = m_subpathStart;
}

} // namespace

void SVG2NC::readPath(const QString &data, const TransformStack &stack)
{
    const QStringList commands = splitCommands(data);
    qCDebug(lcFenlow) << "CMDS" << commands;
    PathReader reader([&](BasicPolygon *polygon) { appendPolygon(polygon, stack); });
    for (const QString &command : commands) {
        const QVector<double> numbers = parseSVGNumbers(command);
        qCDebug(lcFenlow) << command.at(0) << numbers;
        reader.run(command.at(0), numbers);
        qCDebug(lcFenlow) << "path :" << polygonList.size();
    }
    qCDebug(lcFenlow) << "path done:" << polygonList.size();
}

} // namespace SVG2NC
