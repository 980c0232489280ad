/*
 * Builds small DXF files in memory from pairs of group code and value, converts them with
 * DXFDocument and compares the SVG text with strings written out here. One set of helpers writes
 * sections, tables and entities as bytes, another writes the elements they should become, and
 * body() and onlyGroup() cut a result down to what is compared; convert() joins the two sides. The
 * table-driven tests keep input and expectation in their _data functions, so a new case is usually
 * one new row. Further tests read fixtures from disk, cut one short or feed bytes that are no DXF.
 * Expected strings repeat the converter's blanks exactly.
 */
#include "appdirs.h"
#include "drawing_fixture.h"
#include "dxfdocument.h"
#include "dxfelements.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

// Qt Test finds the tests through the private slots and runs them in the order declared here. A
// slot whose name ends in _data fills the table for the slot of the same name without that ending,
// which then runs once per row, so the two names must change together.
class tst_DxfSvg : public QObject
{
    Q_OBJECT

private slots:
    void squareOfLinesIsWholeDocument();
    void elements_data();
    void elements();
    void arcFlagsFollowTheSweep_data();
    void arcFlagsFollowTheSweep();
    void linetypes_data();
    void linetypes();
    void groupsByLayer_data();
    void groupsByLayer();
    void drawingWithEveryKind();
    void brokenFiles_data();
    void brokenFiles();
    void truncatedFilesStayWellFormed();
    void unreadableFileGivesNothing();
};

namespace {

// The header up to the root's size, which the drawing's extents give.
const QString header = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<!-- Created with dxf2svg -->\n"
    "<svg version=\"1.0\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "xml:space=\"preserve\"");
// Begins and ends with a blank. Elements that add " />" after it therefore show two blanks before
// the slash, while the ellipse rows add "/>" and show one.
const QString style = QStringLiteral(" fill=\"none\" stroke=\"black\" stroke-miterlimit=\"10\" ");

// The content must be whole pairs, because the reader takes lines two by two and half a pair would
// shift all that follows.
QByteArray section(const char *name, const QByteArray &content)
{
    return pairs({{0, "SECTION"}, {2, name}}) + content + pairs({{0, "ENDSEC"}});
}

// The order of the names matters: the converter numbers its groups by the position in this table,
// so the first name becomes "layer1".
QByteArray layers(const QStringList &names)
{
    QByteArray table = pairs({{0, "TABLE"}, {2, "LAYER"}});
    for (const QString &name : names)
        table += pairs({{0, "LAYER"}, {2, name}, {70, "0"}});
    return table + pairs({{0, "ENDTAB"}});
}

// Code 73 states how many dashes follow and each code 49 holds one length, negative for a gap.
// Without dashes the count is 0 and no code 49 is written.
QByteArray linetype(const QString &name, const QList<double> &dashes = {})
{
    QByteArray entry = pairs({{0, "LTYPE"}, {2, name}, {70, "0"}, {73, QString::number(dashes.size())}});
    for (double length : dashes)
        entry += pairs({{49, QString::number(length)}});
    return entry;
}

// A file with LAYER "0", LTYPE "CONTINUOUS" without dashes, and the entities.
QByteArray drawingOnLayer0(const QByteArray &entities)
{
    // CONTINUOUS stands first and has no dashes. The entities built here name no linetype, so they
    // fall back to that first entry and their elements carry no stroke-dasharray. The single layer
    // is what lets onlyGroup() unwrap the result.
    return section("TABLES", pairs({{0, "TABLE"}, {2, "LTYPE"}}) + linetype("CONTINUOUS") + pairs({{0, "ENDTAB"}})
                       + layers({"0"}))
        + section("ENTITIES", entities) + pairs({{0, "EOF"}});
}

// The z of a point is no height but the bulge of the segment that starts there: the tangent of a
// quarter of its angle, positive when it runs counterclockwise. A bulge of 0 writes no code 42.
// With a null type the points follow one another inside one entity, as LWPOLYLINE wants; with
// "VERTEX" each point becomes an entity of its own.
QByteArray vertices(const char *type, const QList<QVector3D> &points)
{
    QByteArray text;
    for (const QVector3D &p : points) {
        if (type)
            text += pairs({{0, type}, {8, "0"}});
        text += pairs({{10, QString::number(p.x())}, {20, QString::number(p.y())}});
        if (p.z() != 0)
            text += pairs({{42, QString::number(p.z())}});
    }
    return text;
}

