// Reads and writes a 10 MB drawing of 100,000 paths with the SVG model, and
// loads the same text with Qt SVG's renderer for comparison.
//
//   bench_svg [paths]
#include "benchdrawing.h"
#include "svgdocument.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

double Seconds(QElapsedTimer &timer)
{
    const double seconds = timer.nsecsElapsed() / 1e9;
    timer.restart();
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenDisplay();
    QGuiApplication app(argc, argv);
    const int paths = argc > 1 ? QString(argv[1]).toInt() : 100000;
    const QString text = MakeBenchDrawing(paths);
    const std::wstring wide = text.toStdWString();
    QTextStream out(stdout);
    out << "drawing: " << paths << " paths, " << text.toUtf8().size() / 1e6 << " MB\n";

    QElapsedTimer timer;
    timer.start();
    CSVGDocument document;
    if (!document.LoadFromBuff(wide)) {
        out << "refused: " << document.GetLastError() << "\n";
        return 1;
    }
    out << "model read:        " << Seconds(timer) << " s\n";
    const std::wstring written = document.SaveToBuff();
    out << "model write:       " << Seconds(timer) << " s (" << written.size() / 1e6 << " M characters)\n";

    QSvgRenderer renderer;
    const bool loaded = renderer.load(text.toUtf8());
    out << "Qt SVG renderer:   " << Seconds(timer) << " s" << (loaded ? "" : " (failed)") << "\n";
    return 0;
}
