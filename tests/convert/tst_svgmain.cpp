/*
 * Feeds small SVG drawings to the converter and compares what comes back: polygons, G-code jobs,
 * fragments of a larger job, or the refusal text when there is no job. Most drawings go from a
 * string through readAt or wholeJob. The tests of convertFile and convertFileInteractive need a
 * path, so they write into a temporary folder first. Three tables of drawings feed short test
 * bodies, so a new case is usually just a new row. The tests share no state, and runSvgMainTests
 * is the way in.
 */
#include "svgmain.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs the private slots as tests. A slot ending in _data fills the rows for the test it
// is named after. The moc file included at the end is needed because this Q_OBJECT class lives in
// a .cpp file.
class tst_SvgMain : public QObject
{
    Q_OBJECT

private slots:
    void tracedGroupMapsToMillimetres();
    void figures_data();
    void figures();
    void degenerateDrawingsWriteOnlyNumbers_data();
    void degenerateDrawingsWriteOnlyNumbers();
    void interactiveJobOfSquare();
    void interactiveReadOfNothingReturnsNoJob_data();
    void interactiveReadOfNothingReturnsNoJob();
    void unreadableFileReturnsNoJob();
    void fragmentIsShiftedAndWidensExtents();
};

namespace {

// Ten view box units on ten millimetres make one unit 1 mm, so the corners can be compared
// directly with the expected job.
const char *const Square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="10mm" viewBox="0 0 10 10"><polygon points="0,0 10,0 10,10 0,10"/></svg>)";

// The group counts tenths of a point upwards from the lower edge of the page: (8000, 6000) becomes
// x = 800 and y = 600 - 600 = 0.
QString tracedPicture(const QString &pathData)
{
    return QString::fromLatin1(
               "<svg xmlns='http://www.w3.org/2000/svg' width='800.000000pt' height='600.000000pt'>\n"
               "<g transform='translate(0.000000,600.000000) scale(0.100000,-0.100000)'>"
               "<path d='%1'/></g></svg>")
        .arg(pathData);
}

// Copies the polygons out by value, because the converter they are read from ends with this
// function. A null result means that the caller does not want the outcome of the read.
QList<QPolygonF> readAt(const QString &svg, double w, double h, bool ratio,
                        SvgMain::ReadResult *result = nullptr)
{
    QByteArray bytes = svg.toUtf8();
    // QBuffer works on the array it is pointed to, so bytes must be a named variable that outlives
    // it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SvgMain converter;
    const SvgMain::ReadResult read = converter.readSecond(&buffer, w, h, ratio);
    if (result)
        *result = read;
    QList<QPolygonF> polygons;
    for (const BasicPolygon *polygon : converter.polygons())
        polygons.append(*polygon);
    return polygons;
}

// The read has to come first, since generateGCode works on the figures it leaves in the converter.
// The 1000 comes out as the S word of the cuts. The outcome of the read is not looked at; callers
// judge by the lines.
QStringList wholeJob(const QString &svg, double w, double h, bool ratio)
{
    QByteArray bytes = svg.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SvgMain converter;
    converter.readSecond(&buffer, w, h, ratio);
    return converter.generateGCode(6000, 1000);
}

// Matching at the very start of a line lets "G1 X" count the cuts but neither "G1 F6000" nor the
// frame lines, which begin with ";G1 X".
int countStarting(const QStringList &lines, const QString &head)
{
    return int(std::count_if(lines.cbegin(), lines.cend(),
                             [&head](const QString &line) { return line.startsWith(head); }));
}

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// Gives an empty path if the file cannot be opened or is written short. The QFile closes on
// return, so the text is on disk before a converter opens it.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

// What the main window's SVG open asks: the size dialog's values with the
// width given.
SvgMain::Request sized(double width)
{
    SvgMain::Request request;
    request.width = width;
    return request;
}

} // namespace

void tst_SvgMain::tracedGroupMapsToMillimetres()
{
    // The page is 800 wide, so the factor is 100 / 800 = 0.125. The group's origin is at (0, 600)
    // on the page and comes out at (0, -75), with y negated. The far corner (800, 0) becomes (100,
    // 0).
    const QString picture = tracedPicture(QStringLiteral("M0 0 L8000 6000"));
    const QList<QPolygonF> scaled = readAt(picture, 100, 0, true);
    QCOMPARE(scaled.size(), 1);
    QCOMPARE(scaled[0][0], QPointF(0, -75));
    QCOMPARE(scaled[0][1], QPointF(100, 0));

    QByteArray bytes = picture.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SvgMain converter;
    // readFirst takes no size, so the same point stays in page units: 8000 * 0.1 = 800 and 600 -
    // 6000 * 0.1 = 0.
    QCOMPARE(converter.readFirst(&buffer), SvgMain::ReadResult::Read);
    QCOMPARE(converter.polygons().first()->at(1), QPointF(800, 0));
}