// Bit 1 of the flags closes the line. The count in code 90 is true here; the row with a forged
// count in brokenFiles_data() writes its pairs by hand for that reason.
QByteArray lwpolylineEntity(const QList<QVector3D> &points, int flags)
{
    return pairs({{0, "LWPOLYLINE"}, {8, "0"}, {90, QString::number(points.size())}, {70, QString::number(flags)}})
        + vertices(nullptr, points);
}

// Code 66 announces that VERTEX entities follow. With ended false the closing SEQEND is left out,
// so that the next entity or the end of the section has to finish the polyline.
QByteArray polylineEntity(const QList<QVector3D> &points, int flags, bool ended = true)
{
    return pairs({{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {70, QString::number(flags)}}) + vertices("VERTEX", points)
        + (ended ? pairs({{0, "SEQEND"}, {8, "0"}}) : QByteArray());
}

QByteArray lineEntity(const QString &layer, double x1, double y1, double x2, double y2)
{
    return pairs({{0, "LINE"}, {8, layer}, {10, QString::number(x1)}, {20, QString::number(y1)},
                  {11, QString::number(x2)}, {21, QString::number(y2)}});
}

// The two blanks before "/>" are where a stroke-dasharray would stand; linetypes() checks the same
// place filled. The numbers go through QString::arg, which keeps six significant digits, so rows
// that need more digits write their element out.
QString lineElement(double x1, double y1, double x2, double y2)
{
    return QStringLiteral("\t<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke-miterlimit=\"10\" stroke=\"black\"  />\n")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2);
}

// The data must bring its own blanks, including the one after its last number, since nothing is
// trimmed before the comparison.
QString pathElement(const QString &data)
{
    return "\t<path d=\"" + data + "\"" + style + " />\n";
}

// Leave error null where the text alone tells the outcome; a refusal then shows as an empty
// string.
QString convert(const QByteArray &bytes, QString *error = nullptr)
{
    return QString::fromStdWString(DXFDocument::BytesToSvg(bytes, error));
}

// What stands between the header and "</svg>".
QString body(const QString &text)
{
    // The search begins behind the fixed header and so finds the end of the root tag, whatever
    // size the extents gave it. When nothing is found, indexOf gives -1 and start becomes 1, which
    // the next line catches as less than 2.
    const int start = text.indexOf(QLatin1String(">\n"), header.size()) + 2;
    // A marker goes before the text instead of an empty result, because several rows expect an
    // empty body and would otherwise pass on a broken document.
    if (!text.startsWith(header) || start < 2 || !text.endsWith(QLatin1String("</svg>\n")))
        return QStringLiteral("<not a document> ") + text;
    // 7 is the length of "</svg>" with its line end.
    return text.mid(start, text.size() - start - 7);
}

// The elements of the only group.
QString onlyGroup(const QString &text)
{
    const QString groups = body(text);
    const QString start = QStringLiteral("<g id=\"layer1\">\n");
    const QString end = QStringLiteral("</g>\n");
    // Two groups would pass this check too, but then the inner "</g>" and the second "<g" stay in
    // the returned text and the caller's comparison fails.
    if (!groups.startsWith(start) || !groups.endsWith(end))
        return QStringLiteral("<not one group> ") + groups;
    // An empty group gives an empty string, so a row that expects QString() still demands that the
    // group was written.
    return groups.mid(start.size(), groups.size() - start.size() - end.size());
}

int countOf(const QString &text, const QString &what)
{
    return text.count(what);
}

} // namespace

