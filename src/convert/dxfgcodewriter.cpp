/*
 * Turns the entities dxflib reports through its callbacks into G-code: an outline starts with a
 * travel at zero power and goes on with cuts at the job's power and speed. Circles become one G2
 * move; arcs, ellipses and bulges become short chords. Polylines arrive vertex by vertex, so the
 * last vertex and its bulge are carried between calls until closePolyline ends the outline.
 * Splines are only collected as records, and entities inside blocks are skipped. Text gathers in
 * pending and must pass through flush before the file is read.
 */
#include "dxfgcodewriter.h"

#include "fenlowlog.h"
#include "gcodenumber.h"
#include "splinerecord.h"

#include <cmath>

namespace {

// This and FullTurn both rest on 3.1415926, so FullTurn / RadiansPerDegree comes to 360.
constexpr double RadiansPerDegree = 0.017453292222222222;
constexpr double FullTurn = 6.2831852;
// A huge radius would otherwise ask for billions of chords.
constexpr double SmallestStep = 0.01;
// A circle of a smaller radius is written as "I-0.00", which GRBL refuses.
constexpr double SmallestCircleRadius = 0.005;
// Below this a bulge's arc strays from its chord by under a micrometre a metre.
constexpr double SmallestBulge = 1e-6;

bool finite(std::initializer_list<double> values)
{
    for (double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// The chord step of arcs: about 0.157 drawing units of arc length.
double stepFor(double radius)
{
    // The radius must be above zero. Radius 10 gives 360 / 400 = 0.9 degrees; beyond 900 the floor
    // of 0.01 takes over.
    return std::max(360.0 / (radius * 4 * 10), SmallestStep);
}

// Angles outside one turn are brought into it; 0…360 themselves are kept,
// so a full arc stays whole.
double withinTurn(double degrees)
{
    if (degrees >= 0 && degrees <= 360)
        return degrees;
    // The remainder keeps the sign of the angle, hence the correction: -90 becomes 270, while 450
    // becomes 90.
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0 ? reduced + 360 : reduced;
}

// Coordinates with two decimals, by the program's one G-code number writer
// on its quick road: a job has a million of them.
void appendNumber(QByteArray &out, double value)
{
    char quick[GcodeNumber::kQuickFixedSize];
    const int length = GcodeNumber::quickFixed(quick, value, 2);
    if (length > 0)
        out.append(quick, length);
    else
        out += GcodeNumber::fixed(value, 2).toLatin1();
}

QByteArray number(double value)
{
    QByteArray text;
    appendNumber(text, value);
    return text;
}

constexpr int FlushBytes = 64 * 1024;

} // namespace

// Opening for writing empties an existing file. A failure is only logged: later writes are then
// dropped because the file is not open. The tail of a cut is built once, " S500 F3000" for power
// 500 and speed 3000.
Test_CreationClass::Test_CreationClass(const QString &path, const int &speed, const int &power)
    : speed(speed), power(power),
      cutTail(" S" + QByteArray::number(power) + " F" + QByteArray::number(speed) + '\n')
{
    pending.reserve(FlushBytes + 64);
    file.setFileName(path);
    if (file.isOpen())
        file.close();
    if (!file.open(QIODevice::WriteOnly))
        qCWarning(lcFenlow).noquote() << QStringLiteral("%1 open failed").arg(path) << file.errorString();
}

Test_CreationClass::~Test_CreationClass()
{
    flush();
}

QFile &Test_CreationClass::outputFile()
{
    // The caller gets a file that has been handed every move so far, though QFile may still buffer
    // some itself.
    flush();
    return file;
}

void Test_CreationClass::flush()
{
    // A short write counts as a failure too. The buffer is emptied either way, so failed text is
    // not tried again; m_writeFailed keeps the fact.
    if (file.isOpen() && !pending.isEmpty() && file.write(pending) != pending.size())
        m_writeFailed = true;
    pending.clear();
}

void Test_CreationClass::write(const QByteArray &text)
{
    if (!file.isOpen())
        return;
    pending += text;
    if (pending.size() >= FlushBytes)
        flush();
}

// The order of the words is relied on by getPath, which expects X, Y and S at fixed places.
// Travels are G1 moves as well, told apart by their zero power.
void Test_CreationClass::writeMove(double x, double y, bool cutting)
{
    if (!file.isOpen())
        return;
    pending += "G1 X";
    appendNumber(pending, x);
    pending += " Y";
    appendNumber(pending, y);
    pending += cutting ? cutTail : QByteArrayLiteral(" S0 F6000\n");
    if (pending.size() >= FlushBytes)
        flush();
}

void Test_CreationClass::travel(double x, double y)
{
    writeMove(x, y, false);
}

void Test_CreationClass::cut(double x, double y)
{
    writeMove(x, y, true);
}

QPainterPath Test_CreationClass::getPath()
{
    // Read back from the file: kept in memory beside it, the outline of a
    // large drawing would cost more than the whole conversion.
    QPainterPath outline;
    QFile written(file.fileName());
    // The order matters: outputFile moves pending into the QFile, its flush passes that on to the
    // system, and only then can the second handle read all of it.
    if (!file.isOpen() || !outputFile().flush() || !written.open(QIODevice::ReadOnly))
        return outline;
    while (!written.atEnd()) {
        const QList<QByteArray> words = written.readLine().trimmed().split(' ');
        if (words.size() < 4 || words[1].isEmpty() || words[2].isEmpty())
            continue;
        const QPointF point(words[1].mid(1).toDouble(), words[2].mid(1).toDouble());
        if (words[0] == "G2" && words[3].startsWith('I')) {
            const double radius = -words[3].mid(1).toDouble();
            outline.addEllipse(point - QPointF(radius, 0), radius, radius);
        } else if (words[0] == "G1") {
            if (words[3] == "S0")
                outline.moveTo(point);
            else
                outline.lineTo(point);
        }
    }
    return outline;
}

void Test_CreationClass::addLine(const DL_LineData &data)
{
    if (inBlock || data.z1 != 0 || data.z2 != 0)
        return;
    if (!finite({data.x1, data.y1, data.x2, data.y2})) {
        qCDebug(lcFenlow) << "DXF line with a non-finite point skipped";
        return;
    }
    travel(data.x1, data.y1);
    cut(data.x2, data.y2);
}

void Test_CreationClass::addCircle(const DL_CircleData &data)
{
    if (inBlock || data.cz != 0)
        return;
    if (!finite({data.cx, data.cy, data.radius}) || !(data.radius >= SmallestCircleRadius)) {
        qCDebug(lcFenlow) << "DXF circle of radius" << data.radius << "skipped";
        return;
    }
    // The circle starts at its rightmost point. A G2 that ends where it began is a full turn, and
    // J is 0 because the centre lies level with the start.
    const double startX = data.cx + data.radius;
    travel(startX, data.cy);
    write("G2 X" + number(startX) + " Y" + number(data.cy) + " I" + number(-data.radius) + " J0"
          + cutTail);
}

void Test_CreationClass::addArc(const DL_ArcData &data)
{
    if (inBlock || data.cz != 0)
        return;
    if (!finite({data.cx, data.cy, data.radius, data.angle1, data.angle2}) || !(data.radius > 0)) {
        qCDebug(lcFenlow) << "DXF arc of radius" << data.radius << "skipped";
        return;
    }
    const double r = data.radius;
    const auto at = [&data, r](double degrees) {
        const double a = degrees * RadiansPerDegree;
        return QPointF(data.cx + r * std::cos(a), data.cy + r * std::sin(a));
    };
    const auto cutAt = [this, &at](double degrees) {
        const QPointF p = at(degrees);
        cut(p.x(), p.y());
    };
    const double step = stepFor(r);
    const double start = withinTurn(data.angle1);
    const double end = withinTurn(data.angle2);
    const QPointF first = at(start);
    travel(first.x(), first.y());
    // The end point is cut separately after the loop, since the steps rarely land on it.
    if (start <= end) {
        for (double a = start + step; a <= end; a += step)
            cutAt(a);
        cutAt(end);
        return;
    }
    // Through the 0° point.
    for (double a = start + step; a <= 360; a += step)
        cutAt(a);
    // An arc from 350 to 10 is cut up to 360 here, then from 0 to 10 as a second run with its own
    // travel.
    cut(data.cx + r * std::cos(FullTurn), data.cy + r * std::sin(FullTurn));
    if (end == 0)
        return;
    const QPointF zero = at(0);
    travel(zero.x(), zero.y());
    for (double a = step; a <= end; a += step)
        cutAt(a);
    cutAt(end);
}

void Test_CreationClass::addEllipse(const DL_EllipseData &data)
{
    if (inBlock || data.cz != 0 || data.mz != 0)
        return;
    const double a = std::hypot(data.mx, data.my);
    const double b = data.ratio * a;
    if (!finite({data.cx, data.cy, a, b, data.angle1, data.angle2}) || !(a > 0) || !(b > 0)) {
        qCDebug(lcFenlow) << "DXF ellipse with axes" << a << b << "skipped";
        return;
    }
    // The major axis along ŷ, the minor along x̂; angles about x̂.
    const double sign = data.my < 0 ? -1 : 1;
    const QPointF yAxis(sign * data.mx / a, sign * data.my / a);
    const QPointF xAxis(yAxis.y(), -yAxis.x());
    const QPointF centre(data.cx, data.cy);
    const auto at = [&](double degrees) {
        const double t = degrees * RadiansPerDegree;
        // The distance from the centre at a polar angle, not at an ellipse parameter: b at 0
        // degrees, a at 90.
        const double rho = a * b / std::hypot(a * std::cos(t), b * std::sin(t));
        return centre + rho * (std::cos(t) * xAxis + std::sin(t) * yAxis);
    };
    const double step = std::max(360.0 / ((a + a + b + b) * 10), SmallestStep);

    // The parameters of an elliptical arc run counter-clockwise from the
    // major axis; whole ellipses run from 0 to 2π.
    const double turn = 2 * M_PI;
    double span = std::fmod(data.angle2 - data.angle1, turn);
    if (span < 0)
        span += turn;
    // Equal angles and a full turn both leave a span near 0 or 2π, so both mean the whole ellipse.
    const bool whole = span < 1e-9 || span > turn - 1e-9;
    double from = 0;
    double sweep = 360;
    if (!whole) {
        // Turns an ellipse parameter into the polar angle that at() takes. For major axis (10, 0)
        // and ratio 0.5, ŷ is (1, 0) and x̂ is (0, -1), so parameter 0 gives 90 degrees and π/2
        // gives 180.
        const auto angleOf = [&](double parameter) {
            const QPointF major(data.mx, data.my);
            const QPointF minor(-data.my * data.ratio, data.mx * data.ratio);
            const QPointF p = std::cos(parameter) * major + std::sin(parameter) * minor;
            const double degrees = std::atan2(QPointF::dotProduct(p, yAxis), QPointF::dotProduct(p, xAxis))
                / RadiansPerDegree;
            return degrees < 0 ? degrees + 360 : degrees;
        };
        from = angleOf(data.angle1);
        sweep = angleOf(data.angle2) - from;
        // The arc passes the zero angle: from 270 to 90 the difference of -180 becomes a sweep of
        // 180.
        if (sweep <= 0)
            sweep += 360;
    }
    const QPointF first = at(from);
    travel(first.x(), first.y());
    for (double theta = from + step; theta < from + sweep; theta += step) {
        const QPointF p = at(theta);
        cut(p.x(), p.y());
    }
    const QPointF last = whole ? at(FullTurn / RadiansPerDegree) : at(from + sweep);
    cut(last.x(), last.y());
}

void Test_CreationClass::addPolyline(const DL_PolylineData &data)
{
    // Ends an earlier polyline that no end callback has closed, before its state is overwritten.
    closePolyline();
    firstVertex = true;
    polylineOpen = !inBlock;
    polylineClosed = (data.flags & 1) != 0;
    polylineVertices = 0;
}

void Test_CreationClass::addVertex(const DL_VertexData &data)
{
    if (inBlock)
        return;
    if (!finite({data.x, data.y, data.z})) {
        qCDebug(lcFenlow) << "DXF vertex with a non-finite point skipped";
        return;
    }
    const double bulge = std::isfinite(data.bulge) ? data.bulge : 0.0;
    if (data.z == 0) {
        if (firstVertex)
            travel(data.x, data.y);
        else
            cutBulge({lastX, lastY}, {data.x, data.y}, lastBulge);
    }
    if (firstVertex) {
        firstX = data.x;
        firstY = data.y;
        firstZ = data.z;
    }
    lastX = data.x;
    lastY = data.y;
    lastZ = data.z;
    // Stored only after the cut above: a bulge belongs to the segment leaving its vertex, so that
    // cut needs the previous one.
    lastBulge = bulge;
    firstVertex = false;
    ++polylineVertices;
}

void Test_CreationClass::cutBulge(const QPointF &from, const QPointF &to, double bulge)
{
    const QPointF chord = to - from;
    const double length = std::hypot(chord.x(), chord.y());
    // A zero bulge or length would lead to a division by zero below.
    if (std::fabs(bulge) < SmallestBulge || length == 0) {
        cut(to.x(), to.y());
        return;
    }
    // Included angle 4·atan(b), counter-clockwise for b > 0; the centre lies
    // off the chord's middle, to the left for a counter-clockwise arc under
    // half a turn.
    const double sweep = 4 * std::atan(bulge);
    const double radius = length / (2 * std::sin(std::fabs(sweep) / 2));
    const QPointF left(-chord.y() / length, chord.x() / length);
    // From (0, 0) to (10, 0) with bulge 0.5 the radius is 6.25 and the centre (5, 3.75). Above
    // bulge 1 the factor turns negative, which moves the centre to the other side of the chord.
    const QPointF centre = (from + to) / 2 + left * (length / 2) * (1 - bulge * bulge) / (2 * bulge);
    if (!finite({radius, centre.x(), centre.y()})) {
        cut(to.x(), to.y());
        return;
    }
    // Equal chords no longer than an arc's of the same radius, the last
    // one ending exactly on the vertex.
    const double start = std::atan2(from.y() - centre.y(), from.x() - centre.x());
    // The step is at least 0.01 degrees and the sweep less than a full turn, so the count stays
    // around 36000 at most and fits an int.
    const int chords = int(std::ceil(std::fabs(sweep) / (stepFor(radius) * RadiansPerDegree) - 1e-9));
    for (int i = 1; i < chords; ++i) {
        const double angle = start + sweep * i / chords;
        cut(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    cut(to.x(), to.y());
}

void Test_CreationClass::closePolyline()
{
    if (!polylineOpen)
        return;
    // Cleared first, so that endEntity, endSequence and the next addPolyline can all call this and
    // the closing segment is cut once.
    polylineOpen = false;
    // A last vertex that repeats the first and has no bulge has already closed the outline.
    const bool sameEnds = lastX == firstX && lastY == firstY;
    if (polylineClosed && polylineVertices > 1 && firstZ == 0
        && !(sameEnds && lastBulge == 0))
        cutBulge({lastX, lastY}, {firstX, firstY}, lastBulge);
}

void Test_CreationClass::endEntity()
{
    closePolyline();
    collectingSpline = false;
}

void Test_CreationClass::endSequence()
{
    closePolyline();
}

void Test_CreationClass::addBlock(const DL_BlockData &)
{
    // Entities up to endBlock define the block rather than stand in the drawing, so the entity
    // callbacks skip them.
    inBlock = true;
}

void Test_CreationClass::endBlock()
{
    inBlock = false;
}

void Test_CreationClass::addSpline(const DL_SplineData &data)
{
    // False inside a block, so the points and knots that follow are dropped along with their
    // spline.
    collectingSpline = !inBlock;
    if (!collectingSpline)
        return;
    SplineRecord record;
    record.degree = int(data.degree);
    // The counts are those the entity declares; the lists themselves are filled by the callbacks
    // below.
    record.knotCount = int(data.nKnots);
    record.controlPointCount = int(data.nControl);
    record.fitPointCount = int(data.nFit);
    record.flags = data.flags;
    dxfSplines.append(record);
    ++dxfSplineCount;
}

void Test_CreationClass::addControlPoint(const DL_ControlPointData &data)
{
    // Points go to the newest record, in the order they arrive. The fourth component is the
    // weight, and values are narrowed to float.
    if (collectingSpline && !dxfSplines.isEmpty())
        dxfSplines.last().controlPoints.append(QVector4D(float(data.x), float(data.y), float(data.z), float(data.w)));
}

void Test_CreationClass::addFitPoint(const DL_FitPointData &data)
{
    if (collectingSpline && !dxfSplines.isEmpty())
        dxfSplines.last().fitPoints.append(QVector3D(float(data.x), float(data.y), float(data.z)));
}

void Test_CreationClass::addKnot(const DL_KnotData &data)
{
    if (collectingSpline && !dxfSplines.isEmpty())
        dxfSplines.last().knots.append(float(data.k));
}
