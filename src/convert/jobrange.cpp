/*
 * Finds the box a job's moves cover and tells whether it fits the drawing and the machine. G-code
 * lines go through one MoveBox in job order, since its reader is shared by all of them; the box
 * then goes to check, which returns an empty string when it fits and a message for the user
 * otherwise. For SVG drawings, drawingCanvas and drawingReach work out the area the moves may be
 * expected in. A missing box or a null expected area means there is nothing to compare, not an
 * error.
 */
#include "jobrange.h"

#include "grblsettingsmirror.h"
#include "svgelement.h"
#include "svgpathdata.h"

#include <QCoreApplication>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTransform>

#include <algorithm>

namespace {

// Gives the free functions here a tr() with JobRange as the translation context.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(JobRange)
};

QString size(const QRectF &box)
{
    return QStringLiteral("%1 × %2 mm").arg(box.width(), 0, 'f', 1).arg(box.height(), 0, 'f', 1);
}

QString millimetres(double value)
{
    // Adding 0.0 turns a negative zero into a plain one, leaving no sign to print.
    return QString::number(value + 0.0, 'f', 2);
}

// QRectF::contains refuses a box of no width or height: a straight job is one.
bool inside(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top()
        && inner.bottom() <= outer.bottom();
}

bool namesXOrY(const GcodeWords &words)
{
    return std::any_of(words.words.begin(), words.words.end(),
                       [](const GcodeWord &word) { return word.letter == 'X' || word.letter == 'Y'; });
}

} // namespace

void JobRange::MoveBox::add(QStringView line)
{
    // Each line goes through the reader, even one that adds nothing to the box, and before
    // lastAxisWordsMoved is asked, which speaks of the line just read.
    const GcodeWords words = gcodeWords(line);
    const GcodeMove move = m_reader.read(words);
    // A line that only sets or names coordinates, or moves Z alone, takes
    // the head to no new place in the plane.
    if (m_reader.lastAxisWordsMoved() && namesXOrY(words))
        m_bounds.addMove(move);
}

std::optional<QRectF> JobRange::MoveBox::box() const
{
    return boundsBox(m_bounds);
}

std::optional<QRectF> JobRange::moveBox(const QStringList &lines)
{
    MoveBox box;
    for (const QString &line : lines)
        box.add(line);
    return box.box();
}

std::optional<QRectF> JobRange::boundsBox(const GcodeBounds &bounds)
{
    // No moves at all differ from a box of no size: a single point still gives a box and is
    // checked.
    if (bounds.isEmpty())
        return std::nullopt;
    // Top is the smallest Y and bottom the largest, the order inside() relies on.
    return QRectF(QPointF(bounds.minX(), bounds.minY()), QPointF(bounds.maxX(), bounds.maxY()));
}

QRectF JobRange::drawingCanvas(const CSVGElement &root)
{
    const auto text = [&root](const wchar_t *name) { return root.GetAttributeState(name).value; };
    const std::vector<double> box = CSVGPathDataReader::ReadNumberList(text(L"viewBox"));
    // A viewBox counts only with four numbers and a positive size; otherwise width and height
    // decide.
    if (box.size() == 4 && box[2] > 0 && box[3] > 0)
        return QRectF(box[0], box[1], box[2], box[3]);
    // Takes plain numbers and px: "640px" gives 640, while "100mm" or "50%" does not match and
    // leaves the canvas null, so check skips the comparison with the drawing.
    static const QRegularExpression pixels(QStringLiteral("^\\s*([0-9]*\\.?[0-9]+)\\s*(px)?\\s*$"));
    const QRegularExpressionMatch width = pixels.match(QString::fromStdWString(text(L"width")));
    const QRegularExpressionMatch height = pixels.match(QString::fromStdWString(text(L"height")));
    if (!width.hasMatch() || !height.hasMatch())
        return QRectF();
    return QRectF(0, 0, width.captured(1).toDouble(), height.captured(1).toDouble());
}

QRectF JobRange::drawingReach(const QRectF &canvas, double degrees)
{
    if (canvas.isNull())
        return QRectF();
    const QPointF centre = canvas.center();
    // The call written last acts on a point first: the centre goes to the origin, the turn
    // follows, then the way back.
    const QTransform turn = QTransform::fromTranslate(centre.x(), centre.y())
                                .rotate(degrees)
                                .translate(-centre.x(), -centre.y());
    const QRectF turned = turn.map(QPolygonF(canvas)).boundingRect();
    // The margin comes from the unturned canvas. One of 100 × 40 at the origin, turned by 90
    // degrees, covers X 30 to 70 and Y -30 to 70; widened by 25 and 10 it reaches X 5 to 95 and Y
    // -40 to 80.
    const double dx = canvas.width() / 4;
    const double dy = canvas.height() / 4;
    return turned.adjusted(-dx, -dy, dx, dy);
}

QSizeF JobRange::machineTravel()
{
    const GrblSettingsMirror &machine = GrblSettingsMirror::instance();
    return QSizeF(machine.travelX(), machine.travelY());
}

QString JobRange::check(const std::optional<QRectF> &moves, const QRectF &expected, const QSizeF &travel)
{
    if (!moves)
        return QString();
    if (!expected.isNull()) {
        // One percent on each side, but at least 0.01: a width of 200 allows 2, a width of 0.5
        // allows 0.01.
        const double dx = std::max(expected.width() * 0.01, 0.01);
        const double dy = std::max(expected.height() * 0.01, 0.01);
        if (!inside(*moves, expected.adjusted(-dx, -dy, dx, dy)))
            return Text::tr("转换出的作业（%1）超出了图形的范围（%2）。").arg(size(*moves), size(expected));
    }
    // The job may lie on either side of the origin but span no more than the travel. With a travel
    // of 200, X -150 to 0 passes; X -150 to 150 lies within the reach but is 300 wide and is
    // refused.
    const QRectF reach(-travel.width(), -travel.height(), 2 * travel.width(), 2 * travel.height());
    if (!inside(*moves, reach) || moves->width() > travel.width() || moves->height() > travel.height())
        return Text::tr("转换出的作业（%1）超出了机器的行程（%2 × %3 mm）。")
            .arg(size(*moves))
            .arg(travel.width(), 0, 'f', 1)
            .arg(travel.height(), 0, 'f', 1);
    return QString();
}

QString JobRange::checkJob(const QStringList &lines, const QRectF &expected, const QSizeF &travel)
{
    return check(moveBox(lines), expected, travel);
}

// Unlike the check against a drawing, this one has no tolerance; moves that just touch the bed's
// edge pass.
QString JobRange::checkOnBed(const QRectF &moves, const QRectF &bed, const QString &label)
{
    if (inside(moves, bed))
        return QString();
    // All nine texts go into one arg call, which fills the places in a single pass, so a label
    // that itself holds "%2" stays as it is.
    return Text::tr("The layout item %1 reaches beyond the machine's travel: it moves over X %2 … %3, "
                    "Y %4 … %5 mm; the travel spans X %6 … %7, Y %8 … %9 mm.")
        .arg(label, millimetres(moves.left()), millimetres(moves.right()), millimetres(moves.top()),
             millimetres(moves.bottom()), millimetres(bed.left()), millimetres(bed.right()),
             millimetres(bed.top()), millimetres(bed.bottom()));
}
