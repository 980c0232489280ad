/*
 * Builds the SVG text that the benchmarks read, and selects Qt's offscreen platform when the
 * environment names none.
 */
#include "benchdrawing.h"

#include <QRandomGenerator>
#include <QtGlobal>

QString MakeBenchDrawing(int paths)
{
    // The fixed seed repeats the same drawing for a given count, so timings of separate runs can
    // be compared.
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

void UseOffscreenDisplay()
{
    // An unset and an empty variable count alike; a platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
