/*
 * Runs SVG drawings through the conversion window and the drawing frame, then compares the G-code
 * lines, the extents or the resulting boxes with values worked out by hand. A test writes its
 * drawing into a temporary folder, passes the path to a window or frame, and reads the result back
 * from the return value or the live document. Box checks share two helpers, one that selects the
 * whole drawing and measures it and one that compares with a tolerance. Table-driven tests take
 * their rows from the slot of the same name ending in _data.
 */
#include "appdirs.h"
#include "editorfixture.h"
#include "mainframe.h"
#include "menurotate.h"
#include "modalanswer.h"
#include "svg2ncmainwindow.h"
#include "svgroot.h"
#include "svgshape.h"
#include "svgview.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtTest>

// Lets QtTest keep a CSVGRect in a data column and fetch it again. It has to stand at global
// scope, ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(CSVGRect)

namespace {

// The laser job of the 10 mm square at the origin, power and speed 1000.
const QStringList kLaserSquare = {"M3S0", "M3S0", "G1X0.000Y10.000F1000", "S1000", "G1X0.000Y0.000",
                                  "G1X10.000Y0.000", "G1X10.000Y10.000", "G1X0.000Y10.000", "M5"};

// The knife job of the same square at speed 1000.
const QStringList kKnifeSquare = {
    "G90", "F1000", "G1Z0", "G1X0.000Y10.000F2000", "F1000", "G1Z-3", "F1000", "F400",
    "G1X0.000Y0.000", "G1X10.000Y0.000", "G1X10.000Y10.000", "G1X0.000Y10.000", "G1X0.000Y10.000",
    "G1X0.000Y0.000", "G1X10.000Y0.000", "G1X10.000Y10.000", "G1X0.000Y10.000", "F1000", "G1Z0", "F1000"};

// Box around the whole drawing. It replaces the current selection, so a test that cares what was
// selected must look before calling it.
CSVGRect selectionBox(CMainFrame &frame)
{
    // Geometry is brought up to date before the box is read, because callers have just changed the
    // drawing through the frame or its controls.
    CSVGDocument &document = frame.currentView()->document();
    document.UpdateGeometry();
    document.SelectAll();
    return document.GetSelectionBBox();
}

// Compares position and size separately, each to within 0.01, and prints the actual box on a
// mismatch. A failed QVERIFY2 returns only from this helper: the test is marked failed, but the
// calling slot carries on with its next line.
void compareBox(const CSVGRect &box, const CSVGRect &expected)
{
    const float tolerance = 0.01f;
    QVERIFY2(qAbs(box.x - expected.x) < tolerance && qAbs(box.y - expected.y) < tolerance
                 && qAbs(box.width - expected.width) < tolerance && qAbs(box.height - expected.height) < tolerance,
             qPrintable(QStringLiteral("(%1, %2, %3, %4)").arg(box.x).arg(box.y).arg(box.width).arg(box.height)));
}

// A drawing of one 40 x 20 bar at the origin.
QString barAtOrigin(EditorFixture &files)
{
    // Twice as wide as high, so a quarter turn shows in its box.
    return files.svg("bar.svg", "<rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" fill=\"none\" stroke=\"none\"/>");
}

} // namespace

class tst_Conversion : public QObject
{
    Q_OBJECT

private slots:
    void wholeProcessCutsWithTheKnife();
    void wholeProcessTakesOnlySvgFiles_data();
    void wholeProcessTakesOnlySvgFiles();
    void convertWithParametersBurnsWithTheLaser();
    void powerChoosesTool_data();
    void powerChoosesTool();
    void originIsTruncated();
    void secondConversionTakesOnlySecondFile();
    void fittingTurnsAboutTheBoxCentre_data();
    void fittingTurnsAboutTheBoxCentre();
    void mirrorsFlipTheFittedArt_data();
    void mirrorsFlipTheFittedArt();
    void withoutFitUnitsCountAsMillimetres();
    void newWindowSetsTheCanvas();
    void editingTheWidthKeepsOneTurn();
    void rotationMenuTurnsTheView();
};

