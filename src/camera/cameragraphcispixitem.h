#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPointF>
#include <QVector>

// The camera picture of the calibration panel. On the low-height tab (1)
// and the high-height tab (2) every click adds a corner of the engraved
// rectangle to that tab's list, drawn as a numbered cross; the lens tab (0)
// only shows the picture. Coordinates are picture pixels.
class cameragraphcisPixItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    explicit cameragraphcisPixItem(QGraphicsItem *parent = nullptr);

    QVector<QPointF> getLowPoints() const { return m_lowPoints; }
    QVector<QPointF> getHighPoints() const { return m_highPoints; }
    void setLowPoints(const QVector<QPointF> &points);
    void setHighPoints(const QVector<QPointF> &points);
    int currentTab() const { return m_currentTab; }
    void takeLastPoint();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

public slots:
    void changeTab(int index);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QVector<QPointF> *currentList();
    bool viewIsPanning() const;

    QVector<QPointF> m_lowPoints;
    QVector<QPointF> m_highPoints;
    int m_currentTab = 0;
};
