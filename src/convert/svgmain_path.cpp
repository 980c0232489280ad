#include "svgmain.h"

#include <cmath>

namespace {

constexpr int CurveSteps = 32;

bool isLetterToDrop(QChar c)
{
    const char16_t u = c.unicode();
    return ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) && u != 'e' && u != 'E';
}

bool startsCommand(QChar c)
{
    return c.unicode() >= 'A' && c != QLatin1Char('e');
}

// A flag of the arc command: truncated toward zero, kept within int.
int arcFlag(double value)
{
    return static_cast<int>(std::trunc(qBound(-1e9, value, 1e9)));
}

// The drawing state of one path element.
struct PathState
{
    QPointF current;
    QPointF subpathStart;
    QPointF control;     // last cubic control point, kept across other commands
    QPointF quadControl; // last quadratic control point
    bool afterQuadratic = false;
};

} // namespace

QVector<double> SvgMain::parseSVGNumbers(const QString &cmd)
{
    // Letters other than exponent marks go; a minus starts a number unless
    // it follows a lowercase exponent mark; blanks separate numbers.
    QVector<double> numbers;
    QString token;
    QChar previous;
    const auto flush = [&numbers, &token] {
        if (!token.isEmpty())
            numbers.append(token.toDouble());
        token.clear();
    };
    for (const QChar c : cmd) {
        if (isLetterToDrop(c))
            continue;
        if (c.isSpace()) {
            flush();
        } else {
            if (c == QLatin1Char('-') && previous != QLatin1Char('e'))
                flush();
            token.append(c);
        }
        previous = c;
    }
    flush();
    if (numbers.isEmpty())
        numbers.append(0);
    return numbers;
}

void SvgMain::readPath(const QString &data, const TransformStack &stack)
{
    PathState state;
    const auto line = [this, &stack, &state](const QPointF &to) {
        addPolygon(new BasicPolygon({state.current, to}, false), stack);
        state.current = to;
    };
    const auto curve = [this, &stack, &state](const QVector<QPointF> &controls) {
        addPolygon(new Bezier(controls, CurveSteps), stack);
        state.current = controls.last();
    };

    int begin = 0;
    while (begin < data.size() && !startsCommand(data.at(begin)))
        ++begin;
    while (begin < data.size()) {
        int end = begin + 1;
        while (end < data.size() && !startsCommand(data.at(end)))
            ++end;
        QString command = data.mid(begin, end - begin);
        command.replace(QLatin1Char(','), QLatin1Char(' '));
        begin = end;

        const QChar letter = command.at(0);
        const bool relative = letter.isLower();
        const QVector<double> n = parseSVGNumbers(command);
        const int count = n.size();
        const auto point = [&n, &state, relative](int i) {
            const QPointF p(n[i], n[i + 1]);
            return relative ? state.current + p : p;
        };
        const char kind = letter.unicode() < 128 ? static_cast<char>(letter.toUpper().unicode()) : 0;
        const bool quadratic = kind == 'Q' || kind == 'T';
        // Each loop takes whole steps only: an incomplete last group is dropped.
        switch (kind) {
        case 'M':
            for (int i = 0; i + 1 < count; i += 2) {
                if (i == 0)
                    state.current = state.subpathStart = point(i);
                else
                    line(point(i));
            }
            break;
        case 'L':
            for (int i = 0; i + 1 < count; i += 2)
                line(point(i));
            break;
        case 'H':
            for (int i = 0; i < count; ++i)
                line({relative ? state.current.x() + n[i] : n[i], state.current.y()});
            break;
        case 'V':
            for (int i = 0; i < count; ++i)
                line({state.current.x(), relative ? state.current.y() + n[i] : n[i]});
            break;
        case 'C':
            for (int i = 0; i + 5 < count; i += 6) {
                const QPointF c1 = point(i), c2 = point(i + 2), to = point(i + 4);
                state.control = c2;
                curve({state.current, c1, c2, to});
            }
            break;
        case 'S':
            for (int i = 0; i + 3 < count; i += 4) {
                const QPointF reflected = 2 * state.current - state.control;
                const QPointF c2 = point(i), to = point(i + 2);
                state.control = c2;
                curve({state.current, reflected, c2, to});
            }
            break;
        case 'Q':
            for (int i = 0; i + 3 < count; i += 4) {
                state.quadControl = point(i);
                curve({state.current, state.quadControl, point(i + 2)});
            }
            break;
        case 'T':
            for (int i = 0; i + 1 < count; i += 2) {
                state.quadControl = state.afterQuadratic ? 2 * state.current - state.quadControl
                                                         : state.current;
                state.afterQuadratic = true;
                curve({state.current, state.quadControl, point(i)});
            }
            break;
        case 'A':
            for (int i = 0; i + 6 < count; i += 7) {
                const QPointF to = point(i + 5);
                addPolygon(new SvgArc({n[i], n[i + 1]}, n[i + 2], arcFlag(n[i + 3]),
                                      arcFlag(n[i + 4]), to, state.current),
                           stack);
                state.current = to;
            }
            break;
        case 'Z':
            line(state.subpathStart);
            break;
        default:
            break; // not a path command: draws nothing, changes nothing
        }
        state.afterQuadratic = quadratic;
    }
}
