/*
 * Turns scene points into real mouse events for a layout view and records what the canvas asks of
 * its window. Presses, moves and releases all pass through one sender, which maps the point to a
 * viewport pixel and posts the event there; drags and clicks are built from them. The held buttons
 * are remembered between calls, so each press needs its release.
 */
#include "layoutcanvas.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QtTest>

ItemCreateInfo infoAt(QGraphicsScene *scene, QPointF pos, QSizeF size)
{
    ItemCreateInfo info;
    info.scene = scene;
    info.pos = pos;
    info.size = size;
    return info;
}

FakeLayoutWindow::FakeLayoutWindow()
{
    setObjectName(QStringLiteral("mainWidget"));
}

void FakeLayoutWindow::pushCommand(ItemCommand *command)
{
    commands.push_back(command);
    // push() runs the command's redo() at once and takes ownership, so the buttons are refreshed
    // only after the command has acted.
    stack.push(command);
    updateUndoRedoButtons();
}

void FakeLayoutWindow::addPicItem(const QString &path)
{
    filesAdded << QStringLiteral("picture ") + QFileInfo(path).fileName();
}

void FakeLayoutWindow::addSvgItem(const QString &path, int kind)
{
    filesAdded << QStringLiteral("svg %1 ").arg(kind) + QFileInfo(path).fileName();
}

LayoutCanvas::LayoutCanvas(double zoom)
    : scene(new layerGraphicsScene(&window))
{
    window.scene = scene;
    scene->setScreenCursor(&screenCursor);
    scene->setSceneRect(-100, -100, 200, 200);
    view.setScene(scene);
    view.setTransform(QTransform::fromScale(zoom, zoom));
    view.setViewScale(zoom);
    // Leaves 100 pixels beyond the scene: zoom 2 gives 200 * 2 + 100 = 500 a side.
    view.resize(int(200 * zoom) + 100, int(200 * zoom) + 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

void LayoutCanvas::press(const QPointF &at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    m_held |= button;
    send(QEvent::MouseButtonPress, at, button, m_held, modifiers);
}

void LayoutCanvas::moveTo(const QPointF &at, Qt::KeyboardModifiers modifiers)
{
    send(QEvent::MouseMove, at, Qt::NoButton, m_held, modifiers);
}

void LayoutCanvas::release(const QPointF &at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Qt reports the buttons still down after a release, so the released one goes first; a press
    // includes its own button.
    m_held &= ~button;
    send(QEvent::MouseButtonRelease, at, button, m_held, modifiers);
}

void LayoutCanvas::drag(const QPointF &from, const QPointF &to, Qt::KeyboardModifiers modifiers)
{
    // Modifiers apply to the move only, not to the press or release.
    press(from);
    moveTo(to, modifiers);
    release(to);
}

void LayoutCanvas::click(const QPointF &at, Qt::KeyboardModifiers modifiers)
{
    press(at, Qt::LeftButton, modifiers);
    release(at, Qt::LeftButton, modifiers);
}

QPoint LayoutCanvas::pixelOf(const QPointF &at) const
{
    return view.mapFromScene(at);
}

QPoint LayoutCanvas::screenOf(const QPointF &at) const
{
    return view.viewport()->mapToGlobal(pixelOf(at));
}

void LayoutCanvas::send(QEvent::Type type, const QPointF &at, Qt::MouseButton button, Qt::MouseButtons buttons,
                        Qt::KeyboardModifiers modifiers)
{
    // The view works in whole pixels: the tests use points that fall on them.
    const QPoint pixel = pixelOf(at);
    // At zoom 2 a pixel is 0.5 units, so 10.25 can't match. A mismatch returns here, before the
    // event is sent.
    QCOMPARE(view.mapToScene(pixel), at);
    QMouseEvent event(type, pixel, view.viewport()->mapToGlobal(pixel), button, buttons, modifiers);
    QApplication::sendEvent(view.viewport(), &event);
}
