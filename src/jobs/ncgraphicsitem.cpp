#include "ncgraphicsitem.h"

#include <QPainter>
#include <QRegularExpression>

ncGraphicsItem::ncGraphicsItem() = default;

QRectF ncGraphicsItem::boundingRect() const
{
    return m_bounds.adjusted(-1, -1, 1, 1);
}

void ncGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(QPen(QColor(58, 122, 251), 0));
    painter->drawLines(m_segments);
}

void ncGraphicsItem::drawLines(const QStringList &lines)
{
    static const QRegularExpression axisWord(QStringLiteral("([XY])(-?\\d*\\.?\\d+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    QPointF position;
    prepareGeometryChange();
    for (const QString &line : lines) {
        const QString code = line.section(QLatin1Char(';'), 0, 0);
        QPointF next = position;
        bool moved = false;
        auto words = axisWord.globalMatch(code);
        while (words.hasNext()) {
            const auto word = words.next();
            const double value = word.captured(2).toDouble();
            if (word.captured(1).compare(QLatin1String("X"), Qt::CaseInsensitive) == 0)
                next.setX(value);
            else
                next.setY(-value);
            moved = true;
        }
        if (moved && next != position) {
            m_segments.append(QLineF(position, next));
            m_bounds = m_bounds.united(QRectF(position, next).normalized());
        }
        position = next;
    }
    update();
}

void ncGraphicsItem::clearFeedMap()
{
    m_feedMap.clear();
}

void ncGraphicsItem::clearSegments()
{
    prepareGeometryChange();
    m_segments.clear();
    m_bounds = QRectF();
}
