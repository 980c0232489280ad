/*
 * Moves the pointer through one shared object, after checking by the platform's name that a
 * program is able to do so.
 */
#include "screencursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPoint>

namespace {

bool platformMovesPointer()
{
    const QString platform = QGuiApplication::platformName();
    // The prefix test also covers variants such as "wayland-egl".
    return !platform.startsWith(QLatin1String("wayland")) && platform != QLatin1String("offscreen")
           && platform != QLatin1String("minimal");
}

} // namespace

void ScreenCursor::moveTo(const QPoint &screenPos)
{
    if (platformMovesPointer())
        QCursor::setPos(screenPos);
}

ScreenCursor *ScreenCursor::system()
{
    static ScreenCursor cursor;
    return &cursor;
}
