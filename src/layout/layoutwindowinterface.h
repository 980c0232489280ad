#pragma once

class ItemCommand;

// What the layout canvas needs of the editor window that owns it. The scene
// finds the window among its parents; tests put a stand-in there.
class LayoutWindowInterface
{
public:
    virtual ~LayoutWindowInterface() = default;

    // Takes the command over and records it as one undoable step.
    virtual void pushCommand(ItemCommand *command) = 0;
};