// Runs the whole road from a file path to the text, where most other tests start from bytes. The
// four lines span 10 by 10, which must appear in width, height and viewBox.
void tst_DxfSvg::squareOfLinesIsWholeDocument()
{
    TestDataDir data;
    QVERIFY(QDir().mkpath(AppDirs::workingDir()));
    QString error;
    const std::wstring text = DXFDocument().ConvertToSvg(DRAWING_FIXTURE("square-lines.dxf").toStdWString(), &error);
    // The root carries the drawing's extents, so that other programs show it.
    const QString expected = header + " width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">\n<g id=\"layer1\">\n"
        + lineElement(0, 0, 10, 0) + lineElement(10, 0, 10, 10)
        + lineElement(10, 10, 0, 10) + lineElement(0, 10, 0, 0) + "</g>\n</svg>\n";
    QCOMPARE(QString::fromStdWString(text), expected);
    QVERIFY(error.isEmpty());
    // ConvertToSvg also leaves its text as UTF-8 in the working directory. It must be byte for
    // byte what was returned, which is why the folder is created before the conversion.
    QFile copy(AppDirs::workingDir() + "/dxf2svg.svg");
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), expected.toUtf8());
}

void tst_DxfSvg::elements_data()
{
    QTest::addColumn<QByteArray>("entities");
    QTest::addColumn<QString>("expected");

    const QList<QVector3D> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const QList<QVector3D> open{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    // A closed LWPOLYLINE returns to its start with a written "L 0 0 ", while a closed POLYLINE
    // ends in "z", as the rows further down show.
    QTest::newRow("closed lwpolyline") << lwpolylineEntity(square, 1)
                                       << pathElement("M 0 0 L 10 0 L 10 10 L 0 10 L 0 0 ");
    // Drawn open, as the file says: no cut back to the start.
    QTest::newRow("open lwpolyline") << lwpolylineEntity(open, 0) << pathElement("M 0 0 L 10 0 L 10 10 ");
    // The last vertex has a bulge of 1, but an open line has no segment after it, so the bulge
    // must draw nothing. Flag 128 is set to show that bit 1 alone closes the line.
    QTest::newRow("open lwpolyline, bulge of the last vertex") << lwpolylineEntity({{0, 0, 0}, {10, 0, 1}}, 128)
                                                               << pathElement("M 0 0 L 10 0 ");
    // Radius is chord * (1 + b * b) / (4 * |b|): here 2 * 2 / 4 = 1. A bulge of 1 is a sweep of
    // exactly 180 degrees, which does not count as large, so the flags are 0 and 1.
    QTest::newRow("half circle bulge") << lwpolylineEntity({{0, 0, 1}, {2, 0, 0}}, 0)
                                       << pathElement("M 0 0  A 1,1 0 0,1 2 0 ");
    // 4 * 5 / 8 gives the radius 2.5. The sweep is 4 * atan(2), about 254 degrees, so the large
    // flag is 1, and the negative bulge makes the sweep flag 0. Whole numbers are written bare,
    // others with six decimals.
    QTest::newRow("large clockwise bulge") << lwpolylineEntity({{0, 0, -2}, {4, 0, 0}}, 0)
                                           << pathElement("M 0 0  A 2.500000,2.500000 0 1, 0 4 0 ");
    // On a closed line the last vertex does have a segment after it: its bulge turns the way back
    // to 0 0 into an arc.
    QTest::newRow("closed lwpolyline, bulge back to the start") << lwpolylineEntity({{0, 0, 0}, {2, 0, 1}}, 1)
                                                                << pathElement("M 0 0 L 2 0  A 1,1 0 0,1 0 0 ");
    QTest::newRow("polyline") << polylineEntity(open, 0) << pathElement("M 0 0 L 10 0 L 10 10 ");
    QTest::newRow("closed polyline") << polylineEntity(open, 1) << pathElement("M 0 0 L 10 0 L 10 10 z");
    // The chord from 2 2 back to 0 0 is 2.828427, so a bulge of 1 gives half of it, 1.414214, as
    // radius. The arc already ends at the start and "z" follows all the same.
    QTest::newRow("closed polyline, bulge back to the start")
        << polylineEntity({{0, 0, 0}, {2, 0, 0}, {2, 2, 1}}, 1)
        << pathElement("M 0 0 L 2 0 L 2 2  A 1.414214,1.414214 0 0,1 0 0 z");
    QTest::newRow("polyline without SEQEND ends with its section") << polylineEntity(open, 0, false)
                                                                   << pathElement("M 0 0 L 10 0 L 10 10 ");
    // The closed flag is set here and in the next row, so a converter that reached for the first
    // vertex to close the line would fail on the empty list.
    QTest::newRow("polyline without vertices") << polylineEntity({}, 1) << QString();
    QTest::newRow("lwpolyline without vertices") << lwpolylineEntity({}, 1) << QString();
    QTest::newRow("circle") << pairs({{0, "CIRCLE"}, {8, "0"}, {10, "10"}, {20, "20"}, {40, "5"}})
                            << "\t<circle cx=\"10\" cy=\"20 \" r=\"5\"" + style + " />\n";
    // Angles in radians with pi as 3.14159.
    QTest::newRow("arc") << pairs({{0, "ARC"}, {8, "0"}, {40, "10"}, {50, "0"}, {51, "90"}})
                         << "\t<path d=\"M 10 0 A 10,10 0 0,1 0.000013,10\"" + style + " />\n";
    // 6.2832 is slightly more than two pi and must count as the full turn, giving an ellipse
    // element in place of a path. Codes 11 and 21 are the major axis, 10 long, and code 40 is the
    // ratio, so ry is 10 * 0.5 = 5.
    QTest::newRow("whole ellipse")
        << pairs({{0, "ELLIPSE"}, {8, "0"}, {10, "5"}, {20, "5"}, {11, "10"}, {21, "0"}, {40, "0.5"}, {41, "0"}, {42, "6.2832"}})
        << "\t<ellipse cx=\"5\" cy=\"5\" rx=\"10\" ry=\"5\" transform=\"rotate(0 5 5)\"" + style + "/>\n";
    // A quarter from parameter 0 to half pi: it starts at the tip of the major axis, 10 0, and
    // ends at the tip of the minor one, 0 5.
    QTest::newRow("elliptical arc")
        << pairs({{0, "ELLIPSE"}, {8, "0"}, {11, "10"}, {21, "0"}, {40, "0.5"}, {41, "0"}, {42, "1.5707963267948966"}})
        << "\t<path d=\"M 10 0 A 10,5 0 0,1 0,5\"" + style + "/>\n";
    // The major axis points up: the arc turns with it.
    QTest::newRow("turned elliptical arc")
        << pairs({{0, "ELLIPSE"}, {8, "0"}, {11, "0"}, {21, "10"}, {40, "0.5"}, {41, "0"}, {42, "1.5707963267948966"}})
        << "\t<path d=\"M 0 10 A 10,5 90 0,1 -5,0\"" + style + "/>\n";
    // A turn of 5 degrees leaves no transform, unlike the 30 degrees of the next row. The y of -5
    // in the file comes out as 5, and the markup characters in the text are escaped.
    QTest::newRow("text, small turn left out")
        << pairs({{0, "TEXT"}, {8, "0"}, {10, "5"}, {20, "-5"}, {40, "2.5"}, {1, "a<b&c"}, {50, "5"}})
        << "\t<text x=\"5\" y=\"5\" font-family=\"Verdana\" font-size=\"2.500000\" Fill=\"black\" >a&lt;b&amp;c</text>\n";
    // The matrix holds cosine, sine, negative sine and cosine of the angle. Its digits differ
    // slightly from the exact 0.866025 and 0.5, so a more precise angle in the converter would
    // change this row. The text holds quotes and a closing tag, which have to stay text.
    QTest::newRow("turned text") << pairs({{0, "TEXT"}, {8, "0"}, {40, "2"}, {1, "\"ok\" </text><image/>"}, {50, "30"}})
                                 << "\t<g transform=\"matrix(0.866030 0.499992 -0.499992 0.866030 0 0)\" >\n"
                                    "<text x=\"0\" y=\"0\" font-family=\"Verdana\" font-size=\"2\" Fill=\"black\" >"
                                    "&quot;ok&quot; &lt;/text&gt;&lt;image/&gt;</text></g>\n";
    // Coordinates pass through float: 123.456789 becomes 123.456787, and 1.0000004 has nothing
    // left in its first six decimals and is written as 1.
    QTest::newRow("single precision, blanks around numbers")
        << pairs({{0, "LINE"}, {8, "0"}, {10, "1.0000004"}, {20, "   0.1"}, {11, "123.456789  "}, {21, "-5"}})
        << "\t<line x1=\"1\" y1=\"0.100000\" x2=\"123.456787\" y2=\"-5\" stroke-miterlimit=\"10\" stroke=\"black\"  />\n";
    // The value 3 belongs to code 11, so it is x2 that turns into a word and must be read as 0
    // while the other three numbers stay.
    QTest::newRow("no number counts as 0") << lineEntity("0", 1, 2, 3, 4).replace("\n3\n", "\nthree\n")
                                           << lineElement(1, 2, 0, 4);
    // VERTEX and SEQEND stand here without a POLYLINE before them. They must be skipped like the
    // other kinds and not start a polyline of their own.
    QTest::newRow("kinds the editor does not take")
        << pairs({{0, "POINT"}, {8, "0"}, {0, "INSERT"}, {8, "0"}, {2, "B"}, {0, "MTEXT"}, {8, "0"}, {1, "x"},
                  {0, "VERTEX"}, {8, "0"}, {0, "SEQEND"}, {8, "0"}})
        << QString();
}

void tst_DxfSvg::elements()
{
    QFETCH(QByteArray, entities);
    QFETCH(QString, expected);
    const QString text = convert(drawingOnLayer0(entities));
    QCOMPARE(onlyGroup(text), expected);
    QVERIFY(isWellFormed(text));
}

// The flags of an SVG arc are large and sweep. From 350 to 10 degrees is 20, not -340, so large is
// 0; from 10 to 350 is 340, so it is 1. The ellipse rows do the same in radians: from 6 to 0.5 is
// about 0.78, below pi, and from 0.5 to 4.5 is 4, above it. The points show the short pi again: at
// 350 degrees y is -1.736533, where exact figures give -1.736482.
void tst_DxfSvg::arcFlagsFollowTheSweep_data()
{
    QTest::addColumn<QByteArray>("entity");
    QTest::addColumn<QString>("flags");
    QTest::newRow("arc over 0 degrees") << pairs({{0, "ARC"}, {8, "0"}, {40, "10"}, {50, "350"}, {51, "10"}})
                                        << "M 9.848068 -1.736533 A 10,10 0 0,1 9.848078,1.736480\"";
    QTest::newRow("arc of 340 degrees") << pairs({{0, "ARC"}, {8, "0"}, {40, "10"}, {50, "10"}, {51, "350"}})
                                        << "M 9.848078 1.736480 A 10,10 0 1,1 9.848068,-1.736533\"";
    QTest::newRow("elliptical arc over 0")
        << pairs({{0, "ELLIPSE"}, {8, "0"}, {11, "10"}, {21, "0"}, {40, "1"}, {41, "6"}, {42, "0.5"}})
        << " 0,1 ";
    QTest::newRow("elliptical arc of 4 radians")
        << pairs({{0, "ELLIPSE"}, {8, "0"}, {11, "10"}, {21, "0"}, {40, "1"}, {41, "0.5"}, {42, "4.5"}})
        << " 1,1 ";
}

// Looks for a fragment, because the ellipse rows state their flags alone. The blanks around those
// flags keep them from matching inside a coordinate.
void tst_DxfSvg::arcFlagsFollowTheSweep()
{
    QFETCH(QByteArray, entity);
    QFETCH(QString, flags);
    const QString group = onlyGroup(convert(drawingOnLayer0(entity)));
    QVERIFY2(group.contains(flags), qPrintable(group));
}

// The rows fix the order of the search: the linetype the entity names, then one named like its
// layer, then the first in the table. "BYLAYER" has no meaning of its own here and counts as an
// unknown name. With an empty table there is no dash, and the lookup must not fail for lack of a
// first entry.
void tst_DxfSvg::linetypes_data()
{
    QTest::addColumn<QStringList>("linetypes"); // name, then its dash lengths joined by blanks
    QTest::addColumn<QString>("entityLinetype");
    QTest::addColumn<QString>("entityLayer");
    QTest::addColumn<QString>("dash");
    const QStringList table{"CONTINUOUS", "", "DASHED", "0.5 -0.25", "Cut", "2 -1"};
    QTest::newRow("named by the entity") << table << "DASHED" << "0" << " stroke-dasharray=\"0.500000,-0.250000\" ";
    QTest::newRow("named by the layer") << table << "" << "Cut" << " stroke-dasharray=\"2,-1\" ";
    QTest::newRow("unknown name takes the first") << table << "BYLAYER" << "0" << "";
    QTest::newRow("first has dashes") << QStringList{"CENTER", "4 -1 1 -1"} << "X" << "0"
                                      << " stroke-dasharray=\"4,-1,1,-1\" ";
    QTest::newRow("no linetypes") << QStringList() << "DASHED" << "0" << "";
}

// Calls the functions behind the document directly, without a DXF file. A new dxfline lies at 0 0,
// which gives the zeros in the expected element.
void tst_DxfSvg::linetypes()
{
    QFETCH(QStringList, linetypes);
    QFETCH(QString, entityLinetype);
    QFETCH(QString, entityLayer);
    QFETCH(QString, dash);
    dxftables tables;
    // The list goes in twos, name and dashes. An empty second string gives no parts and so a
    // linetype without dashes.
    for (int i = 0; i + 1 < linetypes.size(); i += 2) {
        dxfltype entry{linetypes[i].toStdWString(), {}};
        for (const QString &length : linetypes[i + 1].split(' ', Qt::SkipEmptyParts))
            entry.dashes.push_back(length.toDouble());
        tables.ltypes.push_back(entry);
    }
    dxfline line;
    line.linetype = entityLinetype.toStdWString();
    line.layer = entityLayer.toStdWString();
    QCOMPARE(QString::fromStdWString(DashArrayToSvg(tables.FindLinetype(line))), dash);
    // LineToSvg gives the bare element; the tab before it and the line end after it, seen in
    // lineElement(), are there only in the whole document.
    QCOMPARE(QString::fromStdWString(LineToSvg(line, tables)),
             "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\" stroke-miterlimit=\"10\" stroke=\"black\" " + dash + " />");
}

// Fixes how elements are spread over groups. Each entry of the layer table gets a group, even when
// nothing lies on it, and entities whose layer is not listed share one more group at the end.
// Inside a group the elements go by kind first and by file order second.
void tst_DxfSvg::groupsByLayer_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    const QByteArray circleOn0 = pairs({{0, "CIRCLE"}, {8, "0"}, {40, "1"}});
    const QString circle = "\t<circle cx=\"0\" cy=\"0 \" r=\"1\"" + style + " />\n";
    const auto group = [](int number, const QString &elements) {
        return QStringLiteral("<g id=\"layer%1\">\n").arg(number) + elements + "</g>\n";
    };
    QTest::newRow("empty entities, one group per layer")
        << section("TABLES", layers({"0", "A"})) + section("ENTITIES", {}) << group(1, {}) + group(2, {});
    QTest::newRow("layer names differ in case")
        << section("TABLES", layers({"A", "a"})) + section("ENTITIES", lineEntity("a", 1, 1, 2, 2) + lineEntity("A", 3, 3, 4, 4))
        << group(1, lineElement(3, 3, 4, 4)) + group(2, lineElement(1, 1, 2, 2));
    QTest::newRow("kinds in their order, each in file order")
        << section("TABLES", layers({"0"}))
            + section("ENTITIES", lineEntity("0", 1, 1, 2, 2) + circleOn0 + lineEntity("0", 3, 3, 4, 4))
        << group(1, circle + lineElement(1, 1, 2, 2) + lineElement(3, 3, 4, 4));
    // "X", "Y" and "0 " are all absent from the table, the last because its trailing blank counts
    // as part of the name. The three share group 2, where the circle comes before the lines though
    // the file has it last.
    QTest::newRow("layers missing from the table get one group more")
        << section("TABLES", layers({"0"}))
            + section("ENTITIES", lineEntity("X", 1, 1, 2, 2) + circleOn0 + lineEntity("0 ", 3, 3, 4, 4)
                                      + pairs({{0, "CIRCLE"}, {8, "Y"}, {40, "1"}}))
        << group(1, circle) + group(2, circle + lineElement(1, 1, 2, 2) + lineElement(3, 3, 4, 4));
    // Without a table there are no layer groups, so the extra group is the first and gets the
    // number 1.
    QTest::newRow("no tables") << section("ENTITIES", lineEntity("0", 1, 1, 2, 2)) << group(1, lineElement(1, 1, 2, 2));
    // The first of the two equal entries takes the circle. Were it in both groups, the same
    // outline would be cut twice.
    QTest::newRow("layer listed twice is cut once")
        << section("TABLES", layers({"0", "0"})) + section("ENTITIES", circleOn0) << group(1, circle) + group(2, {});
    QTest::newRow("nothing") << pairs({{0, "EOF"}}) << QString();
    // The section with code 5 in place of 2 has no name, so its line is dropped although the value
    // reads "ENTITIES". The lines in BLOCKS and OTHER are well formed too; the section they lie in
    // is what excludes them.
    QTest::newRow("other sections and pairs outside sections are dropped")
        << pairs({{0, "LINE"}, {8, "0"}}) + section("TABLES", layers({"0"}))
            + section("BLOCKS", pairs({{0, "BLOCK"}, {2, "B"}}) + lineEntity("0", 1, 1, 2, 2) + pairs({{0, "ENDBLK"}}))
            + section("OTHER", lineEntity("0", 1, 1, 2, 2))
            + pairs({{0, "SECTION"}, {5, "ENTITIES"}}) + lineEntity("0", 5, 5, 6, 6) + pairs({{0, "ENDSEC"}})
            + section("ENTITIES", circleOn0)
        << group(1, circle);
    // Neither SEQEND, ENDSEC nor EOF follows, so the end of the bytes must finish the open
    // polyline and keep it. It comes out before the line, by kind.
    QTest::newRow("section without ENDSEC") << section("TABLES", layers({"0"})) + pairs({{0, "SECTION"}, {2, "ENTITIES"}})
            + lineEntity("0", 1, 1, 2, 2) + polylineEntity({{0, 0, 0}, {1, 0, 0}}, 0, false)
                                            << group(1, pathElement("M 0 0 L 1 0 ") + lineElement(1, 1, 2, 2));
}

