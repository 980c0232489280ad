/*
 * Checks the conversion of Illustrator drawings to SVG by comparing the produced text character
 * for character. Small drawings are built in memory by page(), run through convert() and stripped
 * of their fixed frame by group(), so the data rows state just the path elements they expect.
 * squareIsWholeDocument() instead goes through a file on disk and compares the whole text and the
 * saved copy. Where the input is noise or cut short, the frame and well-formedness are checked and
 * the paths are left open.
 */
#include "aidocument.h"
#include "appdirs.h"
#include "drawing_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

// Qt Test pairs a slot ending in _data with the slot of the same name without it, and runs that
// one once per row. The two have to be renamed together, or QFETCH finds no data.
class tst_AiSvg : public QObject
{
    Q_OBJECT

private slots:
    void squareIsWholeDocument();
    void bodyLines_data();
    void bodyLines();
    void bodyBounds_data();
    void bodyBounds();
    void lineEnds_data();
    void lineEnds();
    void illustratorPaths();
    void hostileFiles_data();
    void hostileFiles();
    void unreadableFileGivesNothing();
};

namespace {

const QString header = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<!-- Created with ai2svg -->\n"
    "<svg version=\"1.0\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "xml:space=\"preserve\">\n"
    "<g id=\"layer0 \">\n");
const QString footer = QStringLiteral("</g>\n</svg>\n");

QString path(const QString &data)
{
    return "<path d=\"" + data + "\" fill=\"none\" stroke=\"black\" stroke-miterlimit=\"10\" />\n";
}

QString convert(const QByteArray &bytes)
{
    QBuffer buffer;
    // QBuffer takes new data only while closed, so setData() comes before open().
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QString::fromStdWString(AIDocument::DeviceToSvg(buffer));
}

// The group's elements.
QString group(const QString &text)
{
    // Text without the frame comes back whole behind a marker. It then matches no expected value,
    // and the failed comparison shows what was produced.
    if (!text.startsWith(header) || !text.endsWith(footer))
        return QStringLiteral("<not a document> ") + text;
    return text.mid(header.size(), text.size() - header.size() - footer.size());
}

// The two markers enclose the body: lines are read as drawing from %%EndSetup to %%PageTrailer, as
// bodyBounds() checks.
QByteArray page(const QStringList &body)
{
    return "%!PS-Adobe-3.0\n%%EndSetup\n" + body.join('\n').toUtf8() + "\n%%PageTrailer\n%%EOF\n";
}

} // namespace

void tst_AiSvg::squareIsWholeDocument()
{
    TestDataDir data;
    QVERIFY(QDir().mkpath(AppDirs::workingDir()));
    QString error;
    const std::wstring text = AIDocument().ConvertToSvg(DRAWING_FIXTURE("square.ai").toStdWString(), &error);
    const QString expected = header + path("M 0 0 L 10 0 L 10 10 L 0 10 L 0 0 z") + footer;
    QCOMPARE(QString::fromStdWString(text), expected);
    QVERIFY(error.isEmpty());
    QFile copy(AppDirs::workingDir() + "/ai2svg.svg");
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), expected.toUtf8());
}

void tst_AiSvg::bodyLines_data()
{
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QString>("expected");
    // An inch is 72 points or 25.4 mm, so 72 becomes 25.4 and 144 becomes 50.8. The printed
    // 50.799999 is what single precision leaves; arithmetic in double would give 50.800000 and
    // fail here.
    QTest::newRow("points to millimetres, single precision") << QStringList{"72 144 m", "72 0 L", "f"}
                                                             << path("M 25.400000 50.799999 L 25.400000 0 z");
    QTest::newRow("curves") << QStringList{"0 0 m", "72 0 144 72 144 144 C", "0 0 0 0 72 72 c", "b"}
                            << path("M 0 0 C 25.400000 0 50.799999 25.400000 50.799999 50.799999 C 0 0 0 0 25.400000 25.400000 z");
    // The two leading blanks count as two empty operands, read as 0, so the move goes to 0 0 and
    // not to 72 144.
    QTest::newRow("leading blanks shift the operands") << QStringList{"  72 144 m", "B"} << path("M 0 0 z");
    QTest::newRow("missing operands and no numbers count as 0") << QStringList{"m", "x 72 l", "F"}
                                                                << path("M 0 0 L 0 25.400000 z");
    // An open stroke stays open: no cut back to the start.
    QTest::newRow("open stroke") << QStringList{"0 0 m", "72 0 L", "S"} << path("M 0 0 L 25.400000 0 ");
    QTest::newRow("path ended without painting is dropped") << QStringList{"0 0 m", "72 0 L", "n", "0 0 m", "N"} << QString();
    // A new move ends the path before it. That path is still written, but without z since no
    // operator closed it; s closes the second one.
    QTest::newRow("unpainted path before the next one")
        << QStringList{"0 0 m", "72 0 L", "72 72 m", "0 0 L", "s"}
        << path("M 0 0 L 25.400000 0 ") + path("M 25.400000 25.400000 L 0 0 z");
    QTest::newRow("unpainted path at the end of the body") << QStringList{"0 0 m", "72 0 L"} << path("M 0 0 L 25.400000 0 ");
    QTest::newRow("curves with an implied point add nothing")
        << QStringList{"0 0 m", "1 1 2 2 v", "3 3 4 4 y", "72 0 L", "s"} << path("M 0 0 L 25.400000 0 z");
    QTest::newRow("segments and painting without a path") << QStringList{"72 0 L", "1 2 3 4 5 6 C", "s", "S", "f"}
                                                          << QString();
    QTest::newRow("style, group and comment lines") << QStringList{"u", "0 O", "1 w", "%AI5_Note", "", "0 0 m", "72 0 L", "f", "U"}
                                                    << path("M 0 0 L 25.400000 0 z");
}

