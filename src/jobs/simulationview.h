#pragma once

#include <QGraphicsView>
#include <QPointF>

class QDropEvent;

// The simulation's view: the wheel zooms about the cursor, a left drag pans,
// and a held right button reports where it is in scene coordinates.
class simulationView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit simulationView(QWidget *parent = nullptr);

    // What updateMousePos carries when no position is to be shown.
    static QPointF noPosition() { return QPointF(9999, 9999); }

    bool rightButtonDown() const { return m_rightButtonDown; }

signals:
    void analogTriggerDrop(QDropEvent *event);
    void viewMousePress();
    void updateMousePos(const QPointF &position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool m_rightButtonDown = false;
};
