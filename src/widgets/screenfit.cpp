#include "screenfit.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace ScreenFit {

QRect fittedGeometry(const QRect &wanted, const QSize &minimum, const QMargins &frame, const QRect &available)
{
    const QRect room = available.marginsRemoved(frame);
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(room.size()).expandedTo(minimum));
    if (fitted.right() > room.right())
        fitted.moveRight(room.right());
    if (fitted.bottom() > room.bottom())
        fitted.moveBottom(room.bottom());
    // Last, so that a window larger than the screen keeps its title bar on it.
    if (fitted.left() < room.left())
        fitted.moveLeft(room.left());
    if (fitted.top() < room.top())
        fitted.moveTop(room.top());
    return fitted;
}

namespace {

QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// Before its first showing a window has no frame yet; the window manager
// gives it the frame it gave its parent.
QMargins expectedFrame(const QWidget *window)
{
    if (window->testAttribute(Qt::WA_WState_Created) && window->frameGeometry() != window->geometry())
        return frameOf(window);
    const QWidget *parent = window->parentWidget();
    return parent ? frameOf(parent->window()) : QMargins();
}

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// The layout's least size, which the window cannot go below.
QSize leastSize(QWidget *window)
{
    if (QLayout *layout = window->layout())
        layout->activate();
    return window->minimumSize();
}

} // namespace

void fitSize(QWidget *window)
{
    const QRect available = availableArea(window);
    if (available.isEmpty())
        return;
    window->resize(fittedGeometry(QRect(available.topLeft(), window->size()), leastSize(window),
                                  expectedFrame(window), available)
                       .size());
}

void centreAndFit(QWidget *window)
{
    const QRect available = availableArea(window);
    if (available.isEmpty())
        return;
    const QWidget *parent = window->parentWidget();
    QRect wanted(QPoint(), window->size());
    wanted.moveCenter(parent ? parent->window()->geometry().center() : available.center());
    window->setGeometry(fittedGeometry(wanted, leastSize(window), expectedFrame(window), available));
}

} // namespace ScreenFit
