/*
 * Reads SVG path data into polygons, one for each drawn segment. Commands arrive one at a time; a
 * running state keeps the current point and the last control points in the path's own coordinates,
 * and transforms touch only the finished polygons. Segments are not joined here: the later
 * chaining relies on each one starting where the last one ended.
 */
#include "svgmain.h"
#include "svgmain_figures.h"

#include "svgpathdata.h"

#include <cmath>

namespace {

constexpr int CurveSteps = 32;

// The drawing state of one path element.
struct PathState
{
    // Starts at (0,0), so a relative first move counts from the origin.
    QPointF current;
    QPointF subpathStart;
    QPointF control;     // last cubic control point
    QPointF quadControl; // last quadratic control point
    bool afterCubic = false;
    bool afterQuadratic = false;
};

} // namespace

QVector<double> SvgMain::parseSVGNumbers(const QString &cmd)
{
    const std::vector<double> numbers = CSVGPathDataReader::ReadNumberList(cmd.toStdWString());
    return QVector<double>(numbers.cbegin(), numbers.cend());
}

void SvgMain::FigureReader::readPath(const std::wstring &data, const TransformStack &stack)
{
    PathState state;
    const auto line = [this, &stack, &state](const QPointF &to) {
        addPolygon(new BasicPolygon({state.current, to}, false), stack);
        state.current = to;
    };
    const auto curve = [this, &stack, &state](const QVector<QPointF> &controls) {
        // addPolygon takes ownership and may delete the polygon at once, so the new current point
        // comes from controls.
        addPolygon(new Bezier(controls, CurveSteps), stack);
        state.current = controls.last();
    };

    CSVGPathDataReader reader(data);
    CSVGPathCommand command;
    while (reader.Next(command)) {
        const auto &n = command.numbers;
        const bool relative = command.Relative();
        // Adds the current point as it is at the time of the call, so a command's points must all
        // be taken before line or curve moves it.
        const auto point = [&n, &state, relative](size_t i) {
            const QPointF p(n[i], n[i + 1]);
            return relative ? state.current + p : p;
        };
        const wchar_t kind = command.Kind();
        switch (kind) {
        case L'M':
            // A move draws nothing; it also sets the point Z goes back to.
            state.current = state.subpathStart = point(0);
            break;
        case L'L':
            line(point(0));
            break;
        case L'H':
            line({relative ? state.current.x() + n[0] : n[0], state.current.y()});
            break;
        case L'V':
            line({state.current.x(), relative ? state.current.y() + n[0] : n[0]});
            break;
        case L'C': {
            const QPointF c1 = point(0), c2 = point(2), to = point(4);
            state.control = c2;
            curve({state.current, c1, c2, to});
            break;
        }
        // The first control point is the previous one mirrored in the current point: at (10,0)
        // after a control point (8,3) it is (12,-3).
        case L'S': {
            // As SVG has it: after any other command the first control
            // point is the current point.
            const QPointF reflected = state.afterCubic ? 2 * state.current - state.control : state.current;
            const QPointF c2 = point(0), to = point(2);
            state.control = c2;
            curve({state.current, reflected, c2, to});
            break;
        }
        case L'Q':
            state.quadControl = point(0);
            curve({state.current, state.quadControl, point(2)});
            break;
        case L'T':
            // Stored even when nothing is mirrored, so that in a run of T commands each can mirror
            // the control point of the one before.
            state.quadControl = state.afterQuadratic ? 2 * state.current - state.quadControl
                                                     : state.current;
            curve({state.current, state.quadControl, point(0)});
            break;
        case L'A': {
            const QPointF to = point(5);
            addPolygon(new SvgArc({n[0], n[1]}, n[2], int(n[3]), int(n[4]), to,
                                  state.current),
                       stack);
            state.current = to;
            break;
        }
        case L'Z':
            // This also puts the current point back at the subpath's start, so a relative command
            // after Z counts from there.
            line(state.subpathStart);
            break;
        }
        // Updated after the switch, because S and T ask about the command before them. Other kinds
        // clear both flags: in C, L, S the S mirrors nothing.
        state.afterCubic = kind == L'C' || kind == L'S';
        state.afterQuadratic = kind == L'Q' || kind == L'T';
    }
}
