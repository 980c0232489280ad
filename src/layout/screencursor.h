#pragma once

class QPoint;

// Moves the mouse pointer on the screen, as the pen tool does when it snaps
// to a point. Where no program may move the pointer (Wayland, a session
// without a screen) moving does nothing.
class ScreenCursor
{
public:
    virtual ~ScreenCursor() = default;
    virtual void moveTo(const QPoint &screenPos);

    // The one the program uses.
    static ScreenCursor *system();
};
