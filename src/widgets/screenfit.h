#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps a window with its frame inside the usable part of its screen: a
// window that would reach past it (a tall dialog on a laptop) is made smaller
// and, where the program places it, moved in, so its own layout scrolls the
// content and its buttons stay reachable. Where the screen has room the
// window keeps its size. Both are called as the window is about to show.
namespace ScreenFit {

// The client geometry of a window that wants `wanted` (client area, without
// the frame) inside `available`, with a frame of `frame` around it, never
// smaller than `minimum`. The title bar is kept on screen first.
QRect fittedGeometry(const QRect &wanted, const QSize &minimum, const QMargins &frame, const QRect &available);

// Only the size: the window manager places the window, and keeps it on
// screen once it fits.
void fitSize(QWidget *window);

// Size and place: centred over its parent window (or the screen), as a
// dialog is, and moved inside the screen where that reaches past an edge.
void centreAndFit(QWidget *window);

} // namespace ScreenFit
