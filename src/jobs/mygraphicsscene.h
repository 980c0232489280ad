#pragma once

#include <QGraphicsScene>

// The work area: millimetres of the machine bed, a job point (X, Y) at scene (X, -Y).
class myGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit myGraphicsScene(QObject *parent = nullptr);

    double regionWidth() const { return m_regionWidth; }
    double regionHeight() const { return m_regionHeight; }
    void setRegionWidth(double width) { m_regionWidth = width; }
    void setRegionHeight(double height) { m_regionHeight = height; }

public slots:
    void changeRegion(double width, double height, int type);

signals:
    void getStep(int step);

private:
    double m_regionWidth = 200;
    double m_regionHeight = 200;
};
