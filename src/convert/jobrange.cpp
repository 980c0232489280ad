#include "jobrange.h"

#include "gcodereader.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(JobRange)
};

QString size(const QRectF &box)
{
    return QStringLiteral("%1 × %2 mm").arg(box.width(), 0, 'f', 1).arg(box.height(), 0, 'f', 1);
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

QRectF JobRange::moveBox(const QStringList &lines)
{
    GcodeReader reader;
    GcodeBounds bounds;
    for (const QString &line : lines) {
        const GcodeWords words = gcodeWords(line);
        const GcodeMove move = reader.read(words);
        // A line that only sets or names coordinates, or moves Z alone, takes
        // the head to no new place in the plane.
        if (reader.lastAxisWordsMoved() && namesXOrY(words))
            bounds.addMove(move);
    }
    if (bounds.isEmpty())
        return QRectF();
    return QRectF(QPointF(bounds.minX(), bounds.minY()), QPointF(bounds.maxX(), bounds.maxY()));
}

QString JobRange::check(const QRectF &moves, const QRectF &expected, const QSizeF &travel)
{
    if (moves.isNull())
        return QString();
    if (!expected.isNull()) {
        const double dx = std::max(expected.width() * 0.01, 0.01);
        const double dy = std::max(expected.height() * 0.01, 0.01);
        if (!inside(moves, expected.adjusted(-dx, -dy, dx, dy)))
            return Text::tr("转换出的作业（%1）超出了图形的范围（%2），没有载入。").arg(size(moves), size(expected));
    }
    const QRectF reach(-travel.width(), -travel.height(), 2 * travel.width(), 2 * travel.height());
    if (!inside(moves, reach) || moves.width() > travel.width() || moves.height() > travel.height())
        return Text::tr("转换出的作业（%1）超出了机器的行程（%2 × %3 mm），没有载入。")
            .arg(size(moves))
            .arg(travel.width(), 0, 'f', 1)
            .arg(travel.height(), 0, 'f', 1);
    return QString();
}
