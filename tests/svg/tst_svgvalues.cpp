/*
 * Checks the value layer under the SVG code against fixed expectations: the table of tag and
 * attribute names, the readers that turn text into numbers, lengths, colours and transforms, and
 * the matrix and rectangle arithmetic. Most tests are tables, in which a slot fills rows and its
 * partner fetches one row at a time and compares. W and Q carry text between QString and the wide
 * strings of the library. The slots share no objects; each builds what it needs, so they may run
 * alone or in another order.
 */
#include "svgdictionary.h"
#include "svggeometry.h"
#include "svgtestsuites.h"
#include "svgtransformlist.h"

#include <QColor>

#include <cmath>

// Vocabulary, value conversions, matrices, points and rectangles.
class tst_SvgValues : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these private slots in the order of declaration. A slot whose name ends in
    // _data is no test: it fills the rows for the slot it is named after, so the two names have to
    // change together.
    void unknownAttributeNamesHaveNoId();
    void tagAndAttributeIds_data();
    void tagAndAttributeIds();
    void styleProperties();
    void floatToString_data();
    void floatToString();
    void toFloatRejectsWhatIsNoNumber_data();
    void toFloatRejectsWhatIsNoNumber();
    void toDoubleReadsAsQtDoes_data();
    void toDoubleReadsAsQtDoes();
    void lengthsWithUnits_data();
    void lengthsWithUnits();
    void parseColor_data();
    void parseColor();
    void colorKeywordsMatchTheStandardTable();
    void colorType_data();
    void colorType();
    void colorToString();
    void texts();
    void idStampsDiffer();
    void offsetSegment();
    void pointInPolygon();
    void transformList_data();
    void transformList();
    void transformFunctions_data();
    void transformFunctions();
    void matrixOperations();
    void rectangles();
    void hugeInputsStayBounded();
};

// The count is read on both sides of the failed lookup; a lookup that stored the new name would
// show as 70.
void tst_SvgValues::unknownAttributeNamesHaveNoId()
{
    // Names outside the table stay with their elements: the table never grows.
    QCOMPARE(CSVGDictionary::AttrCount(), 69);
    QCOMPARE(CSVGDictionary::AttrId(L"inkscape:label"), -1);
    // Ids run from 0 to 68, so 69 is the first one past the end and has an empty name.
    QVERIFY(CSVGDictionary::AttrName(69).empty());
    QCOMPARE(CSVGDictionary::AttrCount(), 69);
}

// The ids are literal numbers, so a changed order in the tables shows up here. An unknown name
// gives -1 and not 0, because 0 is the valid id of "fill". Lookups respect case: "svg" is 82,
// "SVG" is unknown.
void tst_SvgValues::tagAndAttributeIds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isTag");
    QTest::addColumn<int>("id");
    QTest::newRow("svg") << "svg" << true << 82;
    QTest::newRow("text") << "text" << true << 85;
    QTest::newRow("tspan") << "tspan" << true << 89;
    QTest::newRow("textcontent") << "textcontent" << true << 94;
    QTest::newRow("clipPath") << "clipPath" << true << 21;
    QTest::newRow("SVG is unknown") << "SVG" << true << -1;
    QTest::newRow("textPath is unknown") << "textPath" << true << -1;
    QTest::newRow("fill") << "fill" << false << 0;
    QTest::newRow("viewBox") << "viewBox" << false << 67;
    QTest::newRow("qvvisibility") << "qvvisibility" << false << 68;
    QTest::newRow("xlink:href") << "xlink:href" << false << 54;
}

void tst_SvgValues::tagAndAttributeIds()
{
    QFETCH(QString, name);
    QFETCH(bool, isTag);
    QFETCH(int, id);
    QCOMPARE(isTag ? CSVGDictionary::TagId(W(name)) : CSVGDictionary::AttrId(W(name)), id);
    // Attribute ids are also turned back into their names. A row with an unknown attribute would
    // fail here, since AttrName(-1) is empty.
    if (!isTag)
        QCOMPARE(Q(CSVGDictionary::AttrName(id)), name);
}

