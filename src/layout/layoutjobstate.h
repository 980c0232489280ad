#pragma once

#include "gcodereader.h"
#include "utils.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

struct LayoutVectorShape;

// What every part of one layout generation shares: the job body, the extents
// of every point written, and the step counter that drives the progress
// display and the cancel.
class LayoutJobState
{
public:
    // The progress is looked at each time the step counter passes a
    // multiple of this.
    static constexpr int kStepsPerCheck = 10000;

    QList<QString> body;
    VERTEX extents;
    bool first = true;

    // Asked at each check with the step reached; true means "cancelled".
    // Left empty when no progress is shown (small layouts).
    std::function<bool(qint64 step)> progress;
    // Short notice to the user; generation goes on.
    std::function<void(const QString &text)> toast;

    void addPoint(double x, double y);
    void addX(double x);

    // The moves of the item being written, in machine coordinates: from
    // startItem on, every point added and every box widened by.
    void startItem();
    void widenItem(const QRectF &box);
    std::optional<QRectF> itemBox() const;

    // Counts examined pixels; false once the user has cancelled.
    bool advance(qint64 steps);
    bool cancelled() const { return m_cancelled; }
    qint64 step() const { return m_step; }

private:
    qint64 m_step = 0;
    bool m_cancelled = false;
    GcodeBounds m_item;
};

// Appends one line-only shape or pen polyline with all its passes.
void writeVectorShape(const LayoutVectorShape &shape, LayoutJobState &state);
