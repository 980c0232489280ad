#pragma once

#include <QPointF>
#include <QSizeF>
#include <QUndoCommand>
#include <QVector>

class LayoutWindowInterface;
class layerGraphicsItem;

enum ItemCommandType : int {
    CommandAdd = 0,
    CommandRemove = 1,
    CommandMove = 2,
    CommandResize = 3,
    CommandRotate = 4,
};

// One undoable change of the layout canvas over a list of items: adding,
// removing, moving, resizing or rotating them. The items are not owned: a
// removed item is only taken off the scene, so that undo can put the same
// object back.
class ItemCommand : public QUndoCommand
{
public:
    ItemCommand(const QVector<layerGraphicsItem *> &items, int type, LayoutWindowInterface *window,
                QUndoCommand *parent = nullptr);

    const QVector<layerGraphicsItem *> &getItems() const { return items; }
    int getType() const { return type; }
    LayoutWindowInterface *getWindow() const { return window; }
    QPointF getOffset() const { return offset; }
    QSizeF getOldSize() const { return oldSize; }
    QSizeF getNewSize() const { return newSize; }
    double getOldAngle() const { return oldAngle; }
    double getNewAngle() const { return newAngle; }

    void setWindow(LayoutWindowInterface *value) { window = value; }
    void setOffset(const QPointF &value) { offset = value; }
    void setOldSize(const QSizeF &value) { oldSize = value; }
    void setNewSize(const QSizeF &value) { newSize = value; }
    void setOldAngle(double value) { oldAngle = value; }
    void setNewAngle(double value) { newAngle = value; }

private:
    QVector<layerGraphicsItem *> items;
    int type;
    QPointF offset;
    LayoutWindowInterface *window;
    QSizeF oldSize;
    QSizeF newSize;
    double oldAngle = 0;
    double newAngle = 0;
};