// The 100 unit square comes out with 10 mm sides, the same job that the constants above spell out.
void tst_Conversion::wholeProcessCutsWithTheKnife()
{
    // Declared before the window, so the data folder is in place when the window is built and is
    // removed only after the window is gone.
    EditorFixture files;
    SVG2NCMainWindow window;
    QCOMPARE(window.theWholeProcess(files.svg("square.svg", squareRect()), 100, 100), kKnifeSquare);
    // The drawing is converted as the document holds it: nothing is written
    // to the working folder, and the view is given no file to write.
    QVERIFY(QDir(AppDirs::workingDir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(window.frame()->currentView()->filePath().isEmpty());
}

// The file holds the same valid SVG in each row, so only the name can decide the outcome. Case
// does not matter, and the suffix must come last.
void tst_Conversion::wholeProcessTakesOnlySvgFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("converted");
    QTest::newRow("capital suffix") << "drawing.SVG" << true;
    QTest::newRow("picture") << "drawing.png" << false;
    QTest::newRow("svg before the suffix") << "drawing.svg.txt" << false;
}

void tst_Conversion::wholeProcessTakesOnlySvgFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, converted);
    EditorFixture files;
    const QString path = files.svg(name, squareRect());
    SVG2NCMainWindow window;
    if (!converted) {
        // Must be registered before the conversion runs. The text has to match exactly, path and
        // quotes included, and QtTest fails the test if the message never arrives. This row
        // therefore checks the diagnostic as well as the empty result.
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("解析 \"%1\" 失败").arg(path)));
    }
    QCOMPARE(window.theWholeProcess(path, 100, 100), converted ? kKnifeSquare : QStringList());
}

void tst_Conversion::convertWithParametersBurnsWithTheLaser()
{
    EditorFixture files;
    SVG2NCMainWindow window;
    VERTEX extents;
    // A start value that the square cannot produce, so the 10 checked below must have been written
    // by the call.
    extents.maxX = -5;
    const QStringList lines = window.convertWithParameters(files.svg("square.svg", squareRect()), 0, 0, 100, 100,
                                                           false, false, 0, 10, 1000, 1000, extents, true);
    QCOMPARE(lines, kLaserSquare);
    QCOMPARE(extents.maxX, 10.0);
    QCOMPARE(extents.maxY, 10.0);
    QCOMPARE(extents.minX, 0.0);
    QCOMPARE(extents.minY, 0.0);
}

// The two rows sit on either side of the boundary: -1 gives the knife job, while 0 already counts
// as a laser power.
void tst_Conversion::powerChoosesTool_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("knife") << -1 << "G90";
    QTest::newRow("laser at zero") << 0 << "M3S0";
}

void tst_Conversion::powerChoosesTool()
{
    QFETCH(int, power);
    QFETCH(QString, firstLine);
    EditorFixture files;
    SVG2NCMainWindow window;
    VERTEX extents;
    const QStringList lines = window.convertWithParameters(files.svg("square.svg", squareRect()), 0, 0, 100, 100,
                                                           false, false, 0, 10, power, 1000, extents, true);
    QCOMPARE(lines.value(0), firstLine);
}

// Fractions of the origin are dropped towards zero: -3.7 becomes -3, where rounding down would
// give -4, and 12.9 becomes 12. With the 10 mm square the job starts at X -3 and Y 12 + 10 = 22.
void tst_Conversion::originIsTruncated()
{
    EditorFixture files;
    SVG2NCMainWindow window;
    VERTEX extents;
    const QStringList lines = window.convertWithParameters(files.svg("square.svg", squareRect()), -3.7, 12.9, 100,
                                                           100, false, false, 0, 10, 1000, 1000, extents, true);
    QCOMPARE(lines.value(2), QStringLiteral("G1X-3.000Y22.000F1000"));
    QCOMPARE(extents.minX, -3.0);
    QCOMPARE(extents.maxY, 22.0);
}

