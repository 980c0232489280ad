#pragma once

#include "itemcommand.h"
#include "layergraphicsscene.h"
#include "layergraphicsview.h"
#include "layoutwindowinterface.h"

#include <QEvent>
#include <QObject>
#include <QPointF>

#include <memory>
#include <vector>

// Stands in for the editor window: keeps every command the canvas pushes.
class FakeLayoutWindow : public QObject, public LayoutWindowInterface
{
public:
    void pushCommand(ItemCommand *command) override { commands.emplace_back(command); }

    std::vector<std::unique_ptr<ItemCommand>> commands;
};

// A layout scene shown by one view at a given zoom (screen pixels per mm),
// with mouse events sent to the view as a user makes them.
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

    void press(const QPointF &at, Qt::MouseButton button = Qt::LeftButton);
    void moveTo(const QPointF &at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(const QPointF &at, Qt::MouseButton button = Qt::LeftButton);
    void drag(const QPointF &from, const QPointF &to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    FakeLayoutWindow window;
    layerGraphicsScene *scene;
    layerGraphicsView view;

private:
    void send(QEvent::Type type, const QPointF &at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers);

    Qt::MouseButtons m_held;
};
