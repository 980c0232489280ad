#pragma once

#include <QObject>
#include <QSet>

// The simulation windows the layout editor opened and that are still open.
// A simulation window announces its closing with `destroyed` and announces
// it again when it is really deleted; only the first announcement of a
// window counts.
class SimulationWindows : public QObject
{
    Q_OBJECT

public:
    void track(QObject *window);
    bool anyOpen() const { return !open.isEmpty(); }

signals:
    // The last window still open was closed.
    void allClosed();

private:
    QSet<QObject *> open;
};
