/*
 * Feeds small SVG drawings to WalkShapes and checks which visitor calls come back and in what
 * order. The data-driven test goes through walk(), where a Recorder turns the calls into short
 * strings, so nesting, order and left-out elements all show in one sequence. The attribute test
 * has a visitor of its own that checks numbers, points and path data while the walk runs. The last
 * test does without a walk and checks when a document reports that its root was made on loading.
 */
#include "svgdocument.h"
#include "svgelement.h"
#include "svgshapewalk.h"
#include "svgtestsuites.h"

// The walk of a drawing's shapes that the converters read it by.
class tst_SvgShapeWalk : public QObject
{
    Q_OBJECT

private slots:
    void walksInDocumentOrder_data();
    void walksInDocumentOrder();
    void shapeNumbersAsTheFileWritesThem();
    void rootMadeAroundATextWithoutSvg();
};

namespace {

// The walk as text: groups with their transform functions, shapes by kind
// and id, other elements by name.
class Recorder : public SVGShapeVisitor
{
public:
    // A group without a transform still yields an event, "g()", so each "/g" has a partner to
    // close. Function names are joined by blanks in list order: translate then scale gives
    // "g(translate scale)".
    void EnterGroup(const std::vector<SVGTransformFunction> &transform) override
    {
        QStringList names;
        for (const SVGTransformFunction &function : transform)
            names << Q(function.name);
        events << "g(" + names.join(' ') + ")";
    }
    void LeaveGroup() override { events << "/g"; }
    void VisitShape(const SVGWalkShape &shape) override
    {
        // Indexed by the value of GetKind(), so the order must match the enumerators of
        // SVGWalkShape; a kind added there without a name here would read past the array.
        static const char *const kinds[] = {"line", "polyline", "polygon", "circle", "ellipse", "rect", "path"};
        events << QString::fromLatin1(kinds[shape.GetKind()]) + "#" + Q(shape.Element().GetId())
                      + (shape.Transform().empty() ? "" : "*");
    }
    void PassOver(const CSVGElement &element) override { events << "~" + Q(element.GetTagName()); }

    QStringList events;
};

// A refused load comes back as a one-item list holding the error, so the comparison fails with the
// reason in its output.
QStringList walk(const QString &body)
{
    CSVGDocument document;
    if (!document.LoadFromBuff(W("<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>")))
        return {"refused: " + document.GetLastError()};
    Recorder recorder;
    WalkShapes(document, recorder);
    return recorder.events;
}

} // namespace

void tst_SvgShapeWalk::walksInDocumentOrder_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("every kind")
        << "<line id='a'/><polyline id='b'/><polygon id='c'/><circle id='d'/><ellipse id='e'/>"
           "<rect id='f'/><path id='g'/>"
        << QStringList{"line#a", "polyline#b", "polygon#c", "circle#d", "ellipse#e", "rect#f", "path#g"};
    QTest::newRow("nested groups")
        << "<g transform='translate(1,2) scale(3)'><g><path id='p' transform='rotate(4)'/></g></g><line id='l'/>"
        << QStringList{"g(translate scale)", "g()", "path#p*", "/g", "/g", "line#l"};
    // The containers leave no trace at all: neither their children nor a "~defs" or "~mask" is
    // expected.
    QTest::newRow("never drawn where they stand")
        << "<defs><path id='d'/></defs><clipPath><rect id='c'/></clipPath><mask><circle id='m'/></mask>"
           "<marker><line id='k'/></marker><pattern><path id='t'/></pattern><symbol><rect id='s'/></symbol>"
           "<path id='drawn'/>"
        << QStringList{"path#drawn"};
    // PassOver has no closing call, so the events alone don't tell that the circle lies inside the
    // "a". The nested svg is reported, while the outermost one never is.
    QTest::newRow("other elements passed over, their children walked")
        << "<title>t</title><a><circle id='in'/></a><switch><svg><rect id='deep'/></svg></switch>"
           "<text>hi<tspan>x</tspan></text><use/>"
        << QStringList{"~title", "~a", "circle#in", "~switch", "~svg", "rect#deep", "~text", "~tspan", "~use"};
}