void tst_SvgValues::styleProperties()
{
    QVERIFY(CSVGDictionary::IsStyleProperty(CSVGDictionary::AttrId(L"class")));
    QVERIFY(CSVGDictionary::IsStyleProperty(CSVGDictionary::AttrId(L"clip-path")));
    QVERIFY(!CSVGDictionary::IsStyleProperty(CSVGDictionary::AttrId(L"transform")));
    QVERIFY(!CSVGDictionary::IsStyleProperty(CSVGDictionary::AttrId(L"writing-mode")));
    // Ids outside the table are answered with false or an empty name, at both ends, so callers may
    // pass on the -1 of a failed lookup.
    QVERIFY(!CSVGDictionary::IsStyleProperty(255));
    QVERIFY(!CSVGDictionary::IsStyleProperty(-1));
    QVERIFY(CSVGDictionary::AttrName(-1).empty());
    QVERIFY(CSVGDictionary::AttrName(CSVGDictionary::AttrCount()).empty());
    QVERIFY(CSVGDictionary::IsSpace(L'\t') && CSVGDictionary::IsSpace(L' '));
    // U+0100 is the first code that does not fit in a byte, where a lookup in a 256-entry table
    // would run past its end without a range check. U+3000 is white space in Unicode but not for
    // IsSpace.
    QVERIFY(!CSVGDictionary::IsSpace(wchar_t(0x100)));
    QVERIFY(!CSVGDictionary::IsSpace(wchar_t(0x3000)));
}

// Whole values are written without decimals, others with six. A value too small for six decimals
// becomes "0", not "0.000000".
void tst_SvgValues::floatToString_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << 600.0f << "600";
    QTest::newRow("half") << 0.5f << "0.500000";
    QTest::newRow("negative") << -2.0f << "-2";
    QTest::newRow("tiny") << 1e-7f << "0";
    // One millionth short of 3: the text keeps the difference instead of snapping to the whole
    // number.
    QTest::newRow("just below 3") << 2.999999f << "2.999999";
    QTest::newRow("negative quarter") << -0.25f << "-0.250000";
    // A whole number, but above 2147483647, the largest int, so it takes the form with decimals.
    QTest::newRow("beyond int") << 3e9f << "3000000000.000000";
    QTest::newRow("infinity") << INFINITY << "0";
    QTest::newRow("not a number") << float(NAN) << "0";
}

void tst_SvgValues::floatToString()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(Q(CSVGDictionary::FloatToString(value)), text);
}

// ToFloat wants the entire text to be one finite number. A trailing unit, an infinity or an
// overflow gives 0, not the leading digits or the largest float.
void tst_SvgValues::toFloatRejectsWhatIsNoNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::newRow("plain") << "12.5" << 12.5f;
    QTest::newRow("unit") << "12px" << 0.0f;
    QTest::newRow("empty") << "" << 0.0f;
    QTest::newRow("inf") << "inf" << 0.0f;
    QTest::newRow("nan") << "nan" << 0.0f;
    QTest::newRow("overflow") << "1e400" << 0.0f;
    QTest::newRow("thousand digits") << QString(1000, QChar('9')) << 0.0f;
}

void tst_SvgValues::toFloatRejectsWhatIsNoNumber()
{
    QFETCH(QString, text);
    QFETCH(float, value);
    // QCOMPARE allows floats a small relative error; where 0 is expected that leaves no room, so
    // only 0 itself passes.
    QCOMPARE(CSVGDictionary::ToFloat(W(text)), value);
}

// In contrast to ToFloat, this reader accepts infinities: "-1e400" becomes minus infinity and
// "inf" stays infinite. Blanks around the number and a plus sign are allowed; a unit still makes
// the result 0.
void tst_SvgValues::toDoubleReadsAsQtDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "12.5" << 12.5;
    QTest::newRow("double precision") << "0.1" << 0.1;
    QTest::newRow("blanks and sign") << " +3e2 " << 300.0;
    QTest::newRow("unit") << "12px" << 0.0;
    QTest::newRow("percent") << "50%" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("beyond a double") << "-1e400" << -qInf();
    QTest::newRow("below a double") << "1e-400" << 0.0;
    QTest::newRow("inf") << "inf" << qInf();
}