void tst_Conversion::secondConversionTakesOnlySecondFile()
{
    EditorFixture files;
    const QString square = files.svg("square.svg", squareRect());
    const QString circle = files.svg("circle.svg", "<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"none\" stroke=\"none\"/>");
    VERTEX extents;
    // A window that has converted nothing else supplies the expected lines; the second window must
    // give the same after first converting the square.
    SVG2NCMainWindow fresh;
    const QStringList alone = fresh.convertWithParameters(circle, 0, 0, 100, 100, false, false, 0, 10, -1, 1000,
                                                          extents, true);
    SVG2NCMainWindow window;
    window.convertWithParameters(square, 0, 0, 100, 100, false, false, 0, 10, -1, 1000, extents, true);
    QCOMPARE(window.convertWithParameters(circle, 0, 0, 100, 100, false, false, 0, 10, -1, 1000, extents, true),
             alone);
    // Without this the comparison could pass for the wrong reason, if the circle gave the same
    // lines as the square.
    QVERIFY(alone != kKnifeSquare);
}

// The 40 x 20 bar is stretched to 200 x 100 with its corner at the origin, centre (100, 50). A
// quarter turn about that centre swaps the sides: x = 100 - 50 = 50, y = 50 - 100 = -50.
void tst_Conversion::fittingTurnsAboutTheBoxCentre_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<CSVGRect>("expected");
    QTest::newRow("no turn") << 0.0 << CSVGRect(0, 0, 200, 100);
    QTest::newRow("quarter turn") << 90.0 << CSVGRect(50, -50, 100, 200);
}

void tst_Conversion::fittingTurnsAboutTheBoxCentre()
{
    QFETCH(double, angle);
    QFETCH(CSVGRect, expected);
    EditorFixture files;
    CMainFrame frame;
    frame.fileOpenWithParameter(files.svg("bar.svg", "<rect x=\"10\" y=\"30\" width=\"40\" height=\"20\" "
                                                     "fill=\"none\" stroke=\"none\"/>"),
                                200, 100, angle, true, false, false);
    compareBox(selectionBox(frame), expected);
    // The canvas keeps the requested size in both rows; the turn does not swap its sides.
    CSVGElement *root = frame.currentView()->document().GetRoot();
    QCOMPARE(root->GetAttribute(L"width"), std::wstring(L"200"));
    QCOMPARE(root->GetAttribute(L"height"), std::wstring(L"100"));
}

// The small square lies at 80 to 100 on both axes of a 100 x 100 drawing. Mirroring an axis moves
// its near edge to 100 - 80 - 20 = 0 there and leaves the other axis alone.
void tst_Conversion::mirrorsFlipTheFittedArt_data()
{
    QTest::addColumn<bool>("mirrorH");
    QTest::addColumn<bool>("mirrorV");
    QTest::addColumn<CSVGRect>("expected");
    QTest::newRow("as drawn") << false << false << CSVGRect(80, 80, 20, 20);
    QTest::newRow("left to right") << true << false << CSVGRect(0, 80, 20, 20);
    QTest::newRow("top to bottom") << false << true << CSVGRect(80, 0, 20, 20);
    QTest::newRow("both") << true << true << CSVGRect(0, 0, 20, 20);
}

void tst_Conversion::mirrorsFlipTheFittedArt()
{
    QFETCH(bool, mirrorH);
    QFETCH(bool, mirrorV);
    QFETCH(CSVGRect, expected);
    EditorFixture files;
    CMainFrame frame;
    frame.fileOpenWithParameter(files.svg("two.svg", "<rect x=\"0\" y=\"0\" width=\"60\" height=\"60\" "
                                                     "fill=\"none\" stroke=\"none\"/><rect x=\"80\" "
                                                     "y=\"80\" width=\"20\" height=\"20\" fill=\"none\" stroke=\"none\"/>"),
                                100, 100, 0, true, mirrorH, mirrorV);
    // The box of the whole drawing is the same however it is mirrored, so the small square is
    // looked up by its tag and width attribute. The cast relies on the tag check before it.
    CSVGDocument &document = frame.currentView()->document();
    std::vector<CSVGElement *> all;
    document.CollectDescendants(all);
    CSVGElementShape *small = nullptr;
    for (CSVGElement *element : all) {
        if (element->GetTagName() == L"rect" && element->GetAttribute(L"width") == L"20")
            small = static_cast<CSVGElementShape *>(element);
    }
    QVERIFY(small);
    document.UpdateGeometry();
    compareBox(small->GetDocumentBBox(), expected);
}

