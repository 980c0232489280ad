/*
 * Assembles a laser job as a list of G-code lines: raster and outline entries first, then vector
 * shapes, and the header last, because its frame needs the extents of the finished body. One job
 * state carries the lines, the job's extents and the box of the current item through the writers.
 * That box must be reset before an item is written and checked against the bed afterwards, or one
 * item would be blamed for another's moves. A refusal or a writer that returns false drops the
 * whole job.
 */
#include "layoutgcode.h"

#include "fenlowlog.h"
#include "gcodeline.h"
#include "jobrange.h"
#include "layouttools.h"
#include "layergraphicsitempic.h"
#include "layoutscans.h"

#include <QElapsedTimer>

namespace {

// Laser power of the commented frame: the frame preview traces it.
constexpr int framePower = 60;

} // namespace

void LayoutJobState::addPoint(double x, double y)
{
    Utils::getInstance()->updateExtents(extents, first, x, y);
    widenItem(QRectF(x, y, 0, 0));
}

// The row's y has not changed, so the box's own minY serves as a y that cannot widen it. Before
// the item's first point there is no such y, and only the job's extents take the x.
void LayoutJobState::addX(double x)
{
    Utils::getInstance()->updateExtentsX(extents, first, x);
    // A row's run follows the point it starts from.
    if (!m_item.isEmpty())
        m_item.addPoint(QPointF(x, m_item.minY()));
}

void LayoutJobState::startItem()
{
    m_item = GcodeBounds();
}

void LayoutJobState::widenItem(const QRectF &box)
{
    m_item.addPoint(box.topLeft());
    m_item.addPoint(box.bottomRight());
}

std::optional<QRectF> LayoutJobState::itemBox() const
{
    return JobRange::boundsBox(m_item);
}

// Asks for progress only when the count passes a multiple of kStepsPerCheck: at 10000 per check,
// going from 9990 to 10010 moves the quotient from 0 to 1. A long stride over several multiples
// asks once. Once cancelled, it keeps returning false without asking again.
bool LayoutJobState::advance(qint64 steps)
{
    const qint64 before = m_step;
    m_step += steps;
    if (m_cancelled || !progress || before / kStepsPerCheck == m_step / kStepsPerCheck)
        return !m_cancelled;
    m_cancelled = progress(m_step);
    return !m_cancelled;
}

LayoutGcodeGenerator::LayoutGcodeGenerator(LayoutJobInput input, LayoutJobCallbacks callbacks,
                                           LayoutConverters *converters)
    : m_input(std::move(input))
    , m_callbacks(std::move(callbacks))
    , m_converters(converters)
{
}

qint64 LayoutGcodeGenerator::totalPixels(const QVector<ToGcodeImage> &entries)
{
    qint64 total = 0;
    // Widened before multiplying, since 50000 by 50000 pixels would overflow an int. Null images
    // add 0.
    for (const ToGcodeImage &entry : entries)
        total += qint64(entry.image.width()) * entry.image.height();
    return total;
}

QList<QString> LayoutGcodeGenerator::generate()
{
    // Only the laser marker on the canvas and nothing to engrave.
    if (m_input.entries.size() + m_input.sceneItemCount == 1)
        return {};
    QElapsedTimer clock;
    clock.start();
    m_state = LayoutJobState();
    m_state.toast = m_callbacks.toast;
    // Below the threshold the callback stays unset, so advance never asks and a small job cannot
    // be cancelled.
    if (totalPixels(m_input.entries) > kProgressThreshold)
        m_state.progress = m_callbacks.progress;
    m_state.body << QStringLiteral("M4S0");

    for (const ToGcodeImage &entry : qAsConst(m_input.entries)) {
        m_state.startItem();
        if (!writeEntry(entry) || !itemOnBed(entry.label))
            return {};
    }
    m_state.body << QStringLiteral("M5");
    for (const LayoutVectorShape &shape : qAsConst(m_input.shapes)) {
        m_state.startItem();
        writeVectorShape(shape, m_state);
        if (!itemOnBed(shape.label))
            return {};
    }
    m_state.body << QStringLiteral("M5") << QStringLiteral("M3 S0") << QStringLiteral(";")
                 << QStringLiteral(";") << QStringLiteral("M2") << QStringLiteral(";engrave_end");

    // The body is moved out of the state; from here on only the extents are read from it.
    QList<QString> job = withHeader(std::move(m_state.body));
    qCDebug(lcFenlow) << "savegcode用时=" << clock.elapsed() << "ms";
    return job;
}

bool LayoutGcodeGenerator::writeEntry(const ToGcodeImage &entry)
{
    using namespace LayoutScans;
    // Each entry is written once: passes repeat only the vector shapes.
    m_state.body << QStringLiteral("F6000");
    // A dithered picture is already black or white: burnt like black-white.
    const bool threshold = entry.mode == BlackWhite || entry.mode == GrayScale;
    if (entry.mode == Outline)
        return writeOutline(entry);
    // An unknown mode is skipped, not refused: it leaves its feed line and no moves, so the bed
    // check passes.
    if (!threshold && entry.mode != Line2lineGray)
        return true;
    const auto spiral = threshold ? thresholdSpiral : greySpiral;
    switch (entry.method) {
    case EngravingRows:
        return threshold ? thresholdRows(entry, speedCompensation(entry.speed, m_input.simulationOpen), m_state)
                         : greyRows(entry, m_state);
    case EngravingInsideOut:
        return spiral(entry, Spiral::FromCentre, m_state);
    case EngravingOutsideIn:
        return spiral(entry, Spiral::FromCorner, m_state);
    default:
        return true;
    }
}

QList<QString> LayoutGcodeGenerator::withHeader(QList<QString> body) const
{
    const VERTEX &e = m_state.extents;
    const auto frameLine = [](const char *start, double x, double y) {
        return GcodeLine(start).fixed(x).text(" Y").fixed(y);
    };
    // The commented frame goes to its first corner at S0, then round and back to it at frame
    // power. Extents of 10 to 50 in X and 20 to 40 in Y give (10, 20), (10, 40), (50, 40), (50,
    // 20), (10, 20).
    const QList<QString> header = {
        QStringLiteral(";engrave_start"),
        QStringLiteral("G90"),
        QStringLiteral("M3 S0"),
        QStringLiteral("F3000"),
        QStringLiteral(";"),
        frameLine(";G1 X", e.minX, e.minY).text(" S0"),
        frameLine(";G1 X", e.minX, e.maxY).text(" S").integer(framePower),
        frameLine(";G1 X", e.maxX, e.maxY).text(" S").integer(framePower),
        frameLine(";G1 X", e.maxX, e.minY).text(" S").integer(framePower),
        frameLine(";G1 X", e.minX, e.minY).text(" S").integer(framePower),
        QStringLiteral(";M5"),
    };
    // Prepending keeps a job of millions of lines from being copied.
    for (auto line = header.crbegin(); line != header.crend(); ++line)
        body.prepend(*line);
    return body;
}

bool LayoutGcodeGenerator::itemOnBed(const QString &label)
{
    // An item that wrote no moves has no box and passes.
    const std::optional<QRectF> moves = m_state.itemBox();
    const QString reason = moves ? JobRange::checkOnBed(*moves, LayoutTools::bedOf(m_input.sceneRect), label) : QString();
    if (reason.isEmpty())
        return true;
    refuse(reason);
    return false;
}

void LayoutGcodeGenerator::refuse(const QString &reason)
{
    qCWarning(lcFenlow) << "layout job refused:" << reason;
    if (m_callbacks.refused)
        m_callbacks.refused(reason);
}