void tst_SvgValues::toDoubleReadsAsQtDoes()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(CSVGDictionary::ToDouble(W(text)), value);
    QCOMPARE(CSVGDictionary::ToDouble(W(text)), text.toDouble());
}

// An inch is 96 pixels, and 25.4 mm, 2.54 cm, 72 pt and 6 pc are all one inch, which is why these
// rows share a result. The unit may be in capitals.
void tst_SvgValues::lengthsWithUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::newRow("bare") << "12.5" << 12.5f;
    QTest::newRow("px") << "10px" << 10.0f;
    QTest::newRow("blanks") << " 48px " << 48.0f;
    QTest::newRow("in") << "1in" << 96.0f;
    QTest::newRow("mm") << "25.4mm" << 96.0f;
    QTest::newRow("cm") << "2.54cm" << 96.0f;
    QTest::newRow("pt") << "72pt" << 96.0f;
    QTest::newRow("pc") << "6pc" << 96.0f;
    QTest::newRow("capitals") << "1IN" << 96.0f;
    QTest::newRow("exponent") << "1e2" << 100.0f;
    // The e must be taken as an exponent before the unit is looked for: 1e1 is 10, then px.
    QTest::newRow("exponent and unit") << "1e1px" << 10.0f;
    // Em and percent depend on a font or a parent size that a bare text does not carry, so they
    // give 0.
    QTest::newRow("em needs a font") << "2em" << 0.0f;
    QTest::newRow("percent") << "50%" << 0.0f;
    QTest::newRow("unit alone") << "px" << 0.0f;
    // 1e38 times 96 is beyond the largest float, about 3.4e38; the result is 0 and not infinity.
    QTest::newRow("overflow") << "1e38in" << 0.0f;
}

void tst_SvgValues::lengthsWithUnits()
{
    QFETCH(QString, text);
    QFETCH(float, value);
    // The tolerance is absolute because factors such as 96 / 25.4 are not exact in binary. A NaN
    // would fail too, as each comparison with it is false.
    QVERIFY2(std::fabs(CSVGDictionary::ToLength(W(text)) - value) < 1e-3f,
             qPrintable(QString::number(CSVGDictionary::ToLength(W(text)))));
}

// The packed value holds alpha, blue, green, red from the highest byte to the lowest:
// rgb(10,20,30) is 0A, 14, 1E in hex and becomes FF1E140A. An unknown text gives opaque black,
// while "none" and an rgb without usable brackets give 0, which has no alpha.
void tst_SvgValues::parseColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("packed");
    QTest::newRow("keyword") << "red" << 0xFF0000FFu;
    // Keywords respect case, so this one counts as unknown and turns black; the rgb prefix is
    // accepted in capitals.
    QTest::newRow("capital keyword") << "Red" << 0xFF000000u;
    QTest::newRow("rgb") << "rgb(10,20,30)" << 0xFF1E140Au;
    QTest::newRow("RGB") << "RGB(10,20,30)" << 0xFF1E140Au;
    QTest::newRow("two channels") << "rgb(10,20)" << 0xFF00140Au;
    QTest::newRow("no brackets") << "rgb" << 0u;
    QTest::newRow("open only") << "rgb(" << 0u;
    QTest::newRow("closing first") << "rgb)(1,2,3" << 0u;
    // Without the opening bracket only red is lost: green 20 and blue 30 are still read.
    QTest::newRow("no opening") << "rgb10,20,30)" << 0xFF1E1400u;
    // Channels keep their low 8 bits instead of stopping at 255: 300 - 256 = 44, which is 2C.
    QTest::newRow("wraps to 8 bits") << "rgb(300,0,0)" << 0xFF00002Cu;
    // Each short digit is doubled, so #abc equals #aabbcc in the next row.
    QTest::newRow("short hex") << "#abc" << 0xFFCCBBAAu;
    QTest::newRow("long hex") << "#aabbcc" << 0xFFCCBBAAu;
    QTest::newRow("dollar") << "$FF0000" << 0xFF0000FFu;
    QTest::newRow("none") << "none" << 0u;
    QTest::newRow("unknown word") << "grey" << 0xFF000000u;
    QTest::newRow("empty") << "" << 0xFF000000u;
    QTest::newRow("reference") << "url(#g)" << 0xFF000000u;
}

