#include "jobrange.h"

#include <QCoreApplication>
#include <QRegularExpression>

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

} // namespace

QRectF JobRange::moveBox(const QStringList &lines)
{
    static const QRegularExpression word(QStringLiteral("([XxYy])\\s*([-+]?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)"));
    // Lines that set or name coordinates move nothing.
    static const QRegularExpression setting(QStringLiteral("G0*(92|10|28|30|53)(?![0-9])"),
                                            QRegularExpression::CaseInsensitiveOption);
    double x = 0, y = 0;
    bool any = false;
    double left = 0, right = 0, top = 0, bottom = 0;
    for (const QString &line : lines) {
        const QString code = line.section(QLatin1Char(';'), 0, 0);
        if (code.contains(setting))
            continue;
        bool moved = false;
        auto words = word.globalMatch(code);
        while (words.hasNext()) {
            const QRegularExpressionMatch match = words.next();
            const double value = match.captured(2).toDouble();
            if (match.captured(1).compare(QLatin1String("x"), Qt::CaseInsensitive) == 0)
                x = value;
            else
                y = value;
            moved = true;
        }
        if (!moved)
            continue;
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x) : x;
        top = any ? std::min(top, y) : y;
        bottom = any ? std::max(bottom, y) : y;
        any = true;
    }
    return any ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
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
