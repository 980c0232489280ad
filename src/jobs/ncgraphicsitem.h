#pragma once

#include <QGraphicsItem>
#include <QHash>
#include <QLineF>
#include <QStringList>
#include <QVector>

// The loaded job drawn into the work area: its moves as line segments.
class ncGraphicsItem : public QGraphicsItem
{
public:
    ncGraphicsItem();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setMachinePosX(double value) { m_machinePos.setX(value); }
    void setMachinePosY(double value) { m_machinePos.setY(value); }
    void setWorkPosX(double value) { m_workPos.setX(value); }
    void setWorkPosY(double value) { m_workPos.setY(value); }

    void drawLines(const QStringList &lines);
    void clearFeedMap();
    void clearSegments();
    int segmentCount() const { return m_segments.size(); }

private:
    QPointF m_machinePos;
    QPointF m_workPos;
    QVector<QLineF> m_segments;
    QHash<int, double> m_feedMap;
    QRectF m_bounds;
};
