#include "layoutcanvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

LayoutCanvas::LayoutCanvas(double zoom)
    : scene(new layerGraphicsScene(&window))
{
    scene->setSceneRect(-100, -100, 200, 200);
    view.setScene(scene);
    view.setTransform(QTransform::fromScale(zoom, zoom));
    view.setViewScale(zoom);
    view.resize(int(200 * zoom) + 100, int(200 * zoom) + 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

void LayoutCanvas::press(const QPointF &at, Qt::MouseButton button)
{
    m_held |= button;
    send(QEvent::MouseButtonPress, at, button, m_held, Qt::NoModifier);
}

void LayoutCanvas::moveTo(const QPointF &at, Qt::KeyboardModifiers modifiers)
{
    send(QEvent::MouseMove, at, Qt::NoButton, m_held, modifiers);
}

void LayoutCanvas::release(const QPointF &at, Qt::MouseButton button)
{
    m_held &= ~button;
    send(QEvent::MouseButtonRelease, at, button, m_held, Qt::NoModifier);
}

void LayoutCanvas::drag(const QPointF &from, const QPointF &to, Qt::KeyboardModifiers modifiers)
{
    press(from);
    moveTo(to, modifiers);
    release(to);
}

void LayoutCanvas::send(QEvent::Type type, const QPointF &at, Qt::MouseButton button, Qt::MouseButtons buttons,
                        Qt::KeyboardModifiers modifiers)
{
    // The view works in whole pixels: the tests use points that fall on them.
    const QPoint pixel = view.mapFromScene(at);
    QCOMPARE(view.mapToScene(pixel), at);
    QMouseEvent event(type, pixel, view.viewport()->mapToGlobal(pixel), button, buttons, modifiers);
    QApplication::sendEvent(view.viewport(), &event);
}
