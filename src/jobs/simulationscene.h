#pragma once

#include "ncsegment.h"
#include "simulationpathlayer.h"

#include <QGraphicsScene>
#include <QVector>

// The simulation's tool path in millimetres, scene y the machine's Y negated:
// burning moves in black whose opacity follows the power, full circles, and
// on request a 10 mm grid, the axes, their numbers and the job's red frame.
// The path is drawn in the background layer up to `progress` points.
class simulationScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit simulationScene(QObject *parent = nullptr);

    // Set by the window, each followed there by an update of the scene or of
    // its background layer.
    double progress = 0;
    bool showCornerPoint = false;
    bool showCoordinate = false;
    bool showCoordinateNumber = false;
    bool showGrid = false;
    double lineWidth = 1.0;   // in device pixels, at any zoom

    QVector<ncSegment> points() const { return m_points; }
    int pointCount() const { return m_points.size(); }
    void clearPoints();
    void appendPoint(const ncSegment &point);
    // Filled in one go by the job reader; the path is drawn again afterwards.
    QVector<ncSegment> &pointsToFill();

    double regionWidth() const { return m_regionWidth; }
    double regionHeight() const { return m_regionHeight; }

public slots:
    void changeRegion(double width, double height, int type);

signals:
    void getStep(int step);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    // The part of the scene rectangle a foreground paint covers.
    struct Area
    {
        double left, top, right, bottom, width, height;
    };

    double penWidth() const;
    void drawGrid(QPainter *painter, const Area &area) const;
    void drawAxes(QPainter *painter, const Area &area) const;
    void drawAxisNumbers(QPainter *painter, const Area &area) const;
    void drawJobFrame(QPainter *painter) const;

    QVector<ncSegment> m_points;
    SimulationPathLayer m_pathLayer;
    double m_regionWidth = 200;
    double m_regionHeight = 200;
};
