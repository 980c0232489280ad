#pragma once

#include <QGraphicsScene>
#include <QPointF>

// The layout canvas: the machine bed in millimetres.
class layerGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit layerGraphicsScene(QObject *parent = nullptr);

    void setLaserPos(const QPointF &position) { m_laserPos = position; }
    QPointF laserPos() const { return m_laserPos; }

private:
    QPointF m_laserPos;
};
