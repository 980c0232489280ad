#pragma once

#include "utils.h"

#include <QGraphicsScene>

// The work area: millimetres of the machine bed, a job point (X, Y) at scene
// (X, -Y). The scene rectangle is the bed; the main window moves it to put
// the chosen corner at the origin. The scene paints a grey surround, the
// white bed, a 10 mm grid with labels along the axes, the axes (solid on the
// positive side, dotted on the negative) and a red dot at the origin.
class myGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit myGraphicsScene(QObject *parent = nullptr);
    ~myGraphicsScene() override;

    // The bed size last announced; it does not move the scene rectangle.
    double regionWidth() const { return m_regionWidth; }
    double regionHeight() const { return m_regionHeight; }
    void setRegionWidth(double width) { m_regionWidth = width; }
    void setRegionHeight(double height) { m_regionHeight = height; }

public slots:
    void changeRegion(double width, double height, ECoordinateSystem type);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    // Screen pixels per millimetre of the first view; 1 with no view, as
    // when the scene is drawn into a picture.
    double firstViewScale() const;
    void drawGrid(QPainter *painter, const QRectF &bed) const;
    void drawAxes(QPainter *painter, const QRectF &bed) const;
    void drawLabels(QPainter *painter, const QRectF &exposed) const;

    double gridLineWidth = 1.0;   // screen pixels
    double m_regionWidth = 200;
    double m_regionHeight = 200;
};
