// Converts a generated DXF drawing of 50,000 entities (30,000 LINEs, 10,000
// ARCs of radius 5 over 90°, 5,000 CIRCLEs, 5,000 closed four-vertex
// LWPOLYLINEs, half of them with bulges) to laser G-code through the guarded
// dxflib entry and the DXF writer, and reads the same bytes with dxflib alone
// into an empty adapter for comparison.
//
//   bench_dxf [rounds]
#include "benchclock.h"
#include "dxfgcodewriter.h"
#include "dxfinput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <sstream>

namespace {

// Builds DXF text as group code and value, each on its own line. Every call returns the object, so
// a whole entity can be chained in one expression.
class Pairs
{
public:
    Pairs &operator()(int code, const QByteArray &value)
    {
        text += QByteArray::number(code) + '\n' + value + '\n';
        return *this;
    }
    // Real numbers get three decimals, so 5.0 becomes "5.000". Counts and flags such as 90 and 70
    // are passed as strings to stay plain integers.
    Pairs &operator()(int code, double value) { return (*this)(code, QByteArray::number(value, 'f', 3)); }
    QByteArray text;
};

QByteArray makeDrawing(int &entities)
{
    // The fixed seed yields the same drawing on every run, which keeps timings comparable. Adding
    // or reordering draws changes all the geometry after them.
    QRandomGenerator random(2024);
    const auto coordinate = [&random]() { return random.bounded(30000) / 100.0; };
    Pairs p;
    p(0, "SECTION")(2, "ENTITIES");
    for (int i = 0; i < 30000; ++i)
        p(0, "LINE")(8, "0")(10, coordinate())(20, coordinate())(11, coordinate())(21, coordinate());
    for (int i = 0; i < 10000; ++i) {
        const double start = random.bounded(360);
        // The end angle wraps at a full turn: a start of 300 gives 390, written as 30.
        p(0, "ARC")(8, "0")(10, coordinate())(20, coordinate())(40, 5.0)(50, start)(51, std::fmod(start + 90, 360.0));
    }
    for (int i = 0; i < 5000; ++i)
        p(0, "CIRCLE")(8, "0")(10, coordinate())(20, coordinate())(40, 1 + random.bounded(10.0));
    for (int i = 0; i < 5000; ++i) {
        const double x = coordinate(), y = coordinate();
        const bool bulged = i % 2 == 0;
        // Flag 70 = 1 closes the outline, so the four corners are listed without repeating the
        // first.
        p(0, "LWPOLYLINE")(8, "0")(90, "4")(70, "1");
        const double corners[4][2] = {{x, y}, {x + 10, y}, {x + 10, y + 6}, {x, y + 6}};
        for (const auto &corner : corners) {
            p(10, corner[0])(20, corner[1]);
            // A bulge is the tangent of a quarter of the arc's angle: tan(22.5°) is about 0.4142,
            // a quarter circle per side. It belongs to the vertex written just before it.
            if (bulged)
                p(42, 0.4142136);
        }
    }
    p(0, "ENDSEC")(0, "EOF");
    // The sum of the four loops: 30000 + 10000 + 5000 + 5000. Keep it in step with them, since
    // main() measures the job's line count against it.
    entities = 50000;
    return p.text;
}

double secondsSince(QElapsedTimer &timer)
{
    const double seconds = timer.nsecsElapsed() / 1e9;
    timer.restart();
    return seconds;
}

// The baseline for the ratio in main(). Copying the bytes into the stream falls inside the timed
// span.
double bareRead(const QByteArray &bytes)
{
    QElapsedTimer timer;
    timer.start();
    std::istringstream stream(std::string(bytes.constData(), size_t(bytes.size())));
    DL_CreationAdapter empty;
    DL_Dxf dxf;
    dxf.in(stream, &empty);
    return secondsSince(timer);
}

// The guarded entry into an empty adapter: the checks and the pairs, no G-code.
double guardedRead(const QByteArray &bytes)
{
    QElapsedTimer timer;
    timer.start();
    DL_CreationAdapter empty;
    DxfInput::read(bytes, empty);
    return secondsSince(timer);
}

// Times the parse together with the writing of the G-code file. The count of lines comes from
// reading that file back after the clock has been read.
double conversion(const QByteArray &bytes, const QString &path, qint64 &lines)
{
    QElapsedTimer timer;
    timer.start();
    {
        // The inner scope destroys the writer before the time is taken, so its teardown counts and
        // the file is closed before it is reopened.
        Test_CreationClass writer(path, 1000, 1000);
        DxfInput::read(bytes, writer);
        writer.outputFile().close();
    }
    const double seconds = secondsSince(timer);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    lines = file.readAll().count('\n');
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    const bool quick = takeQuickFlag(argc, argv);
    QCoreApplication app(argc, argv);
    // An argument that is not a number converts to 0 and is raised to one round.
    const int rounds = quick ? 1 : argc > 1 ? std::max(1, QString(argv[1]).toInt()) : 3;
    int entities = 0;
    const QByteArray bytes = makeDrawing(entities);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tempFile.nc"));

    QTextStream out(stdout);
    out << QString::asprintf("drawing: %d entities, %.1f MB\n", entities, bytes.size() / 1e6);
    out << "round  G-code lines  convert s  lines/s    guarded read s  dxflib alone s  ratio\n";
    for (int round = 1; round <= rounds; ++round) {
        qint64 lines = 0;
        const double bare = bareRead(bytes);
        const double guarded = guardedRead(bytes);
        const double whole = conversion(bytes, path, lines);
        // A job of 50,000 lines or fewer fails the run before its row is printed. An output file
        // that cannot be opened counts as 0 lines and ends here too.
        if (lines <= entities)
            return 1;
        out << QString::asprintf("%-6d %-13lld %-10.3f %-10.0f %-15.3f %-15.3f %.2f\n", round, lines,
                                 whole, lines / whole, guarded, bare, whole / bare);
    }
    return 0;
}
