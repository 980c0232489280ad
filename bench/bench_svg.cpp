// What users do with large drawings, timed with the SVG model:
//  - a 10 MB drawing of 100,000 paths read and written, beside Qt SVG's
//    renderer loading the same text;
//  - a drawing of 20,000 shapes styled by 20,000 class rules, beside the same
//    drawing with the same style given as attributes;
//  - a save of 200,000 circles: the memory it takes at its peak, beside the
//    memory of the loaded document.
//
//   bench_svg [paths]
#include "benchclock.h"
#include "benchdrawing.h"
#include "processmemory.h"
#include "svgdocument.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// The cases share one stream; its buffered text reaches stdout at the latest when the static is
// destroyed at exit.
QTextStream &Out()
{
    static QTextStream out(stdout);
    return out;
}

QString Coordinate(QRandomGenerator &random)
{
    // bounded(60000) gives 0 to 59999, so coordinates run from 0.00 to 599.99 and stay inside the
    // 600 x 600 page; 12345 becomes "123.45".
    return QString::number(random.bounded(60000) / 100.0, 'f', 2);
}

QString Svg(const QString &body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 600 600\">\n"
           + body + "</svg>\n";
}

// Shapes each with a style of their own: as a class rule, or as attributes.
QString StyledShapes(int shapes, bool classes)
{
    // The fixed seed, with every draw made before the branch on classes, gives both forms the same
    // places and colours, so only the way of styling differs.
    QRandomGenerator random(7);
    QString css, body;
    for (int i = 0; i < shapes; ++i) {
        const QString style = QStringLiteral("fill:#%1;stroke:#000000;stroke-width:%2")
                                  .arg(random.bounded(0x1000000), 6, 16, QChar('0'))
                                  .arg(1 + i % 4);
        const QString place = "x=\"" + Coordinate(random) + "\" y=\"" + Coordinate(random)
                              + "\" width=\"10\" height=\"10\"";
        if (classes) {
            css += QStringLiteral(".s%1{%2}\n").arg(i).arg(style);
            body += QStringLiteral("<rect class=\"s%1\" %2/>\n").arg(i).arg(place);
        } else {
            QString attributes = style;
            // Turns "fill:#0000ff;stroke:#000000" into fill="#0000ff" stroke="#000000 with the
            // last quote still open; the next line closes it.
            attributes.replace(':', "=\"").replace(';', "\" ");
            body += "<rect " + attributes + "\" " + place + "/>\n";
        }
    }
    return Svg((classes ? "<style>\n" + css + "</style>\n" : QString()) + body);
}

QString Circles(int circles)
{
    QRandomGenerator random(11);
    QString body;
    // A circle takes at most 69 characters, its coordinates having six at most, so the body grows
    // without being reallocated.
    body.reserve(circles * 70);
    for (int i = 0; i < circles; ++i)
        body += "<circle cx=\"" + Coordinate(random) + "\" cy=\"" + Coordinate(random) + "\" r=\"3\" fill=\"none\" "
                "stroke=\"#000000\"/>\n";
    return Svg(body);
}

double Seconds(QElapsedTimer &timer)
{
    // Restarting after the reading lets successive calls time successive steps; the timer must
    // already have been started.
    const double seconds = timer.nsecsElapsed() / 1e9;
    timer.restart();
    return seconds;
}

// Seconds to read and write the text with the model; negative when refused.
double ReadAndWrite(const QString &text)
{
    // Converted before the timer starts, so the conversion is not counted.
    const std::wstring wide = text.toStdWString();
    QElapsedTimer timer;
    timer.start();
    CSVGDocument document;
    if (!document.LoadFromBuff(wide)) {
        Out() << "refused: " << document.GetLastError() << "\n";
        return -1;
    }
    document.SaveToBuff();
    return Seconds(timer);
}

bool PathsCase(int paths)
{
    const QString text = MakeBenchDrawing(paths);
    const std::wstring wide = text.toStdWString();
    Out() << "drawing: " << paths << " paths, " << text.toUtf8().size() / 1e6 << " MB\n";
    QElapsedTimer timer;
    timer.start();
    CSVGDocument document;
    if (!document.LoadFromBuff(wide)) {
        Out() << "refused: " << document.GetLastError() << "\n";
        return false;
    }
    Out() << "  model read:        " << Seconds(timer) << " s\n";
    // The timer was restarted when the read time was printed, so the next reading covers the write
    // alone.
    const std::wstring written = document.SaveToBuff();
    Out() << "  model write:       " << Seconds(timer) << " s (" << written.size() / 1e6 << " M characters)\n";
    QSvgRenderer renderer;
    // The conversion to UTF-8 runs after the restart and so counts towards this time.
    const bool loaded = renderer.load(text.toUtf8());
    Out() << "  Qt SVG renderer:   " << Seconds(timer) << " s" << (loaded ? "" : " (failed)") << "\n";
    return loaded && !written.empty();
}

// A ratio near 1 means that class rules cost little more than attributes; 0.5 s with attributes
// and 1 s with classes print 2 times. The result does not affect the exit code.
void ClassesCase(int shapes)
{
    const double plain = ReadAndWrite(StyledShapes(shapes, false));
    const double classes = ReadAndWrite(StyledShapes(shapes, true));
    Out() << "drawing: " << shapes << " rectangles, each styled by a class rule of its own\n"
          << "  read + write with attributes: " << plain << " s\n"
          << "  read + write with classes:    " << classes << " s (" << classes / plain << " times)\n";
}

bool CirclesCase(int circles)
{
    const std::wstring text = Circles(circles).toStdWString();
    // Taken with the text already in memory, so the differences below leave it out.
    const double start = ProcessMemoryBytes("VmRSS:") / 1e6;
    CSVGDocument document;
    if (!document.LoadFromBuff(text)) {
        Out() << "refused: " << document.GetLastError() << "\n";
        return false;
    }
    const double loaded = ProcessMemoryBytes("VmRSS:") / 1e6 - start;
    // Forgets the peak reached while loading, so that VmHWM shows the one of the save.
    ResetPeakMemory();
    QTemporaryDir folder;
    QElapsedTimer timer;
    timer.start();
    const bool saved = document.SaveToFile(folder.filePath("circles.svg"));
    const double seconds = Seconds(timer);
    // Measured from the same start, so the peak includes the loaded document: start 100, loaded
    // 300 and peak 500 MB give 400 against 200, 2 times.
    const double peak = ProcessMemoryBytes("VmHWM:") / 1e6 - start;
    Out() << "drawing: " << circles << " circles\n"
          << "  loaded document:     " << loaded << " MB\n"
          << "  save" << (saved ? "" : " (failed)") << ":                " << seconds << " s, peak "
          << peak << " MB (" << peak / loaded << " times the document)\n";
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenDisplay();
    // The flag has to go before argv[1] is read as a path count; that count overrides the quick
    // size for the paths case alone.
    const bool quick = takeQuickFlag(argc, argv);
    QGuiApplication app(argc, argv);
    const bool paths = PathsCase(argc > 1 ? QString(argv[1]).toInt() : quick ? 2000 : 100000);
    ClassesCase(quick ? 500 : 20000);
    const bool circles = CirclesCase(quick ? 2000 : 200000);
    return paths && circles ? 0 : 1;
}