void tst_SvgShapeWalk::walksInDocumentOrder()
{
    QFETCH(QString, body);
    QFETCH(QStringList, events);
    // Joined into one string, a mismatch prints both sequences whole instead of just the first
    // differing item.
    QCOMPARE(walk(body).join(QLatin1Char(' ')), events.join(QLatin1Char(' ')));
}

void tst_SvgShapeWalk::shapeNumbersAsTheFileWritesThem()
{
    CSVGDocument document;
    QVERIFY(document.LoadFromBuff(
        L"<svg><line x1=' 2.5 ' y1='1mm' x2='50%' y2='1e400' transform='scale(2, 3)'/>"
        L"<polygon points='1,2 3-4 5 6 x 7'/><path d='M 0.1,0.2 l.5.5&#10;z'/></svg>"));
    struct Shapes : SVGShapeVisitor
    {
        void EnterGroup(const std::vector<SVGTransformFunction> &) override {}
        void LeaveGroup() override {}
        void VisitShape(const SVGWalkShape &shape) override
        {
            switch (shape.GetKind()) {
            case SVGWalkShape::Line:
                // Blanks around the number are ignored, but a unit or percent sign makes the whole
                // value 0: "1mm" doesn't read as 1. 1e400 exceeds the range of a double and
                // becomes infinity.
                QCOMPARE(shape.Number(L"x1"), 2.5);
                QCOMPARE(shape.Number(L"y1"), 0.0);
                QCOMPARE(shape.Number(L"x2"), 0.0);
                QCOMPARE(shape.Number(L"y2"), qInf());
                // Number() gives 0 both for the unreadable "50%" and for the missing r; Has() is
                // what tells the two apart.
                QVERIFY(shape.Has(L"x2") && !shape.Has(L"r"));
                QCOMPARE(shape.Number(L"r"), 0.0);
                QCOMPARE(shape.Transform().size(), size_t(1));
                QCOMPARE(shape.Transform()[0].Number(1), 3.0);
                break;
            // "3-4" holds two numbers, as the minus sign starts a new one. Reading stops at the
            // "x", so the 7 is dropped.
            case SVGWalkShape::Polygon:
                // Up to the first error of the list, in double precision.
                QCOMPARE(shape.Points(), (std::vector<double>{1, 2, 3, -4, 5, 6}));
                break;
            case SVGWalkShape::Path:
                // The character reference arrives as a real line break; the rest of the data is
                // handed over as written, unparsed.
                QCOMPARE(Q(shape.PathData()), QStringLiteral("M 0.1,0.2 l.5.5\nz"));
                QVERIFY(shape.Points().empty());
                break;
            default:
                QFAIL("no such shape in the drawing");
            }
            // A failed check returns from VisitShape before this line, and the walk then goes on.
            // The final count of 3 also catches a walk that visits nothing and so checks nothing.
            ++count;
        }
        int count = 0;
    } shapes;
    WalkShapes(document, shapes);
    QCOMPARE(shapes.count, 3);
}

void tst_SvgShapeWalk::rootMadeAroundATextWithoutSvg()
{
    CSVGDocument document;
    QVERIFY(document.LoadFromBuff(L"<html><line x2='5'/></html>"));
    QVERIFY(document.IsRootMade());
    // The same document is loaded again, so the flag must be reset by a load. A comment ahead of
    // the svg doesn't count as a missing root.
    QVERIFY(document.LoadFromBuff(L"<!-- a drawing --><svg><line x2='5'/></svg>"));
    QVERIFY(!document.IsRootMade());
    document.NewDocument();
    QVERIFY(!document.IsRootMade());
}

SVG_TEST_SUITE(tst_SvgShapeWalk)
#include "tst_svgshapewalk.moc"