// At ten units per millimetre 12.5 x 8 grows to 125 x 80. About the centre (9.25, 8) the corner
// lands at (-53.25, -32), and a move by (53, 32) leaves (-0.25, 0).
void tst_Conversion::withoutFitUnitsCountAsMillimetres()
{
    EditorFixture files;
    CMainFrame frame;
    frame.fileOpenWithParameter(files.svg("small.svg", "<rect x=\"3\" y=\"4\" width=\"12.5\" height=\"8\" "
                                                       "fill=\"none\" stroke=\"none\"/>"),
                                0, 0, 0, false, false, false);
    // Scaled about its centre (9.25, 8), then moved by whole document units:
    // the corner ends within one unit of the origin, on the side it came from.
    compareBox(selectionBox(frame), CSVGRect(-0.25, 0, 125, 80));
}

// The canvas is kept in millimetres: 500 units at 10 per millimetre are 50 mm, so 4 per millimetre
// gives 200.
void tst_Conversion::newWindowSetsTheCanvas()
{
    SVG2NCMainWindow window;
    CSVGElement *root = window.frame()->currentView()->document().GetRoot();
    QCOMPARE(root->GetAttribute(L"width"), std::wstring(L"500"));
    QCOMPARE(root->GetAttribute(L"height"), std::wstring(L"500"));
    QCOMPARE(root->GetAttribute(L"pixPmm"), std::wstring(L"10"));
    window.findChild<QSpinBox *>("spinBox_PixPmm")->setValue(4);
    QCOMPARE(root->GetAttribute(L"width"), std::wstring(L"200"));
    QCOMPARE(root->GetAttribute(L"pixPmm"), std::wstring(L"4"));
    QVERIFY(!window.isVisible());
}

// Import stretches the bar over the whole 500 x 500 canvas. A turned square has the same box, so
// the turn shows only once the width changes to 20 mm, which is 200 units.
void tst_Conversion::editingTheWidthKeepsOneTurn()
{
    EditorFixture files;
    SVG2NCMainWindow window;
    // The answer has to be set up before the import slot runs, since that slot opens the file
    // dialog.
    chooseInNextFileDialog(barAtOrigin(files));
    QMetaObject::invokeMethod(&window, "on_pushButton_Import_clicked");
    compareBox(selectionBox(*window.frame()), CSVGRect(0, 0, 500, 500));
    window.findChild<QSpinBox *>("spinBox_Angle")->setValue(90);
    compareBox(selectionBox(*window.frame()), CSVGRect(0, 0, 500, 500));
    auto *width = window.findChild<QDoubleSpinBox *>("doubleSpinBox_Width");
    width->setValue(20);
    // Setting the value from code does not emit editingFinished, so it is sent by hand. The second
    // one changes no value and must not turn the art again, which would stand the box upright.
    emit width->editingFinished();
    emit width->editingFinished();
    // 200 wide by 500 high, turned a quarter about its centre (100, 250).
    compareBox(selectionBox(*window.frame()), CSVGRect(-150, 150, 500, 200));
}

// The menu's angle is absolute: 45 and then 90 must end at 90 degrees, not 135. The 40 x 20 bar
// turns about its centre (20, 10) into a 20 x 40 box at (10, -10).
void tst_Conversion::rotationMenuTurnsTheView()
{
    EditorFixture files;
    CMainFrame frame;
    frame.fileOpenWithParameter(barAtOrigin(files), 40, 20, 0, true, false, false);
    {
        // The inner scope destroys the menu before the checks, so they see what remains in the
        // document once it is closed.
        CMenuRotate menu(frame.currentView());
        menu.slider()->findChild<QSpinBox *>("spinBox")->setValue(45);
        menu.slider()->findChild<QSpinBox *>("spinBox")->setValue(90);
    }
    CSVGDocument &document = frame.currentView()->document();
    // Checked before selectionBox, which selects everything itself and would hide a lost
    // selection.
    QCOMPARE(int(document.GetSelection().size()), 1);
    compareBox(selectionBox(frame), CSVGRect(10, -10, 20, 40));
}

// Returns qExec's result, 0 when everything passed, which main adds to its total of failures.
int runConversionTests(int argc, char **argv)
{
    tst_Conversion test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_conversion.moc"