void tst_SvgValues::parseColor()
{
    QFETCH(QString, text);
    QFETCH(uint, packed);
    QCOMPARE(uint(CSVGDictionary::ParseColor(W(text))), packed);
}

// Qt's own colour list serves as the reference, so no second table has to be kept here.
void tst_SvgValues::colorKeywordsMatchTheStandardTable()
{
    int keywords = 0;
    for (const QString &name : QColor::colorNames()) {
        // Qt knows "grey", the dictionary does not, as the last check of this test confirms.
        if (name == QLatin1String("transparent") || name == QLatin1String("grey"))
            continue;
        QVERIFY2(CSVGDictionary::IsColorKeyword(W(name)), qPrintable(name));
        QCOMPARE(CSVGDictionary::RgbToQColor(CSVGDictionary::ParseColor(W(name))), QColor(name));
        ++keywords;
    }
    // Without the count the loop would also pass on an empty list. It changes if Qt changes its
    // list of names.
    QCOMPARE(keywords, 146);
    QVERIFY(!CSVGDictionary::IsColorKeyword(L"grey"));
}

// 1 is a hex colour and 2 an rgb one; 3 is shared by keywords and references, so the type alone
// does not tell those two apart.
void tst_SvgValues::colorType_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("none") << "none" << 0;
    // Only the beginning is compared with "none", so longer words that start with it count as none
    // too.
    QTest::newRow("begins with none") << "nonesuch" << 0;
    QTest::newRow("url") << "url" << 4;
    QTest::newRow("reference") << "url(#g)" << 3;
    QTest::newRow("hex") << "#fff" << 1;
    QTest::newRow("rgb") << "rgb(1,2,3)" << 2;
    // ParseColor reads "RGB", but here a capital letter is enough to miss type 2.
    QTest::newRow("Rgb") << "Rgb(1,2,3)" << 3;
    QTest::newRow("keyword") << "red" << 3;
}

void tst_SvgValues::colorType()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QCOMPARE(CSVGDictionary::GetColorType(W(text)), type);
}

// 15 is a single hex digit and must be padded to 0F, or the text would lose a place. The last
// check starts from a packed value, where red is the lowest byte, and still has to write red
// first.
void tst_SvgValues::colorToString()
{
    QCOMPARE(Q(CSVGDictionary::ColorToString(QColor(16, 15, 255))), QStringLiteral("#100FFF"));
    QCOMPARE(Q(CSVGDictionary::ColorToString(QColor(0, 0, 0))), QStringLiteral("#000000"));
    QCOMPARE(Q(CSVGDictionary::RgbToString(CSVGDictionary::ParseColor(L"#0a10ff"))),
             QStringLiteral("#0A10FF"));
}

void tst_SvgValues::texts()
{
    QCOMPARE(Q(CSVGDictionary::UrlId(L"url(#grad_3)")), QStringLiteral("grad_3"));
    // CSS quotes and blanks around the reference are no part of the id.
    QCOMPARE(Q(CSVGDictionary::UrlId(L"url('#g')")), QStringLiteral("g"));
    // What follows the closing bracket, in CSS a fallback colour, is dropped.
    QCOMPARE(Q(CSVGDictionary::UrlId(L"url( \"#g\" ) red")), QStringLiteral("g"));
    QVERIFY(CSVGDictionary::IsUrlReference(L" url('#g')"));
    QVERIFY(!CSVGDictionary::IsUrlReference(L"red"));
    // A bare "#a" is taken as a reference too, and a text without any reference comes back
    // unchanged.
    QCOMPARE(Q(CSVGDictionary::UrlId(L"#a")), QStringLiteral("a"));
    QCOMPARE(Q(CSVGDictionary::UrlId(L"none")), QStringLiteral("none"));
    QVERIFY(CSVGDictionary::UrlId(L"").empty());
    // The second argument is a set of single separators, not one separator string. Empty pieces
    // are dropped, so the double comma and the outer blanks leave just two items.
    const auto items = CSVGDictionary::Split(L" 1,, 2 ", L" ,");
    QCOMPARE(int(items.size()), 2);
    QCOMPARE(Q(items[0]), QStringLiteral("1"));
    QCOMPARE(Q(items[1]), QStringLiteral("2"));
    QVERIFY(CSVGDictionary::Split(L"", L",").empty());
    // Replacing by a text that holds the searched one must still end.
    QCOMPARE(Q(CSVGDictionary::ReplaceAll(L"a.b.c", L".", L"..")), QStringLiteral("a..b..c"));
}

