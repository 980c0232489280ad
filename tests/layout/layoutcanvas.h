#pragma once

#include "itemcommand.h"
#include "layergraphicsitem.h"
#include "layergraphicsscene.h"
#include "layergraphicsview.h"
#include "layoutwindowinterface.h"
#include "screencursor.h"

#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QStringList>
#include <QUndoStack>

#include <vector>

// Stands in for the editor window (and carries its object name): runs every
// command the canvas pushes on a real undo stack, and records what the
// canvas asks of the window.
class FakeLayoutWindow : public QObject, public LayoutWindowInterface
{
public:
    FakeLayoutWindow();

    layerGraphicsScene *getScene() const override { return scene; }
    void pushCommand(ItemCommand *command) override;
    void updateUndoRedoButtons() override { ++buttonRefreshes; }
    int getToolState() const override { return toolState; }
    void setToolState(int tool) override { toolState = tool; }
    void setToolCaption(const QString &caption) override { captions << caption; }
    bool isPositionMode() const override { return positionMode; }
    QColor getCurrentColor() const override { return color; }
    double getCurrentPenWidth() const override { return penWidth; }
    int getFillModeIndex() const override { return fillMode; }
    void updateAttribute(layerGraphicsItem *item) override { shown.append(item); }
    void scalePic(layerGraphicsItemPic *item) override { scaled.append(item); }
    void addPicItem(const QString &path) override;
    void addSvgItem(const QString &path, int kind) override;
    void emitSendCmd(const QString &command) override { machineCommands << command; }

    layerGraphicsScene *scene = nullptr;
    QUndoStack stack;
    // Every command pushed, in order; the stack owns them.
    std::vector<ItemCommand *> commands;
    int buttonRefreshes = 0;
    int toolState = ToolSelect;
    QStringList captions;
    bool positionMode = false;
    QColor color = Qt::black;
    double penWidth = 1.0;
    int fillMode = 0;
    QVector<layerGraphicsItem *> shown;
    QVector<layerGraphicsItemPic *> scaled;
    // "picture <file name>" and "svg <kind> <file name>", in call order.
    QStringList filesAdded;
    QStringList machineCommands;
};

// An item's making at a place, 10 mm square unless given a size.
ItemCreateInfo infoAt(QGraphicsScene *scene, QPointF pos, QSizeF size = QSizeF(10, 10));

// Where the pen tool would have moved the mouse pointer.
class RecordingScreenCursor : public ScreenCursor
{
public:
    void moveTo(const QPoint &screenPos) override { moves.append(screenPos); }
    QVector<QPoint> moves;
};

// A layout scene shown by one view at a given zoom (screen pixels per mm),
// under the stand-in window, with mouse events sent to the view as a user
// makes them.
class LayoutCanvas
{
public:
    explicit LayoutCanvas(double zoom = 2);

    template<class Item>
    Item *add(Item *item)
    {
        scene->addItem(item);
        return item;
    }

    void press(const QPointF &at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void moveTo(const QPointF &at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(const QPointF &at, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void drag(const QPointF &from, const QPointF &to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void click(const QPointF &at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The viewport pixel of a scene point, and the screen position of it.
    QPoint pixelOf(const QPointF &at) const;
    QPoint screenOf(const QPointF &at) const;

    FakeLayoutWindow window;
    layerGraphicsScene *scene;
    layerGraphicsView view;
    RecordingScreenCursor screenCursor;

private:
    void send(QEvent::Type type, const QPointF &at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers);

    Qt::MouseButtons m_held;
};
