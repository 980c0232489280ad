#pragma once

#include <QColor>
#include <QString>
#include <QVector>

class ItemCommand;
class layerGraphicsItem;
class layerGraphicsItemPic;
class layerGraphicsScene;

// The canvas tool of the editor window.
enum LayoutTool : int {
    ToolSelect = 0,
    ToolRectangle = 1,
    ToolTriangle = 2,
    ToolEllipse = 3,
    ToolPen = 4,
    ToolPicture = 5,
};

// What the layout canvas (scene, view, undo commands) needs of the editor
// window that owns it. The scene finds the window among its parents; tests
// put a stand-in there.
class LayoutWindowInterface
{
public:
    virtual ~LayoutWindowInterface() = default;

    virtual layerGraphicsScene *getScene() const = 0;

    // Takes the command over, runs it and records it as one undoable step,
    // then refreshes the undo and redo buttons.
    virtual void pushCommand(ItemCommand *command) = 0;
    virtual void updateUndoRedoButtons() = 0;
    // One add command for the item or items, built with this window.
    void pushAddItem(layerGraphicsItem *item);
    void pushAddItems(const QVector<layerGraphicsItem *> &items);

    // The tool column: the active tool and the status text naming it.
    virtual int getToolState() const = 0;
    virtual void setToolState(int tool) = 0;
    virtual void setToolCaption(const QString &caption) = 0;
    // Caption of the select tool; a caption containing it returns the
    // window to the arrow cursor.
    static QString selectToolCaption();
    // Click-to-move: a click on the canvas moves the laser head.
    virtual bool isPositionMode() const = 0;

    // The property panel: what new shapes are drawn with, and the item it
    // shows (none empties it).
    virtual QColor getCurrentColor() const = 0;
    virtual double getCurrentPenWidth() const = 0;
    virtual int getFillModeIndex() const = 0;
    virtual void updateAttribute(layerGraphicsItem *item) = 0;
    // Recomputes the picture shown for a picture item from its settings.
    virtual void scalePic(layerGraphicsItemPic *item) = 0;

    // Items from files dropped on the canvas.
    virtual void addPicItem(const QString &path) = 0;
    virtual void addSvgItem(const QString &path, int kind) = 0;

    // Hands one command text to the machine link (the window's sendCmd).
    virtual void emitSendCmd(const QString &command) = 0;
};