void tst_AiSvg::bodyLines()
{
    QFETCH(QStringList, body);
    QFETCH(QString, expected);
    const QString text = convert(page(body));
    QCOMPARE(group(text), expected);
    QVERIFY(isWellFormed(text));
}

void tst_AiSvg::bodyBounds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    // Text after the marker on its own line is not read: a move there would have been written as a
    // further path "M 0 0 " before the closed one.
    QTest::newRow("before the body") << QByteArray("0 0 m\n72 0 L\ns\n%%EndSetup 0 0 m\n0 0 m\ns\n%%PageTrailer\n")
                                     << path("M 0 0 z");
    QTest::newRow("after the body") << QByteArray("%%EndSetup\n%%PageTrailer\n0 0 m\ns\n") << QString();
    // The body can start again: the path between the trailer and the second %%EndSetup is dropped,
    // the one after it is kept.
    QTest::newRow("second body") << QByteArray("%%EndSetup\n%%PageTrailer\n0 0 m\ns\n%%EndSetup\n72 0 m\ns\n%%PageTrailer\n")
                                 << path("M 25.400000 0 z");
    QTest::newRow("path open at the page trailer") << QByteArray("%%EndSetup\n0 0 m\n%%PageTrailer\n72 0 L\ns\n")
                                                   << path("M 0 0 ");
    QTest::newRow("no %%EndSetup") << QByteArray("%!PS-Adobe-3.0\n0 0 m\n72 0 L\ns\n%%EOF\n") << QString();
    QTest::newRow("empty file") << QByteArray() << QString();
}

void tst_AiSvg::bodyBounds()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QCOMPARE(group(convert(file)), expected);
}

void tst_AiSvg::lineEnds_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("CR LF") << QByteArray("\r\n");
}

void tst_AiSvg::lineEnds()
{
    QFETCH(QByteArray, lineEnd);
    QFile file(DRAWING_FIXTURE("square.ai"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray square = file.readAll().replace("\n", lineEnd);
    QCOMPARE(group(convert(square)), path("M 0 0 L 10 0 L 10 10 L 0 10 L 0 0 z"));
    // A last line without its line end is not read: here the painting "s".
    QByteArray cut = page({"0 0 m", "72 0 L", "s"}).replace("\n", lineEnd);
    // The first s before a line end is the painting operator, as neither header line ends in s.
    // The + 1 keeps it and drops its line end, so the path stays unpainted and is written without
    // z.
    cut.truncate(cut.indexOf("s" + lineEnd) + 1);
    QCOMPARE(group(convert(cut)), path("M 0 0 L 25.400000 0 "));
}

void tst_AiSvg::illustratorPaths()
{
    QFile file(DRAWING_FIXTURE("shapes.ai"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = convert(file.readAll());
    QVERIFY(isWellFormed(text));
    QCOMPARE(group(text),
             path("M 25.400000 50.799999 L 25.400000 0 C 50.799999 0 50.799999 25.400000 25.400000 25.400000 ")
                 + path("M 0 0 L 12.700000 0 L 12.700000 12.700000 z")
                 + path("M 3.175000 3.175000 L 6.350000 3.175000 L 6.350000 6.350000 z") + path("M 25.400000 25.400000 "));
}

void tst_AiSvg::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray noise(1 << 20, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(34);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QTest::newRow("random bytes") << noise;
    QTest::newRow("random bytes in the body") << "%%EndSetup\n" + noise;
    // Its stream holds NUL bytes: the length is the literal's, less its end.
    static const char pdf[] = "%PDF-1.5\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<</Length 12/Filter/FlateDecode>>\n"
                              "stream\nx\x9c\x03\0\0\0\0\x01\nendstream\nendobj\n%%EOF\n";
    QTest::newRow("PDF renamed") << QByteArray(pdf, sizeof(pdf) - 1);
    QTest::newRow("megabyte line") << "%%EndSetup\n" + QByteArray(1 << 20, ' ') + "0 0 m\n";
    // Replaces the one byte at index 7, which leaves two operands: 7777777 and a number of 1048568
    // digits, far beyond what a float can hold.
    QTest::newRow("megabyte of blanks and numbers") << "%%EndSetup\n" + QByteArray(1 << 20, '7').replace(7, 1, " ") + " m\n";
    QByteArray truncated = page({"0 0 m", "72 0 L", "0 72 144 72 144 0 C", "s"});
    // The tail after the body takes 21 of the 30 bytes. The other 9 are the s with the line end
    // before it and "144 0 C", so the file ends inside the curve at "0 72 144 72 ".
    truncated.chop(30);
    QTest::newRow("truncated") << truncated;
}

void tst_AiSvg::hostileFiles()
{
    QFETCH(QByteArray, bytes);
    const QString text = convert(bytes);
    QVERIFY(text.startsWith(header));
    QVERIFY(text.endsWith(footer));
    QVERIFY(isWellFormed(text));
}

void tst_AiSvg::unreadableFileGivesNothing()
{
    verifyMissingFileGivesNothing<AIDocument>("ai2svg.svg");
}

// Takes the place of a main(), so one program can run several test classes. The result is
// qExec()'s count of failed tests, 0 when all pass.
int runAiSvgTests(int argc, char **argv)
{
    tst_AiSvg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_aisvg.moc"
