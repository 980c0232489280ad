// Opens a large job in the main window and paints the work area once, as a
// user opening the file sees it, beside only reading the same file into a
// list of lines: a raster job and a vector job with arcs. Reports lines/s,
// the GUI thread's CPU time and that of all threads (the file is read and
// the picture drawn on others), the peak resident memory per line beyond the
// lines' own UTF-16 text (the picture included) and the longest the event
// loop was kept waiting.
//   bench_preview [--quick] [lines]
#include "frmmain.h"
#include "ncgraphicsitem.h"
#include "testenv.h"
#include "windowbench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// The CPU time of every thread of the process, in seconds.
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// From here on the peak resident memory counts anew.
void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Rows of a picture 0.1 mm apart, scanned left to right and back, one short
// "G1 X… S…" line a pixel with its grey as power.
bool writeRasterJob(const QString &path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "G90\nG21\nM4 S0\nG1 F3000\n";
    int written = 4;
    for (int row = 0; written < lines - 1; ++row) {
        text += "G0 Y" + QByteArray::number(row * 0.1, 'f', 1) + " S0\n";
        ++written;
        for (int pixel = 0; pixel < 1000 && written < lines - 1; ++pixel, ++written) {
            const int x = row % 2 ? 999 - pixel : pixel;
            const int grey = (x * 7 + row * 3) % 1000;
            text += "G1 X" + QByteArray::number(x * 0.1, 'f', 1) + " S" + QByteArray::number(grey) + '\n';
        }
        if (text.size() > (1 << 22)) {
            file.write(text);
            text.clear();
        }
    }
    text += "M5\n";
    return file.write(text) == text.size();
}

// Small outlines over the bed: a travel, a cut, a quarter arc given by I/J,
// a half arc given by R and the cut back, five lines a shape.
bool writeVectorJob(const QString &path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "G90\nG21\nM4 S600\nF3000\n";
    const auto number = [](double value) { return QByteArray::number(value, 'f', 3); };
    for (int shape = 0, written = 4; written + 5 < lines; ++shape, written += 5) {
        const double x = (shape % 90) * 3.0 + 0.5 * (shape / 5400 % 3);
        const double y = (shape / 90 % 60) * 3.0;
        text += "G0 X" + number(x) + " Y" + number(y) + "\nG1 X" + number(x + 2) + " Y" + number(y) + "\nG3 X"
                + number(x + 3) + " Y" + number(y + 1) + " I0 J1\nG3 X" + number(x + 1) + " Y" + number(y + 1)
                + " R1\nG1 X" + number(x) + " Y" + number(y) + "\n";
        if (text.size() > (1 << 22)) {
            file.write(text);
            text.clear();
        }
    }
    text += "M5\n";
    return file.write(text) == text.size();
}

struct Load
{
    int lines = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    double allThreadsCpuSeconds = 0;
    double longestStallMs = 0;
    double bytesPerLine = 0;
};

// The work area's job item, whichever view shows it (the layout editor has
// a view of the same name).
ncGraphicsItem *jobItem(const frmMain &window)
{
    for (const QGraphicsView *view : window.findChildren<QGraphicsView *>()) {
        if (!view->scene())
            continue;
        for (QGraphicsItem *item : view->scene()->items())
            if (auto *job = dynamic_cast<ncGraphicsItem *>(item))
                return job;
    }
    return nullptr;
}

Load openAndPaint(frmMain &window, const QString &path)
{
    Load load;
    QElapsedTimer clock;
    StallWatch stalls;
    QTimer shown;
    shown.setInterval(1);
    QEventLoop loop;
    // The window may build a new job item when it opens a file: look it up
    // after the open.
    QObject::connect(&shown, &QTimer::timeout, &loop, [&] {
        const ncGraphicsItem *item = jobItem(window);
        if (item && !item->isRendering() && !item->pixmap().isNull() && !item->isDirty())
            loop.quit();
    });

    QApplication::processEvents();
    resetPeakMemory();
    const qint64 residentBefore = statusBytes("VmRSS:");
    const double cpuBefore = threadCpuSeconds();
    const double allCpuBefore = processCpuSeconds();
    clock.start();
    stalls.start();
    QTimer::singleShot(0, &window, [&] { window.openGcodeFile(path); shown.start(); });
    loop.exec();
    load.seconds = clock.nsecsElapsed() / 1e9;
    load.longestStallMs = stalls.longestMs();
    load.cpuSeconds = threadCpuSeconds() - cpuBefore;
    load.allThreadsCpuSeconds = processCpuSeconds() - allCpuBefore;

    qint64 text = 0;
    for (const QString &line : window.programLines())
        text += line.size() * 2;
    load.lines = window.programLines().size();
    load.bytesPerLine = double(statusBytes("VmHWM:") - residentBefore - text) / load.lines;
    return load;
}

// Only reading the file into a list of lines, in a process of its own so
// that it allocates its memory afresh as the opening did.
double readOnlySeconds(const QString &program, const QString &path)
{
    QProcess reader;
    reader.start(program, {QStringLiteral("--read-only"), path});
    if (!reader.waitForFinished(600000))
        return -1;
    return reader.readAllStandardOutput().trimmed().toDouble();
}

void readOnly(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    QStringList lines;
    while (!stream.atEnd())
        lines << stream.readLine();
    std::printf("%.4f\n", clock.nsecsElapsed() / 1e9);
}


// Opens and paints one job, beside only reading it; false when the job did
// not arrive whole.
bool runCase(const char *name, bool (*write)(const QString &, int), int lines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.nc"));
    if (!write(path, lines)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    Load load;
    int segments = 0;
    int written = 0;
    {
        frmMain window;
        window.show();
        load = openAndPaint(window, path);
        segments = jobItem(window)->segmentList().size();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            written = file.readAll().count('\n');
    }
    const double read = readOnlySeconds(QCoreApplication::applicationFilePath(), path);

    std::printf("%s: opened and painted %d lines (%.1f MB, %d segments) in %.2f s: %.0f lines/s\n", name, load.lines,
                QFileInfo(path).size() / 1e6, segments, load.seconds, load.lines / load.seconds);
    std::printf("  GUI thread CPU %.2f s, all threads %.2f s; longest event-loop stall %.0f ms\n", load.cpuSeconds,
                load.allThreadsCpuSeconds, load.longestStallMs);
    std::printf("  peak memory beyond the lines' text: %.0f bytes a line\n", load.bytesPerLine);
    std::printf("  only reading the file into a list of lines: %.2f s; opening and painting takes %.1f times as long\n",
                read, load.seconds / read);
    return load.lines == written && segments > 0 && read >= 0;
}

} // namespace

int main(int argc, char **argv)
{
    const WindowBench bench(argc, argv);
    const bool quick = bench.quick;
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    if (argc > 2 && qstrcmp(argv[1], "--read-only") == 0) {
        readOnly(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    const int lines = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : quick ? 3000 : 1000000;
    TestDataDir data;
    const bool raster = runCase("raster", writeRasterJob, lines);
    const bool vector = runCase("vector with arcs", writeVectorJob, lines);
    return raster && vector ? 0 : 1;
}
