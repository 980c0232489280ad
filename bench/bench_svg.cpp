// Reads and writes a 10 MB drawing of 100,000 paths with the SVG model, and
// loads the same text with Qt SVG's renderer for comparison.
//
//   bench_svg [paths]
#include "svgdocument.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

QString MakeDrawing(int paths)
{
    QRandomGenerator random(2024);
    const auto coordinate = [&random]() { return QString::number(random.bounded(60000) / 100.0, 'f', 2); };
    QString svg;
    svg.reserve(paths * 110);
    svg += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 600 600\">\n";
    for (int i = 0; i < paths; ++i) {
        svg += "<path fill=\"none\" stroke=\"#000000\" d=\"M" + coordinate() + " " + coordinate() + " C"
               + coordinate() + " " + coordinate() + " " + coordinate() + " " + coordinate() + " "
               + coordinate() + " " + coordinate() + " L" + coordinate() + " " + coordinate() + " Z\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

double Seconds(QElapsedTimer &timer)
{
    const double seconds = timer.nsecsElapsed() / 1e9;
    timer.restart();
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    // Nothing is shown: the benchmark runs the same with or without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int paths = argc > 1 ? QString(argv[1]).toInt() : 100000;
    const QString text = MakeDrawing(paths);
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