// Two calls in a row usually fall into the same clock tick, so a stamp made of the time alone
// would repeat.
void tst_SvgValues::idStampsDiffer()
{
    const std::wstring first = CSVGDictionary::IdStamp();
    const std::wstring second = CSVGDictionary::IdStamp();
    QVERIFY(first != second);
    QVERIFY(first.size() >= 11);
}

void tst_SvgValues::offsetSegment()
{
    // A segment running to the right moves towards smaller y, which is upwards on a screen.
    const auto moved = CSVGDictionary::OffsetSegment(CSVGPoint(0, 0), CSVGPoint(10, 0), 2);
    QCOMPARE(moved.first.x, 0.0f);
    QCOMPARE(moved.first.y, -2.0f);
    QCOMPARE(moved.second.x, 10.0f);
    QCOMPARE(moved.second.y, -2.0f);
    // A segment without length has no direction to move at a right angle to, so its points stay. A
    // NaN from a division by that length would carry into the sum and fail.
    const auto still = CSVGDictionary::OffsetSegment(CSVGPoint(0, 0), CSVGPoint(0, 0), 2);
    QCOMPARE(still.first.x + still.first.y + still.second.x + still.second.y, 0.0f);
}

void tst_SvgValues::pointInPolygon()
{
    const std::vector<CSVGPoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    QVERIFY(CSVGDictionary::PointInPolygon(square, CSVGPoint(5, 5)));
    QVERIFY(!CSVGDictionary::PointInPolygon(square, CSVGPoint(15, 5)));
    QVERIFY(!CSVGDictionary::PointInPolygon({}, CSVGPoint(5, 5)));
    // A triangle seen from a point whose quadrants jump diagonally.
    const std::vector<CSVGPoint> triangle = {{0, 0}, {20, 20}, {0, 20}};
    // Seen from (5,15), the corners (0,0) and (20,20) lie at (-5,-15) and (15,5), in opposite
    // quadrants, so quadrants alone do not tell on which side the edge passes. (15,5) makes the
    // same jump with the opposite answer.
    QVERIFY(CSVGDictionary::PointInPolygon(triangle, CSVGPoint(5, 15)));
    QVERIFY(!CSVGDictionary::PointInPolygon(triangle, CSVGPoint(15, 5)));
}