void tst_DxfSvg::groupsByLayer()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    const QString text = convert(file);
    QCOMPARE(body(text), expected);
    QVERIFY(isWellFormed(text));
}

// Checks one fixture that mixes all kinds and layers, where the rows above take them one at a
// time.
void tst_DxfSvg::drawingWithEveryKind()
{
    QFile file(DRAWING_FIXTURE("shapes.dxf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    const QString text = convert(file.readAll(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(isWellFormed(text));
    // The split removes the start of each group tag, so each part begins with its number and the
    // closing quote, as in "2\">". A marker text from body() would add a part and fail the count
    // below.
    const QStringList groups = body(text).split(QStringLiteral("<g id=\"layer"), Qt::SkipEmptyParts);
    QCOMPARE(groups.size(), 4); // "0", "Cut", "cut" and the layer missing from the table
    QCOMPARE(countOf(groups[0], "<path"), 3); // polyline, arc, elliptical arc
    // Counting a tab before the bracket takes each element once: the text inside a turned group
    // has no tab of its own, and neither do the layer groups.
    QCOMPARE(countOf(groups[0], "\t<"), 7);   // and circle, line, ellipse, text
    QVERIFY(groups[0].contains("a&lt;b&amp;c &quot;Grüße&quot;</text></g>"));
    // The chord is 10 and the radius 6.25, which is what a bulge of 0.5 gives: 10 * 1.25 / 2.
    QVERIFY(groups[0].contains("M 20 0 L 30 0  A 6.250000,6.250000 0 0,1 30 10 z\""));
    QCOMPARE(groups[1], "2\">\n\t<line x1=\"0\" y1=\"5\" x2=\"10\" y2=\"5\" stroke-miterlimit=\"10\" stroke=\"black\" "
                        " stroke-dasharray=\"0.500000,-0.250000\"  />\n</g>\n");
    QCOMPARE(groups[2], "3\">\n" + pathElement("M 0 0  A 1,1 0 0,1 2 0 L 2 3  A 1.250000,1.250000 0 0,0 0 3 L 0 0 ")
                            + "</g>\n");
    QCOMPARE(groups[3], "4\">\n" + lineElement(1, 1, 2, 2) + "</g>\n");
}

void tst_DxfSvg::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // its start; empty: no message, no elements
    QByteArray noise(1 << 16, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(34);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QTest::newRow("random bytes") << noise << "The DXF file holds binary data";
    QByteArray printable = noise;
    // Maps each byte to the codes 32 to 126, for example 200 to 32 + 200 % 95 = 42. No line end or
    // control character remains, so the limit on line length has to catch this one and not the
    // check for binary data.
    for (char &byte : printable)
        byte = char(' ' + quint8(byte) % 95);
    QTest::newRow("random text without line ends") << printable << "The DXF file has a line longer";
    // The length is passed because the text holds zero bytes; without it QByteArray would stop at
    // the first one.
    QTest::newRow("binary DXF") << QByteArray("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION", 31)
                                << "The DXF file holds binary data";
    QTest::newRow("megabyte line") << QByteArray(1 << 20, 'x') << "The DXF file has a line longer";
    // Pairs count from 1 over the whole file: 16 for the tables, 2 that open ENTITIES, then the
    // kind, the layer and, as number 21, the count itself. A change to drawingOnLayer0() that adds
    // or removes pairs moves this number.
    QTest::newRow("forged vertex count") << drawingOnLayer0(pairs({{0, "LWPOLYLINE"}, {8, "0"}, {90, "2000000000"}, {10, "0"}, {20, "0"}}))
                                         << "Pair 21 of the DXF file states 2000000000 items";
    // A comment pair, code 999, with just this word makes the reading library fail. The failure
    // has to come back as a message, since an exception leaving convert() would abort the test.
    QTest::newRow("dxflib fails") << drawingOnLayer0(pairs({{999, "dxflib"}})) << "The DXF file could not be read";
    // Lines that form no known pairs are no error: the result is a document with an empty body and
    // no message.
    QTest::newRow("text without pairs") << QByteArray("hello\nworld\n\n\n  \nthere") << QString();
}

// Allows two outcomes and nothing between them: a document without a message, or a message without
// any text.
void tst_DxfSvg::brokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QString error;
    const QString text = convert(bytes, &error);
    if (message.isEmpty()) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(body(text), QString());
    } else {
        QVERIFY(text.isEmpty());
        QVERIFY2(error.startsWith(message), qPrintable(error));
    }
}

