// Replays a large raster job in the simulation window as a user does: loads
// it, plays it at the fast speed to the end, then opens and closes ten
// windows. Reports the load time, the time of each tick's frame (the tick and
// the repaint it causes) beside one redraw of the whole path, which is what a
// tick would cost if every tick drew the path from its first point, the peak
// memory per point and the memory across the ten windows.
//   bench_simulation [points]
#include "processmemory.h"
#include "simulation.h"
#include "simulationjob.h"
#include "simulationoptimizer.h"
#include "simulationpathlayer.h"
#include "windowbench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Rows of a picture 0.1 mm apart, scanned left to right and back, one short
// "G1 X… S…" line a pixel with its grey as power.
QStringList rasterJob(int points)
{
    QStringList lines = {"G90", "G21", "M4 S0", "G1 F3000"};
    lines.reserve(points + points / 1000 + 8);
    int written = 0;
    for (int row = 0; written < points; ++row) {
        lines << QStringLiteral("G0 Y%1 S0").arg(row * 0.1, 0, 'f', 1);
        ++written;
        for (int pixel = 0; pixel < 1000 && written < points; ++pixel, ++written) {
            const int x = row % 2 ? 999 - pixel : pixel;
            lines << QStringLiteral("G1 X%1 S%2").arg(x * 0.1, 0, 'f', 1).arg((x * 7 + row * 3) % 1000);
        }
    }
    lines << QStringLiteral("M5");
    return lines;
}

double milliseconds(const QElapsedTimer &clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// One tick as the timer runs it, and the repaint of the view it causes.
double frameMs(simulation &window, QGraphicsView *view)
{
    QElapsedTimer clock;
    clock.start();
    window.advancePlayback();
    view->viewport()->repaint();
    return milliseconds(clock);
}

// The whole path drawn from its first point into a picture the size of the view.
double wholeRedrawMs(const simulation &window, QGraphicsView *view)
{
    QImage picture(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setTransform(view->viewportTransform());
    SimulationPathLayer layer;
    const QVector<ncSegment> points = window.scene()->points();
    QElapsedTimer clock;
    clock.start();
    layer.paint(&painter, points, points.size(), 1.0 / view->transform().m11());
    return milliseconds(clock);
}

// Outlines of four segments each, written as a travel with the laser off
// and three cuts with it on, scattered over the bed.
QStringList outlineJob(int segments)
{
    QStringList job{QStringLiteral("G90"), QStringLiteral("M3 S500 F3000")};
    for (int shape = 0; shape * 4 < segments; ++shape) {
        const double x = (shape * 7919 % 2900) / 10.0;
        const double y = (shape * 104729 % 1900) / 10.0;
        job << QStringLiteral("M5") << QStringLiteral("G0 X%1 Y%2").arg(x).arg(y) << QStringLiteral("M3")
            << QStringLiteral("G1 X%1 Y%2").arg(x + 1).arg(y) << QStringLiteral("G1 X%1 Y%2").arg(x + 1).arg(y + 1)
            << QStringLiteral("G1 X%1 Y%2").arg(x).arg(y + 1);
    }
    return job;
}

// The travel-order optimiser on `segments` segments; false when a cut was
// lost or a travel became one.
bool orderTravels(int segments)
{
    const QStringList job = outlineJob(segments);
    QElapsedTimer clock;
    clock.start();
    const QStringList ordered = optimizeTravelOrder(job);
    const double seconds = clock.nsecsElapsed() / 1e9;
    const int cuts = int(std::count_if(ordered.cbegin(), ordered.cend(),
                                       [](const QString &line) {
                                           // The power word: "S0" is a travel (the first line also sets F).
                                           return line.mid(line.indexOf(QLatin1Char('S')) + 1)
                                                      .section(QLatin1Char('F'), 0, 0)
                                                      .toInt() != 0;
                                       }));
    std::printf("Travel order of %d segments: %.2f s (goal: 2 s); %d cuts kept of %d\n", int(ordered.size()), seconds,
                cuts, int(ordered.size()) / 4 * 3);
    return cuts == int(ordered.size()) / 4 * 3;
}

} // namespace

int main(int argc, char **argv)
{
    const WindowBench bench(argc, argv);
    const bool quick = bench.quick;
    const int points = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : quick ? 3000 : 1000000;
    const QStringList job = rasterJob(points);

    auto *window = new simulation;
    window->show();
    auto *view = window->findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
    QApplication::processEvents();

    ResetPeakMemory();
    const qint64 before = ProcessMemoryBytes("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    window->setGcode(job);
    const double loadMs = milliseconds(clock);
    view->viewport()->repaint();
    const double firstPaintMs = milliseconds(clock) - loadMs;
    const int count = window->scene()->pointCount();
    const double bytesPerPoint = double(ProcessMemoryBytes("VmHWM:") - before) / count;

    window->findChild<QRadioButton *>(QStringLiteral("radioButton_fast"))->click();
    window->findChild<QPushButton *>(QStringLiteral("pbtn_start"))->click();
    std::vector<double> frames;
    while (SimulationPlayback::playbackRunning)
        frames.push_back(frameMs(*window, view));
    std::sort(frames.begin(), frames.end());
    const double whole = wholeRedrawMs(*window, view);
    window->close();
    delete window;

    std::vector<qint64> resident;
    for (int k = 0; k < 10; ++k) {
        auto *next = new simulation;
        next->show();
        next->setGcode(job);
        next->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resident.push_back(ProcessMemoryBytes("VmRSS:"));
    }

    std::printf("Loaded %d lines, %d points, in %.0f ms (%.0f points/s); first paint %.0f ms\n", job.size(), count,
                loadMs, count / loadMs * 1000, firstPaintMs);
    std::printf("  peak memory while loading: %.0f bytes a point\n", bytesPerPoint);
    std::printf("Played at the fast speed: %zu frames, median %.2f ms, worst %.2f ms\n", frames.size(),
                frames[frames.size() / 2], frames.back());
    std::printf("  one redraw of the whole path: %.0f ms, %.0f times the median frame\n", whole,
                whole / frames[frames.size() / 2]);
    std::printf("Ten windows opened and closed: resident %.1f MB after the first, %.1f MB after the tenth\n",
                resident.front() / 1e6, resident.back() / 1e6);
    const bool ordered = orderTravels(quick ? 3000 : 100000);
    return ordered && count == points ? 0 : 1;
}