// The expected text lists a, b, c, d, e, f in SVG order. Whatever cannot be read is left out, and
// if nothing remains the result is the identity.
void tst_SvgValues::transformList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("empty") << "" << "matrix(1,0,0,1,0,0)";
    QTest::newRow("none") << "none" << "matrix(1,0,0,1,0,0)";
    QTest::newRow("no bracket") << "translate(10,20" << "matrix(1,0,0,1,0,0)";
    // The rightmost function meets a point first: (1,0) is turned to (0,1) and then moved to
    // (10,21).
    QTest::newRow("translate rotate") << "translate(10,20) rotate(90)" << "matrix(0,1,-1,0,10,20)";
    QTest::newRow("scale one") << "scale(2)" << "matrix(2,0,0,2,0,0)";
    // A second factor of 0 counts as a missing one, so the scale is uniform and the matrix stays
    // invertible.
    QTest::newRow("scale zero y") << "scale(2, 0)" << "matrix(2,0,0,2,0,0)";
    QTest::newRow("scale two") << "scale(2,3)" << "matrix(2,0,0,3,0,0)";
    QTest::newRow("translate one") << "translate(5)" << "matrix(1,0,0,1,5,0)";
    QTest::newRow("spaces") << "translate(5 6)" << "matrix(1,0,0,1,5,6)";
    QTest::newRow("line break") << "matrix(1\n0\t0 1 5 6)" << "matrix(1,0,0,1,5,6)";
    QTest::newRow("comma between") << "translate(1,2),scale(2)" << "matrix(2,0,0,2,1,2)";
    QTest::newRow("unknown item") << "translate(1,2) foo(3) scale(2)" << "matrix(2,0,0,2,1,2)";
    QTest::newRow("fraction") << "translate(10.5,0)" << "matrix(1,0,0,1,10.500000,0)";
    // Whole entries are written without decimals, so 1.000000 shows that the computed tangent lies
    // next to 1, not on it.
    QTest::newRow("skewX 45") << "skewX(45)" << "matrix(1,0,1.000000,1,0,0)";
    QTest::newRow("long name") << QString(200, QChar('x')) + "(1)" << "matrix(1,0,0,1,0,0)";
    QTest::newRow("infinite number") << "translate(1e400,inf)" << "matrix(1,0,0,1,0,0)";
}

void tst_SvgValues::transformList()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    CSVGMatrix m;
    m.Parse(W(text));
    QCOMPARE(Q(m.ToString()), written);
    // Text() returns the source as it was given, even where nothing in it could be used.
    QCOMPARE(Q(m.Text()), text);
}

// Each function as "name(arguments)", an unclosed one marked with "…".
void tst_SvgValues::transformFunctions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("functions");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("two, in order") << "translate(10,20) rotate(90)" << QStringList{"translate(10 20)", "rotate(90)"};
    // Runs of commas, blanks and breaks count as one separator, so "5,,6" yields no empty
    // argument.
    QTest::newRow("commas, blanks, breaks") << " matrix(1\n0, 0 ,1\t5,,6) " << QStringList{"matrix(1 0 0 1 5 6)"};
    QTest::newRow("comma between") << "translate(1,2),scale(2)" << QStringList{"translate(1 2)", "scale(2)"};
    QTest::newRow("no arguments") << "scale()" << QStringList{"scale()"};
    // An unclosed function is reported here with its flag, while CSVGMatrix::Parse leaves it out.
    QTest::newRow("no bracket at the end") << "scale(2) translate(10,20" << QStringList{"scale(2)", "translate(10 20)…"};
    QTest::newRow("words after the last bracket") << "rotate(5) none" << QStringList{"rotate(5)", "none()…"};
    QTest::newRow("only brackets") << "()) ," << QStringList{};
}

void tst_SvgValues::transformFunctions()
{
    QFETCH(QString, text);
    QFETCH(QStringList, functions);
    QStringList found;
    for (const SVGTransformFunction &function : ParseTransformFunctions(W(text))) {
        QStringList arguments;
        for (const std::wstring &argument : function.arguments)
            arguments << Q(argument);
        // Name, arguments and the closed flag go into one string, so a single comparison covers
        // them together with the order.
        found << Q(function.name) + "(" + arguments.join(' ') + ")" + (function.closed ? "" : "…");
    }
    QCOMPARE(found, functions);
    // Number gives 0 for an argument that is no number and for an index past the end, so optional
    // arguments can be read without checking how many there are.
    const auto parsed = ParseTransformFunctions(L"translate(1e2, x) rotate(7)");
    QCOMPARE(parsed[0].Number(0), 100.0);
    QCOMPARE(parsed[0].Number(1), 0.0);
    QCOMPARE(parsed[1].Number(2), 0.0);
}

