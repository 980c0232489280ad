#pragma once

#include <QGraphicsScene>
#include <QPointF>
#include <QSizeF>

class ItemCommand;
class LayoutWindowInterface;
class layerGraphicsItem;

// The layout canvas: the machine bed in millimetres.
class layerGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit layerGraphicsScene(QObject *parent = nullptr);

    void setLaserPos(const QPointF &position) { m_laserPos = position; }
    QPointF laserPos() const { return m_laserPos; }

    // Fill in the command and hand it to the window's undo stack. The scene
    // takes the command over.
    void pushRemove(ItemCommand *command);
    void pushMove(ItemCommand *command, const QPointF &offset);
    void pushResize(ItemCommand *command, const QSizeF &oldSize, const QSizeF &newSize);
    void pushRotate(ItemCommand *command, double oldAngle, double newAngle);

    // The editor window among the scene's parents, or null.
    LayoutWindowInterface *window() const;

signals:
    void updateAttribute(layerGraphicsItem *item = nullptr);

private:
    void pushToWindow(ItemCommand *command);

    QPointF m_laserPos;
};
