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

    void redo() override;
    void undo() override;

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
    // Into the window's scene, with the item's panel refreshes going to the
    // window; out of it again (the item itself lives on for undo).
    void attach(layerGraphicsItem *item) const;
    void detach(layerGraphicsItem *item) const;
    // On top of the others and selected; a picture's shown picture is made.
    void present(layerGraphicsItem *item) const;
    void moveAll(const QPointF &by) const;
    void resizeAll(const QSizeF &to) const;
    void rotateAll(double angle) const;
    // The panel shows the last item handled, or nothing.
    void refreshPanel(layerGraphicsItem *item) const;
    layerGraphicsItem *lastItem() const;

    QVector<layerGraphicsItem *> items;
    int type;
    QPointF offset;
    LayoutWindowInterface *window;
    QSizeF oldSize;
    QSizeF newSize;
    double oldAngle = 0;
    double newAngle = 0;
};