void tst_SvgMain::figures_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QList<QPolygonF>>("expected");
    // These drawings have a width but no height or view box. Read at 100 by 100 without ratio,
    // their coordinates come out as written, so the expected points can be checked against the
    // markup by eye.
    const auto svg = [](const QString &body) {
        return QString::fromLatin1("<svg xmlns='http://www.w3.org/2000/svg' width='210mm'>%1</svg>").arg(body);
    };
    // Z adds a line of its own back to the start, and each line is a polygon of two points.
    QTest::newRow("closed path")
        << svg("<path d='M0 0 L10 0 L10 10 Z'/>")
        << QList<QPolygonF>{polygon({{0, 0}, {10, 0}}), polygon({{10, 0}, {10, 10}}),
                            polygon({{10, 10}, {0, 0}})};
    // Further pairs after m are relative lines: (1,1) + (2,0) = (3,1), then h3 gives (6,1) and v4
    // gives (6,5). In "l-1-1" the second minus sign starts a new number, so the path ends at
    // (5,4).
    QTest::newRow("relative moves and lines")
        << svg("<path d='m1 1 2 0 h3 v4 l-1-1'/>")
        << QList<QPolygonF>{polygon({{1, 1}, {3, 1}}), polygon({{3, 1}, {6, 1}}),
                            polygon({{6, 1}, {6, 5}}), polygon({{6, 5}, {5, 4}})};
    // Data in error ends the path there: the Z after an incomplete pair is not read.
    QTest::newRow("incomplete last pair ends the path")
        << svg("<path d='M0 0 L5 5 7 Z'/>") << QList<QPolygonF>{polygon({{0, 0}, {5, 5}})};
    // The L must start at (10,0), where the curve ended, and not at its control point (5,10).
    QTest::newRow("quadratic keeps the current point")
        << svg("<path d='M0 0 Q5 10 10 0 L20 0'/>")
        << QList<QPolygonF>{QPolygonF(), polygon({{10, 0}, {20, 0}})};
    // T mirrors the last control point about the current point: (2 * 10 - 5, 2 * 0 - 10) =
    // (15,-10).
    QTest::newRow("smooth quadratic reflects its control point")
        << svg("<path d='M0 0 Q5 10 10 0 T20 0'/>")
        << QList<QPolygonF>{QPolygonF(), Bezier({{10, 0}, {15, -10}, {20, 0}}, 32)};
    // As SVG has it, a smooth curve after a line starts with the current point as its control.
    QTest::newRow("smooth curve after a line")
        << svg("<path d='M0 0 C0 5 5 5 5 0 L10 0 S20 10 30 0'/>")
        << QList<QPolygonF>{QPolygonF(), polygon({{5, 0}, {10, 0}}),
                            Bezier({{10, 0}, {10, 0}, {20, 10}, {30, 0}}, 32)};
    QTest::newRow("circle centre keeps its sign")
        << svg("<circle cx='-5' cy='5' r='1'/>")
        << QList<QPolygonF>{Ellipse({-5, 5}, 24, 1, 1)};
    QTest::newRow("polygon closes")
        << svg("<polygon points='0,0 10,0 10,10'/>")
        << QList<QPolygonF>{polygon({{0, 0}, {10, 0}, {10, 10}, {0, 0}})};
    // Three numbers do not make pairs, and the whole polygon is dropped, not just the last number.
    QTest::newRow("odd polygon skipped") << svg("<polygon points='0,0 10'/>") << QList<QPolygonF>{};
    // Transforms apply from the inside out: (1,1) moves to (1,6), doubles to (2,12) and moves to
    // (102,12). In the other order the 100 would be doubled too.
    QTest::newRow("line in nested groups")
        << svg("<g transform='translate(100,0)'><g transform='scale(2)'>"
               "<line x1='1' y1='1' x2='2' y2='1' transform='translate(0,5)'/></g></g>")
        << QList<QPolygonF>{polygon({{102, 12}, {104, 12}})};
    QTest::newRow("never drawn containers")
        << svg("<defs><line x1='9' y1='9' x2='8' y2='8'/></defs><clipPath><path d='M1 1 L2 2'/></clipPath>"
               "<symbol><circle r='3'/></symbol><mask/><line x1='0' y1='0' x2='1' y2='0'/>")
        << QList<QPolygonF>{polygon({{0, 0}, {1, 0}})};
    // A rect without width gives no lines at all. In the rounded row below, rx 4 also sets ry to
    // 4, which is held to 6 / 2 = 3, so both upright sides shrink to a point at y = 5.
    QTest::newRow("rect as its outline")
        << svg("<rect width='5' height='5'/><rect width='0' height='5'/>")
        << QList<QPolygonF>{polygon({{0, 0}, {5, 0}}), polygon({{5, 0}, {5, 5}}),
                            polygon({{5, 5}, {0, 5}}), polygon({{0, 5}, {0, 0}})};
    // A radius given alone stands for both, held to half the side.
    QTest::newRow("rounded rect, arcs between its sides")
        << svg("<rect x='1' y='2' width='10' height='6' rx='4'/>")
        << QList<QPolygonF>{polygon({{5, 2}, {7, 2}}), QPolygonF(), polygon({{11, 5}, {11, 5}}), QPolygonF(),
                            polygon({{7, 8}, {5, 8}}), QPolygonF(), polygon({{1, 5}, {1, 5}}), QPolygonF(),
                            polygon({{5, 2}, {5, 2}})};
}

