// Converts generated SVG drawings of 10,000 and 40,000 paths to a laser job
// with the stand-alone converter (read, then the whole job), and loads the
// same text with Qt SVG's renderer for comparison. Then the editor-side
// converter turns drawings of 1,000 and 4,000 closed outlines, held in the
// SVG model as the editor holds them, into its laser and knife jobs.
//
//   bench_convert [paths...]
#include "benchclock.h"
#include "benchdrawing.h"
#include "svg2nc.h"
#include "svgdocument.h"
#include "svgmain.h"

#include <QGuiApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

// Each path: a move, a line, a cubic and an arc; every fourth path starts
// where the one before ended, so the converter chains them.
QByteArray makeDrawing(int paths)
{
    QRandomGenerator random(2024);
    const auto coordinate = [&random]() { return random.bounded(50000) / 100.0; };
    QByteArray svg;
    svg.reserve(paths * 120);
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500mm\" height=\"500mm\" "
           "viewBox=\"0 0 500 500\">\n";
    double lastX = 0, lastY = 0;
    for (int i = 0; i < paths; ++i) {
        const double x = i % 4 == 3 ? lastX : coordinate();
        const double y = i % 4 == 3 ? lastY : coordinate();
        const double radius = 5 + random.bounded(10);
        lastX = x + 2 * radius;
        lastY = y + 8;
        svg += QStringLiteral("<path fill=\"none\" stroke=\"#000\" d=\"M%1 %2 l0 4 c2 0 4 2 4 4 "
                              "l-4 0 A%3 %3 0 0 1 %4 %5\"/>\n")
                   .arg(x)
                   .arg(y)
                   .arg(radius)
                   .arg(lastX)
                   .arg(lastY)
                   .toLatin1();
    }
    svg += "</svg>\n";
    return svg;
}

double secondsSince(QElapsedTimer &timer)
{
    const double seconds = timer.nsecsElapsed() / 1e9;
    timer.restart();
    return seconds;
}

struct Run
{
    int lines;
    double seconds;
};

Run convert(const QByteArray &svg)
{
    QByteArray bytes = svg;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QElapsedTimer timer;
    timer.start();
    SvgMain converter;
    converter.readSecond(&buffer, 500, 500, true);
    const QStringList job = converter.generateGCode(6000, 1000);
    return {int(job.size()), secondsSince(timer)};
}

// The editor-side converter's laser and knife jobs of a drawing of closed
// outlines, each a cubic curve and a line across a 600-unit page, one unit a
// millimetre. False when a job lacks lines for its outlines.
bool convertOutlines(QTextStream &out, const QList<int> &sizes)
{
    out << "outlines  laser lines  laser s  knife lines  knife s\n";
    for (const int outlines : sizes) {
        CSVGDocument document;
        document.LoadFromBuff(MakeBenchDrawing(outlines).toStdWString());
        VERTEX extents;
        QElapsedTimer timer;
        timer.start();
        const QStringList laser = SVG2NC::SVG2NC(document).generateGCode(QPoint(), 1000, 1000, 1, QString(),
                                                                         extents, true);
        const double laserSeconds = secondsSince(timer);
        const QStringList knife = SVG2NC::SVG2NC(document).generateCropGCode(QPoint(), -1, 1000, 1, QString(),
                                                                             extents, true);
        const double knifeSeconds = secondsSince(timer);
        out << QString::asprintf("%-9d %-12d %-8.3f %-12d %.3f\n", outlines, int(laser.size()), laserSeconds,
                                 int(knife.size()), knifeSeconds);
        out.flush();
        if (laser.size() <= outlines || knife.size() <= outlines)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool quick = takeQuickFlag(argc, argv);
    QGuiApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QString(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = quick ? QList<int>{300} : QList<int>{10000, 40000};

    QTextStream out(stdout);
    out << "paths   MB     job lines  convert s  lines/s    Qt SVG load s\n";
    QList<double> times;
    for (const int paths : sizes) {
        const QByteArray svg = makeDrawing(paths);
        const Run run = convert(svg);
        QElapsedTimer timer;
        timer.start();
        QSvgRenderer renderer;
        const bool loaded = renderer.load(svg);
        const double rendererSeconds = secondsSince(timer);
        out << QString::asprintf("%-7d %-6.2f %-10d %-10.3f %-10.0f %.3f%s\n", paths,
                                 svg.size() / 1e6, run.lines, run.seconds, run.lines / run.seconds,
                                 rendererSeconds, loaded ? "" : " (failed)");
        times.append(run.seconds / paths);
        if (run.lines <= paths || !loaded)
            return 1;
    }
    if (times.size() > 1)
        out << QString::asprintf("time per path, last size over first: %.2f\n",
                                 times.last() / times.first());
    return convertOutlines(out, quick ? QList<int>{30} : QList<int>{1000, 4000}) ? 0 : 1;
}
