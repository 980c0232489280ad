#include "simulationwindows.h"

void SimulationWindows::track(QObject *window)
{
    open.insert(window);
    // The signal may carry no object (the window sends it from its close
    // handler), so the window is known by the connection.
    connect(window, &QObject::destroyed, this, [this, window] {
        if (open.remove(window) && open.isEmpty())
            emit allClosed();
    });
}