void tst_SvgMain::figures()
{
    QFETCH(QString, svg);
    QFETCH(QList<QPolygonF>, expected);
    const QList<QPolygonF> polygons = readAt(svg, 100, 100, false);
    // A failed QCOMPARE leaves the function, so the loop below cannot index past the end of
    // expected.
    QCOMPARE(polygons.size(), expected.size());
    for (int i = 0; i < polygons.size(); ++i) {
        if (!expected[i].isEmpty()) // sampled curves: only their count is checked
            QCOMPARE(polygons[i], expected[i]);
    }
}

void tst_SvgMain::degenerateDrawingsWriteOnlyNumbers_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<int>("cuts");
    const auto svg = [](const QString &root, const QString &body) {
        return QString::fromLatin1("<svg xmlns='http://www.w3.org/2000/svg' %1>%2</svg>").arg(root, body);
    };
    // A circle of radius 0 is still walked round, which gives 23 cuts to the same place.
    QTest::newRow("circle r 0") << svg("width='10'", "<circle cx='5' cy='5' r='0'/>") << 23;
    QTest::newRow("width auto") << svg("width='auto' height='auto'", "<line x1='0' y1='0' x2='1' y2='1'/>") << 1;
    QTest::newRow("width 0") << svg("width='0' height='0'", "<g transform='translate(1,1) scale(2)'><line x2='1'/></g>") << 1;
    QTest::newRow("group scaled by 0") << svg("width='10' height='10'", "<g transform='translate(1,1) scale(0)'><line x2='1'/></g>") << 1;
    QTest::newRow("group without scale") << svg("width='10' height='10'", "<g transform='translate(1,1)'><line x2='1'/></g>") << 1;
    // An arc that ends where it starts is left out, so the one cut is the line to (2,2). With a
    // zero radius, in the next row, the arc becomes a straight line to (4,5).
    QTest::newRow("arc with equal ends") << svg("width='10'", "<path d='M1 1 A5 5 0 0 1 1 1 L2 2'/>") << 1;
    QTest::newRow("arc of zero radius") << svg("width='10'", "<path d='M1 1 A0 5 0 0 1 4 5'/>") << 1;
    // 1e400 is more than a double can hold, and 1e308 + 1e308 overflows while the circle is worked
    // out. Neither figure may reach the job.
    QTest::newRow("huge numbers") << svg("width='10'", "<line x1='1e400' y1='0' x2='1' y2='1'/><circle cx='1e308' cy='1e308' r='1e308'/>") << 0;
}

void tst_SvgMain::degenerateDrawingsWriteOnlyNumbers()
{
    QFETCH(QString, svg);
    QFETCH(int, cuts);
    const QStringList job = wholeJob(svg, 10, 10, true);
    QCOMPARE(countStarting(job, QStringLiteral("G1 X")), cuts);
    // Lower case lets one search find "NaN" as well as "nan"; a coordinate that is not finite
    // would print as one of these words.
    const QString text = job.join(QLatin1Char('\n')).toLower();
    QVERIFY2(!text.contains(QLatin1String("nan")) && !text.contains(QLatin1String("inf")), qPrintable(text));
}