void tst_SvgValues::matrixOperations()
{
    CSVGMatrix about;
    about.Parse(L"rotate(90, 10, 10)");
    // The centre of a rotation must map to itself; the tolerance covers the rounding of sine and
    // cosine.
    const CSVGPoint centre = CSVGPoint(10, 10).Transform(about);
    QVERIFY(std::fabs(centre.x - 10) < 1e-4f && std::fabs(centre.y - 10) < 1e-4f);
    CSVGMatrix turn;
    turn.Rotate(90);
    const CSVGPoint turned = CSVGPoint(10, 0).Transform(turn);
    QVERIFY(std::fabs(turned.x) < 1e-4f && std::fabs(turned.y - 10) < 1e-4f);
    // Only Parse sets the text; a matrix built by calls has none.
    QVERIFY(turn.Text().empty());

    // Scale acts on a point before the earlier Translate: 1 * 2 + 5 = 7. PreScale acts after it:
    // (1 + 5) * 2 = 12. Swapping the two moves everything that is already placed.
    CSVGMatrix post;
    post.Translate(5, 0);
    post.Scale(2, 2);
    QCOMPARE(CSVGPoint(1, 0).Transform(post).x, 7.0f);
    CSVGMatrix pre;
    pre.Translate(5, 0);
    pre.PreScale(2, 2);
    QCOMPARE(CSVGPoint(1, 0).Transform(pre).x, 12.0f);

    // The matrix maps (1,1) to (2 + 10, 4 + 20) = (12,24), so the inverse has to lead back to
    // (1,1).
    CSVGMatrix inverse(2, 0, 0, 4, 10, 20);
    inverse.Invert();
    const CSVGPoint back = CSVGPoint(12, 24).Transform(inverse);
    QCOMPARE(back.x, 1.0f);
    QCOMPARE(back.y, 1.0f);
    QVERIFY(!CSVGMatrix(0, 0, 0, 0, 0, 0).IsInvertible());
}

void tst_SvgValues::rectangles()
{
    CSVGMatrix turn;
    turn.Rotate(90);
    // A quarter turn sends (x,y) to (-y,x), so the 10 by 20 box spans -20 to 0 across and 0 to 10
    // down. The result is again upright, with a positive width and height.
    const CSVGRect box = CSVGRect(0, 0, 10, 20).Transformed(turn);
    QVERIFY(std::fabs(box.x + 20) < 1e-4f && std::fabs(box.y) < 1e-4f);
    QVERIFY(std::fabs(box.width - 20) < 1e-4f && std::fabs(box.height - 10) < 1e-4f);
    const CSVGRect r(0, 0, 10, 10);
    // All four edges belong to the rectangle.
    for (const CSVGPoint &edge : {CSVGPoint(0, 5), CSVGPoint(10, 5), CSVGPoint(5, 0), CSVGPoint(5, 10)})
        QVERIFY(r.Contains(edge));
    QVERIFY(!r.Contains(CSVGPoint(10.01f, 5)));
    QVERIFY(CSVGRect(0, 0, 1e-7f, 5).IsEmpty());
    QVERIFY(!CSVGRect(0, 0, 1e-6f, 5).IsEmpty());
    // The margin is added on both sides: the height becomes 10 + 2 * 2 = 14.
    const CSVGRect grown = r.Inflated(1, 2);
    QCOMPARE(grown.x, -1.0f);
    QCOMPARE(grown.height, 14.0f);
    QCOMPARE(r.GetEdges().width, 10.0f);
}

// Long inputs must neither exhaust the stack nor take time that grows with the square of their
// length.
void tst_SvgValues::hugeInputsStayBounded()
{
    std::wstring list;
    for (int i = 0; i < 200000; ++i)
        list += L"translate(1,0) ";
    CSVGMatrix m;
    m.Parse(list);
    // Floats hold whole numbers exactly up to 16777216, so the sum of 200000 steps has no rounding
    // error.
    QCOMPARE(m.e, 200000.0f);
    const std::wstring digits(1000, L'7');
    QCOMPARE(CSVGDictionary::ParseColor(L"rgb(" + digits + L",1,2)") >> 24, 0xFFu);
    // Past eight digits a longer hex text no longer changes the colour.
    QCOMPARE(CSVGDictionary::ParseColor(L"#" + digits), CSVGDictionary::ParseColor(L"#77777777"));
}

// The class has Q_OBJECT and lives in a .cpp file, so the code moc generates for it is included
// after the class, at the end.
SVG_TEST_SUITE(tst_SvgValues)
#include "tst_svgvalues.moc"