// Cuts the fixture every 7 bytes, so the ends fall inside codes, values and line ends alike. Even
// length 0 must give a well-formed document.
void tst_DxfSvg::truncatedFilesStayWellFormed()
{
    QFile file(DRAWING_FIXTURE("shapes.dxf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    int elementsBefore = 0;
    for (int length = 0; length <= whole.size(); length += 7) {
        const QString text = convert(whole.left(length));
        QVERIFY2(isWellFormed(text), qPrintable(QString::number(length)));
        // Each cut keeps what the file held up to it.
        const int elements = countOf(text, "\t<");
        // The count may not fall from one cut to the next once the entities have begun; before
        // that point the condition asks nothing.
        QVERIFY(elements >= elementsBefore || length < whole.indexOf("ENTITIES"));
        elementsBefore = elements;
    }
    // The last cut in the loop may lack up to 6 bytes of the file, and by then all its elements
    // must be there.
    QCOMPARE(elementsBefore, countOf(convert(whole), "\t<"));
}

void tst_DxfSvg::unreadableFileGivesNothing()
{
    // The name is that of the copy a successful conversion leaves in the working directory.
    verifyMissingFileGivesNothing<DXFDocument>("dxf2svg.svg");
}

// Lets a main function elsewhere run this class among others; the result is 0 when nothing failed.
int runDxfSvgTests(int argc, char **argv)
{
    tst_DxfSvg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dxfsvg.moc"