void tst_SvgMain::interactiveJobOfSquare()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("square.svg"), Square);
    SvgMain converter;
    QString refusal;
    const QStringList job = converter.convertFileInteractive(path, sized(10), {200, 200}, refusal);
    QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
    // The lines behind ";" are comments to the machine and go once round the job's box. In the
    // cuts x is centred from 0..10 to -5..5, while y comes out as 5..15. The fourth G1 returns to
    // the first corner and closes the square.
    const QStringList expected{"G21 ; set units to millimeters", "G92 X0 Y0 ;",
                               "G90 ; use absolute coordinates", "M3 S0 F3000", ";", ";",
                               ";G1 X-5.000 Y15.000 S0", ";G1 X5.000 Y15.000 S10",
                               ";G1 X5.000 Y5.000 S10", ";G1 X-5.000 Y5.000 S10",
                               ";G1 X-5.000 Y15.000 S10", ";M5", "G1 F6000",
                               "G0 X-5.000 Y5.000 S0", "G1 X5.000 Y5.000 S1000",
                               "G1 X5.000 Y15.000 S1000", "G1 X-5.000 Y15.000 S1000",
                               "G1 X-5.000 Y5.000 S1000", "M5"};
    QCOMPARE(job, expected);

    // A smooth curve continues the cubic before it: one stroke of two curves.
    const QString curves = QString::fromLatin1("<svg xmlns='http://www.w3.org/2000/svg' width='10'>"
                                                 "<path d='M0 0 C 0 10 10 10 10 0 S 20 -10 20 0'/></svg>");
    const QStringList curveJob = wholeJob(curves, 10, 10, true);
    // A single travel move shows that S starts where C ended. The cuts are 2 curves * 32 pieces =
    // 64. M5 is the last line, so the end point stands just before it: x = 20 - 10 / 2 = 15.
    QCOMPARE(countStarting(curveJob, QStringLiteral("G0 ")), 1);
    QCOMPARE(countStarting(curveJob, QStringLiteral("G1 X")), 64);
    QCOMPARE(curveJob.at(curveJob.size() - 2), QStringLiteral("G1 X15.000 Y0.000 S1000"));
}

void tst_SvgMain::interactiveReadOfNothingReturnsNoJob_data()
{
    QTest::addColumn<QByteArray>("content");
    // Holds the message title and the refusal joined by "|". The path for %1 is known only once
    // the temporary folder exists.
    QTest::addColumn<QString>("warning");
    QTest::newRow("root not svg") << QByteArray("<html><line x2='5'/></html>") << "Ruv2UZuru|readSecond failed";
    // A file the model refuses: the converter says why.
    QTest::newRow("not xml")
        << QByteArray("\x89PNG garbage")
        << "Ruv2UZuru|No drawing to convert in %1.\nThe file is not valid UTF-8 text (at byte 0).";
    // The path element itself is complete; the missing end of the root is enough to refuse the
    // drawing.
    QTest::newRow("cut off")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><path d='M0 0 L5 5'/>")
        << "Ruv2UZuru|No drawing to convert in %1.\nThe file ends in the middle of the drawing; it may be cut off.";
    // The two text elements are added up, image is listed before text although it comes later, and
    // title is not listed.
    QTest::newRow("only elements not read")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><title>t</title><text>a</text><image/>"
                      "<text>b</text></svg>")
        << QString::fromUtf8("Ruv2UZuru|No drawing to convert in %1.\n图中只有转换器不读的元素：image (1), text (2)。");
    // A job out of range is no job: the loaded one stays.
    QTest::newRow("beyond its drawing")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
                      "<path d='M0 0 L121.486 5'/></svg>")
        << QString::fromUtf8("Ruv2UZuru|转换出的作业（121.5 × 5.0 mm）超出了图形的范围（24.0 × 24.0 mm）。");
    // The job measures 0.0 by 0.0 but lies at (5000,5000), so the place of the points counts as
    // well as the size. The limit here is 1.5 times the page: 16 gives 24.0 and 100 gives 150.0.
    // The curve in the next row is measured at its 32 steps. It peaks at step 21, where the second
    // control point weighs 14553 / 32768 = 0.44412, and 449219 times that is about 199508.
    QTest::newRow("one far point")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
                      "<path d='M5000 5000 L5000 5000'/></svg>")
        << QString::fromUtf8("Ruv2UZuru|转换出的作业（0.0 × 0.0 mm）超出了图形的范围（24.0 × 24.0 mm）。");
    // The curve's second control point lies 449 metres out.
    QTest::newRow("a curve tens of metres long")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                      "<path d='M50 50 c 0 -0.550781 0+449219 1 0'/></svg>")
        << QString::fromUtf8("Ruv2UZuru|转换出的作业（1.0 × 199508.1 mm）超出了图形的范围（150.0 × 150.0 mm）。");
    // The page is 100000 wide, so the line fits its drawing; the 200 mm travel refuses it.
    QTest::newRow("beyond the travel")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='100000' height='10'>"
                      "<path d='M0 0 L90000 5'/></svg>")
        << QString::fromUtf8("Ruv2UZuru|转换出的作业（90000.0 × 5.0 mm）超出了机器的行程（200.0 × 200.0 mm）。");
}

void tst_SvgMain::interactiveReadOfNothingReturnsNoJob()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("drawing.svg"), content);
    SvgMain converter;
    QString refusal;
    QVERIFY(converter.convertFileInteractive(path, sized(10), {200, 200}, refusal).isEmpty());
    const QString shown = SvgMain::messageTitle() + QLatin1Char('|') + refusal;
    // QString::arg warns when there is no marker to replace, so it is called only for texts that
    // have one.
    QCOMPARE(shown, warning.contains(QLatin1String("%1")) ? warning.arg(path) : warning);
}

void tst_SvgMain::unreadableFileReturnsNoJob()
{
    QTemporaryDir dir;
    SvgMain converter;
    QString refusal;
    QVERIFY(converter.convertFileInteractive(dir.filePath(QStringLiteral("missing.svg")), sized(10), {200, 200}, refusal)
                .isEmpty());
    QVERIFY2(refusal.startsWith(QLatin1String("Cannot read file ")), qPrintable(refusal));
    // Both ways of asking must give the same words for the same path.
    QCOMPARE(SvgMain::unreadableReason(dir.filePath(QStringLiteral("missing.svg"))), refusal);
    // The refusal still holds the text of the call before. An empty path gives neither job nor
    // reason, so the old text has to be cleared.
    QVERIFY(converter.convertFileInteractive(QString(), sized(10), {200, 200}, refusal).isEmpty());
    QVERIFY(refusal.isEmpty());
}

void tst_SvgMain::fragmentIsShiftedAndWidensExtents()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("potrace.svg"),
                                   tracedPicture(QStringLiteral("M0 0 L8000 0 L8000 6000")).toUtf8());
    QList<QString> centred;
    VERTEX untouched;
    // At a factor of 0.125 the path is (0,0), (100,0), (100,75). Centring takes off (50,37.5), so
    // it starts at (-50,-37.5); the second call adds (10,20) to that.
    SvgMain(nullptr).convertFile(path, 3000, 500, 100, 75, 0, 0, centred, untouched, false);
    QList<QString> shifted;
    // These values lie outside the drawing on purpose: if the record were widened instead of
    // replaced, a 999 would survive.
    VERTEX stale{999, 999, -999, -999};
    SvgMain(nullptr).convertFile(path, 3000, 500, 100, 75, 10, 20, shifted, stale, true);

    QCOMPARE(shifted.mid(0, 5), (QList<QString>{"G1 F3000", "M5", "M3 S0", ";", ";"}));
    // Five head lines, one travel move and two cuts. A fragment has no closing M5 and, as the loop
    // below checks, no unit, origin or absolute-mode lines.
    QCOMPARE(shifted.size(), 8);
    QCOMPARE(shifted[5], QStringLiteral("G0 X-40.000 Y-17.500 S0"));
    QCOMPARE(centred[5], QStringLiteral("G0 X-50.000 Y-37.500 S0"));
    QCOMPARE(shifted[6], QStringLiteral("G1 X60.000 Y-17.500 S500"));
    QCOMPARE(shifted[7], QStringLiteral("G1 X60.000 Y57.500 S500"));
    for (const QString &line : shifted)
        QVERIFY(!line.startsWith(QLatin1String("G21")) && !line.startsWith(QLatin1String("G92"))
                && !line.startsWith(QLatin1String("G90")) && !line.startsWith(QLatin1Char(';') + QLatin1String("G1")));
    // Only the cut points count, and the stale record is replaced.
    QCOMPARE(stale.maxX, 60.0);
    QCOMPARE(stale.maxY, 57.5);
    // The cuts end at (60,-17.5) and (60,57.5), so minX is 60 although the travel move goes to x =
    // -40.
    QCOMPARE(stale.minX, 60.0);
    QCOMPARE(stale.minY, -17.5);

    // With false as the last argument the record is widened: maxX stays at 100 because 60 lies
    // within it, and minY drops to -17.5.
    VERTEX widened{100, 100, 50, 50};
    QList<QString> more;
    SvgMain(nullptr).convertFile(path, 3000, 500, 100, 75, 10, 20, more, widened, false);
    QCOMPARE(widened.maxX, 100.0);
    QCOMPARE(widened.minY, -17.5);
}

// Passes on the result of qExec, which is 0 when no test failed.
int runSvgMainTests(int argc, char **argv)
{
    tst_SvgMain test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_svgmain.moc"
