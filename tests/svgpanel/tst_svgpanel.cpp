/*
 * Checks how a drawing or picture becomes a job on the bed, first in the plain calculations of
 * grid, copies and default size, then through the panel itself. The panel tests set spin boxes,
 * press buttons and watch the loadGcode signal, so they judge the lines that would be loaded. The
 * bed size sits in a machine object shared by the whole process, which is why init() sets it anew.
 * A test that wants its own size sets it after choosing a readable drawing, because choosing one
 * overwrites width and height.
 */
#include "appdirs.h"
#include "copygrid.h"
#include "fenlowresources.h"
#include "grblreplies.h"
#include "grblsettingsmirror.h"
#include "modalanswer.h"
#include "mygraphicsview.h"
#include "svgeditwindow.h"
#include "testenv.h"
#include "utils.h"

#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The knife job of a 10 mm square at the origin, as the conversion gives it.
const QStringList kKnifeSquare = {
    "G90", "F1000", "G1Z0", "G1X0.000Y10.000F2000", "F1000", "G1Z-3", "F1000", "F400",
    "G1X0.000Y0.000", "G1X10.000Y0.000", "G1X10.000Y10.000", "G1X0.000Y10.000", "G1X0.000Y10.000",
    "G1X0.000Y0.000", "G1X10.000Y0.000", "G1X10.000Y10.000", "G1X0.000Y10.000", "F1000", "G1Z0", "F1000"};

// The size goes in as two setting replies, the way GRBL prints them: $130 is the X travel and $131
// the Y travel in millimetres. It holds until the next call, across tests.
void setBed(float width, float height)
{
    GrblSettingsMirror &machine = GrblSettingsMirror::instance();
    machine.store(SettingReply::parse(QStringLiteral("$130=%1").arg(width)));
    machine.store(SettingReply::parse(QStringLiteral("$131=%1").arg(height)));
}

// Looks the box up by object name anywhere below the panel. An unknown name gives null, which the
// callers use at once, so a renamed box has to be renamed here too.
QSpinBox *box(SvgEditWindow &panel, const char *name)
{
    return panel.findChild<QSpinBox *>(QLatin1String(name));
}

QPushButton *button(SvgEditWindow &panel, const char *name)
{
    return panel.findChild<QPushButton *>(QLatin1String(name));
}

// The smallest and largest X and Y of the lines that move, comments aside.
QRectF cutSpan(const QStringList &lines)
{
    static const QRegularExpression point(QStringLiteral("X(-?[\\d.]+)Y(-?[\\d.]+)"));
    // Start reversed, so the first point replaces all four values. A job without points returns a
    // rectangle from 1e9 to -1e9, which cannot pass for a real span.
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = point.match(line);
        // Laid-out copies are preceded by a frame written as comments, such as ;G1X25Y10; it must
        // not count as cutting.
        if (line.contains(QLatin1Char(';')) || !match.hasMatch())
            continue;
        minX = qMin(minX, match.captured(1).toDouble());
        maxX = qMax(maxX, match.captured(1).toDouble());
        minY = qMin(minY, match.captured(2).toDouble());
        maxY = qMax(maxY, match.captured(2).toDouble());
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

// Compares the four edges with an absolute tolerance, since the job's numbers are rounded to three
// decimals and an edge may be 0. An edge at 29.995 passes for 30, one at 29.98 does not.
bool near(const QRectF &a, const QRectF &b)
{
    const double tolerance = 0.01;
    return qAbs(a.left() - b.left()) < tolerance && qAbs(a.top() - b.top()) < tolerance
           && qAbs(a.right() - b.right()) < tolerance && qAbs(a.bottom() - b.bottom()) < tolerance;
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2) to (%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

} // namespace

// QtTest runs these slots in the order declared, and a test with a matching _data slot runs once
// per row of its table. Panel tests build their own panel, so a choice made in one does not reach
// the next.
class tst_SvgPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void gridFitsTheBed_data();
    void gridFitsTheBed();
    void copiesFillRowByRow();
    void copiesShiftEveryWord_data();
    void copiesShiftEveryWord();
    void oneCopyIsTheJobItself();
    void defaultSizes_data();
    void defaultSizes();
    void movesAreFound_data();
    void movesAreFound();

    void startsAtOneMillimetre();
    void drawingSetsTheSize_data();
    void drawingSetsTheSize();
    void unreadableDrawingKeepsTheSize();
    void lockKeepsTheRatio();
    void confirmLaysOutCopies();
    void confirmNeedsTheWorkArea();
    void emptyDrawingLoadsNothing();
    void jobBeyondTheTravelLoadsNothing();
    void wideGapKeepsCopiesOnTheBed();
    void pictureIsTracedAndCut();
    void failedTraceIsNeverCut();

private:
    QString writeSvg(const QString &name, const QString &size, const QString &body = QString());
    void choose(SvgEditWindow &panel, const QString &path);

    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<QTemporaryDir> m_files;
};

// Runs before each test and each data row. The bed has to be set again because some tests change
// it, and the working folder must exist because the trace of a picture is written there.
void tst_SvgPanel::init()
{
    m_data = std::make_unique<TestDataDir>();
    m_files = std::make_unique<QTemporaryDir>();
    QDir().mkpath(AppDirs::workingDir());
    setBed(200, 200);
}

// size becomes the attributes of the svg tag and body its content, so leaving out body gives a
// drawing without shapes. The file is closed on return, before a panel reads it.
QString tst_SvgPanel::writeSvg(const QString &name, const QString &size, const QString &body)
{
    const QString path = m_files->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" %1>%2</svg>").arg(size, body).toUtf8());
    }
    return path;
}

// Picks the file in the panel's open dialog.
void tst_SvgPanel::choose(SvgEditWindow &panel, const QString &path)
{
    // The answer has to be arranged first, because click() does not return until the panel has
    // finished with the dialog.
    chooseInNextFileDialog(path);
    button(panel, "btnOpenSvg")->click();
}

// The expected counts agree with (width - 10) / (piece width + gap) for columns and (height - 6) /
// (piece height + gap) for rows, rounded down. For 30 by 20 that is 190 / 35 = 5 and 194 / 25 = 7.
// For 199 by 199 the sum gives 0, yet one piece must remain.
void tst_SvgPanel::gridFitsTheBed_data()
{
    QTest::addColumn<QSizeF>("bed");
    QTest::addColumn<QSize>("piece");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("smallest pieces") << QSizeF(200, 200) << QSize(1, 1) << 5 << 31 << 32;
    QTest::newRow("30 by 20") << QSizeF(200, 200) << QSize(30, 20) << 5 << 5 << 7;
    QTest::newRow("wide gap") << QSizeF(200, 200) << QSize(30, 20) << 99 << 1 << 1;
    QTest::newRow("wider than the bed") << QSizeF(200, 200) << QSize(199, 199) << 5 << 1 << 1;
    QTest::newRow("larger bed") << QSizeF(400, 300) << QSize(30, 20) << 5 << 11 << 11;
}

void tst_SvgPanel::gridFitsTheBed()
{
    QFETCH(QSizeF, bed);
    QFETCH(QSize, piece);
    QFETCH(int, gap);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const CopyGrid grid = CopyGrid::onBed(float(bed.width()), float(bed.height()), piece.width(), piece.height(), gap);
    QCOMPARE(grid.columns, columns);
    QCOMPARE(grid.rows, rows);
    QCOMPARE(grid.capacity(), columns * rows);
}

// Seven copies at five to a row fill row 0 and begin row 1 with two. A column adds 30 + 5 = 35 to
// X, a row adds 20 + 5 = 25 to Y, so the last copy lands at X45 Y30.
void tst_SvgPanel::copiesFillRowByRow()
{
    const QStringList lines =
        SvgEditWindow::makeCopies({";first", ";second", "G1X10.000Y5.000"}, 30, 20, 5, 7, 5, 7);
    // The head outlines the whole layout in comments, X from 10 to 10 + 4 * 35 = 150 and Y from 5
    // to 30. The job's own leading comments are dropped from the copies.
    const QStringList expected = {";G90", ";F1000", ";G1X10Y30", ";G1X150Y30", ";G1X150Y5", ";G1X10Y5",
                                  ";G1X10Y30", ";M5",
                                  ";row=0 col=0", "G1X10.000Y5.000",
                                  ";row=0 col=1", "G1X45.000Y5.000",
                                  ";row=0 col=2", "G1X80.000Y5.000",
                                  ";row=0 col=3", "G1X115.000Y5.000",
                                  ";row=0 col=4", "G1X150.000Y5.000",
                                  ";row=1 col=0", "G1X10.000Y30.000",
                                  ";row=1 col=1", "G1X45.000Y30.000"};
    QCOMPARE(lines, expected);
}

// The second copy moves 35 in X and 0 in Y, so -2.5 becomes 32.500. A Y word is rewritten with
// three decimals even where its value stays the same, and a line with neither word comes through
// unchanged.
void tst_SvgPanel::copiesShiftEveryWord_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("secondCopy");
    QTest::newRow("X only") << "G1X-2.5F400" << "G1X32.500F400";
    QTest::newRow("Y only") << "G0 Y 4" << "G0 Y4.000";
    QTest::newRow("neither") << "G1Z-3" << "G1Z-3";
    QTest::newRow("spaced words") << "G1 X1 Y2" << "G1 X36.000 Y2.000";
}

void tst_SvgPanel::copiesShiftEveryWord()
{
    QFETCH(QString, line);
    QFETCH(QString, secondCopy);
    const QStringList lines = SvgEditWindow::makeCopies({"G1X0Y0", line}, 30, 20, 5, 7, 5, 2);
    // The marker is followed by the shifted G1X0Y0 and then by the line under test, hence the 2.
    QCOMPARE(lines.at(lines.indexOf(";row=0 col=1") + 2), secondCopy);
}

// A count of 1 adds no frame and no row marker, and the leading comment stays, unlike with several
// copies.
void tst_SvgPanel::oneCopyIsTheJobItself()
{
    const QStringList job = {";head", "G1X10.000Y5.000", "M5"};
    QCOMPARE(SvgEditWindow::makeCopies(job, 30, 20, 5, 7, 5, 1), job);
}

// Once the longer side reaches 200 it is set to 20, and the other follows from ratio = width /
// height: 300 x 150 gives 20 and 20 / 2 = 10, 150 x 250 gives 20 * 0.6 = 12 and 20. Smaller
// drawings keep their size. A square does not count as width first.
void tst_SvgPanel::defaultSizes_data()
{
    QTest::addColumn<QSizeF>("drawing");
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("widthFirst");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("large and wide") << QSizeF(300, 150) << true << 2.0 << true << 20 << 10;
    QTest::newRow("small") << QSizeF(100, 50) << true << 2.0 << true << 100 << 50;
    QTest::newRow("large and tall") << QSizeF(150, 250) << true << 0.6 << false << 12 << 20;
    QTest::newRow("square at the threshold") << QSizeF(200, 200) << true << 1.0 << false << 20 << 20;
    // Without a positive height there is no ratio to work out, so it falls back to 1 and both
    // sizes are 0. QSizeF() has -1 for both sides.
    QTest::newRow("no height") << QSizeF(300, 0) << false << 1.0 << true << 0 << 0;
    QTest::newRow("nothing") << QSizeF() << false << 1.0 << true << 0 << 0;
}

void tst_SvgPanel::defaultSizes()
{
    QFETCH(QSizeF, drawing);
    QFETCH(bool, known);
    QFETCH(double, ratio);
    QFETCH(bool, widthFirst);
    QFETCH(int, width);
    QFETCH(int, height);
    const DefaultArtSize size = DefaultArtSize::of(drawing, QSizeF(200, 200));
    QCOMPARE(size.known, known);
    QCOMPARE(size.ratio, ratio);
    QCOMPARE(size.widthFirst, widthFirst);
    QCOMPARE(size.width, width);
    QCOMPARE(size.height, height);
}

// Raising or lowering the tool with G1Z0 is no move in this sense, nor is a move inside a comment.
// This tells a job that has just head and tool lines from one that cuts.
void tst_SvgPanel::movesAreFound_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("moves");
    QTest::newRow("knife job of nothing") << QStringList{"G90", "F1000", "G1Z0", "F1000"} << false;
    QTest::newRow("head only") << QStringList{";G90", ";G1X0Y10", ";M5"} << false;
    QTest::newRow("nothing") << QStringList() << false;
    QTest::newRow("one cut") << QStringList{"G90", "G1X0.000Y10.000F2000"} << true;
}

void tst_SvgPanel::movesAreFound()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, moves);
    QCOMPARE(jobHasMoves(lines), moves);
}

void tst_SvgPanel::startsAtOneMillimetre()
{
    SvgEditWindow panel;
    QVERIFY(panel.isHidden());
    QCOMPARE(box(panel, "spinBox_W")->value(), 1);
    QCOMPARE(box(panel, "spinBox_H")->value(), 1);
    QCOMPARE(box(panel, "spinBox_Space")->value(), 5);
    QCOMPARE(box(panel, "spinBox_nums")->value(), 1);
    QCOMPARE(box(panel, "spinBox_nums")->maximum(), 992);
    QCOMPARE(box(panel, "spinBox_W")->maximum(), 199);
    QCOMPARE(panel.size(), QSize(583, 460));

    // A wider gap leaves room for fewer copies; a larger bed for more.
    box(panel, "spinBox_Space")->setValue(9);
    QCOMPARE(box(panel, "spinBox_nums")->maximum(), 19 * 19);
    setBed(400, 300);
    // The sides start out locked together; the lock is released so that 30 and 20 can be set
    // independently.
    button(panel, "btn_lock")->click();
    box(panel, "spinBox_W")->setValue(30);
    box(panel, "spinBox_H")->setValue(20);
    // Read after both sides were set, so bed, piece and gap are all the new ones: 10 columns times
    // 10 rows, as 294 / 29 rounds down to 10.
    QCOMPARE(box(panel, "spinBox_nums")->maximum(), int(390 / 39) * int(294 / 29));
}

void tst_SvgPanel::drawingSetsTheSize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("large and wide") << "width=\"300\" height=\"150\"" << 20 << 10;
    QTest::newRow("small") << "width=\"100\" height=\"50\"" << 100 << 50;
    QTest::newRow("large and tall") << "width=\"150\" height=\"250\"" << 12 << 20;
}

void tst_SvgPanel::drawingSetsTheSize()
{
    QFETCH(QString, size);
    QFETCH(int, width);
    QFETCH(int, height);
    SvgEditWindow panel;
    choose(panel, writeSvg("art.SVG", size, "<rect width=\"10\" height=\"10\"/>"));
    QCOMPARE(box(panel, "spinBox_W")->value(), width);
    QCOMPARE(box(panel, "spinBox_H")->value(), height);
}

// A height of 0 gives no ratio, so choosing the file must change neither box. The height of 30
// comes from the lock, which had followed the width at ratio 1 beforehand.
void tst_SvgPanel::unreadableDrawingKeepsTheSize()
{
    SvgEditWindow panel;
    box(panel, "spinBox_W")->setValue(30);
    choose(panel, writeSvg("broken.svg", "width=\"300\" height=\"0\""));
    QCOMPARE(box(panel, "spinBox_W")->value(), 30);
    QCOMPARE(box(panel, "spinBox_H")->value(), 30);
    // The ratio stays 1.
    box(panel, "spinBox_W")->setValue(40);
    QCOMPARE(box(panel, "spinBox_H")->value(), 40);
}

// The drawing's ratio is 150 / 100 = 1.5, so a width of 45 sets the height to 45 / 1.5 = 30.
void tst_SvgPanel::lockKeepsTheRatio()
{
    SvgEditWindow panel;
    choose(panel, writeSvg("art.svg", "width=\"150\" height=\"100\""));
    QSpinBox *height = box(panel, "spinBox_H");
    // The panel has to set the height quietly: a valueChanged would reach the same listeners as a
    // height the user typed.
    QSignalSpy heightChanges(height, QOverload<int>::of(&QSpinBox::valueChanged));
    box(panel, "spinBox_W")->setValue(45);
    QCOMPARE(height->value(), 30);
    QCOMPARE(heightChanges.count(), 0);

    button(panel, "btn_lock")->click();
    QVERIFY(button(panel, "btn_lock")->styleSheet().contains("unlock.png"));
    box(panel, "spinBox_W")->setValue(60);
    QCOMPARE(height->value(), 30);
}

void tst_SvgPanel::confirmLaysOutCopies()
{
    myGraphicsView view;
    auto *panel = new SvgEditWindow(&view);
    view.setImportPanel(panel);
    // Start from values other than those expected at the end, so the checks show that loading the
    // job sets the mode and clears the increments.
    view.setIncrementMode(myGraphicsView::PhoneSet);
    view.setXIncrementHisPaper(3);
    view.setYIncrementHisPaper(4);
    view.setXIncrementCurPaper(5);
    view.setYIncrementCurPaper(6);
    // Watches the view instead of the panel, so the job counts when it has been passed on from one
    // to the other.
    QSignalSpy loads(&view, &myGraphicsView::loadGcode);

    choose(*panel, writeSvg("square.svg", "width=\"100\" height=\"100\" viewBox=\"0 0 100 100\"",
                            "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"none\" stroke=\"none\"/>"));
    box(*panel, "spinBox_W")->setValue(10);
    QCOMPARE(box(*panel, "spinBox_H")->value(), 10);
    box(*panel, "spinBox_nums")->setValue(2);
    button(*panel, "btnConfirm")->click();

    QCOMPARE(loads.count(), 1);
    const QStringList lines = loads.at(0).at(0).toStringList();
    // The second copy sits 10 + 5 = 15 further along X. The search text includes the letter X, so
    // Y10.000 stays as it is.
    QStringList shifted;
    for (const QString &line : kKnifeSquare)
        shifted << QString(line).replace("X0.000", "X15.000").replace("X10.000", "X25.000");
    // The frame spans both copies, X from 0 to 15 + 10 = 25. The 50 lines are 8 of head, 2 markers
    // and twice the 20 lines of the square.
    const QStringList expected = QStringList{";G90", ";F1000", ";G1X0Y10", ";G1X25Y10", ";G1X25Y0",
                                             ";G1X0Y0", ";G1X0Y10", ";M5", ";row=0 col=0"}
                                 + kKnifeSquare + QStringList{";row=0 col=1"} + shifted;
    QCOMPARE(lines.size(), 50);
    QCOMPARE(lines, expected);
    QVERIFY(lines.contains("G1X15.000Y10.000F2000"));
    QCOMPARE(view.incrementMode(), int(myGraphicsView::PaperSet));
    QCOMPARE(view.xIncrementHisPaper(), 0.0);
    QCOMPARE(view.yIncrementHisPaper(), 0.0);
    QCOMPARE(view.xIncrementCurPaper(), 0.0);
    QCOMPARE(view.yIncrementCurPaper(), 0.0);
    QVERIFY(panel->isHidden());

    // The art stays chosen: a second confirm cuts it again.
    button(*panel, "btnConfirm")->click();
    QCOMPARE(loads.count(), 2);
    QCOMPARE(loads.at(1).at(0).toStringList(), expected);
}

// The parent is a plain widget here and no myGraphicsView, so confirm loads nothing even with a
// drawing chosen.
void tst_SvgPanel::confirmNeedsTheWorkArea()
{
    QWidget elsewhere;
    auto *panel = new SvgEditWindow(&elsewhere);
    QSignalSpy loads(panel, &SvgEditWindow::loadGcode);
    button(*panel, "btnConfirm")->click();  // nothing chosen: only hides
    choose(*panel, writeSvg("square.svg", "width=\"100\" height=\"100\"", "<rect width=\"100\" height=\"100\"/>"));
    button(*panel, "btnConfirm")->click();
    QCOMPARE(loads.count(), 0);
}

// The file is readable but has no shapes. Three copies make the case harder, since a frame and row
// markers could fill the list without a single move in it.
void tst_SvgPanel::emptyDrawingLoadsNothing()
{
    myGraphicsView view;
    auto *panel = new SvgEditWindow(&view);
    QSignalSpy loads(panel, &SvgEditWindow::loadGcode);
    choose(*panel, writeSvg("empty.svg", "width=\"100\" height=\"100\""));
    box(*panel, "spinBox_nums")->setValue(3);
    QString told;
    // Arranged before the click, because the box opens and is answered while click() is still
    // running.
    answerNextMessageBox(QMessageBox::Ok, &told);
    button(*panel, "btnConfirm")->click();
    QCOMPARE(loads.count(), 0);
    QVERIFY(!told.isEmpty());
}

// Art larger than the machine travels is never loaded.
void tst_SvgPanel::jobBeyondTheTravelLoadsNothing()
{
    // The width box accepts 150 in spite of this smaller travel, so the limit has to be checked
    // when the job is confirmed.
    setBed(100, 100);
    myGraphicsView view;
    auto *panel = new SvgEditWindow(&view);
    QSignalSpy loads(panel, &SvgEditWindow::loadGcode);
    choose(*panel, writeSvg("square.svg", "width=\"100\" height=\"100\" viewBox=\"0 0 100 100\"",
                            "<rect width=\"100\" height=\"100\" fill=\"none\" stroke=\"none\"/>"));
    box(*panel, "spinBox_W")->setValue(150);
    QCOMPARE(box(*panel, "spinBox_H")->value(), 150);
    QString told;
    answerNextMessageBox(QMessageBox::Ok, &told);
    button(*panel, "btnConfirm")->click();
    QCOMPARE(loads.count(), 0);
    QVERIFY2(told.contains(QStringLiteral("机器的行程（100.0 × 100.0 mm）")), qPrintable(told));
}

// At a gap of 5 the bed takes 5 * 7 = 35 pieces, at 99 it takes one. Confirm has to work out the
// grid again instead of relying on the count box.
void tst_SvgPanel::wideGapKeepsCopiesOnTheBed()
{
    myGraphicsView view;
    auto *panel = new SvgEditWindow(&view);
    QSignalSpy loads(panel, &SvgEditWindow::loadGcode);
    choose(*panel, writeSvg("bar.svg", "width=\"30\" height=\"20\" viewBox=\"0 0 30 20\"",
                            "<rect width=\"30\" height=\"20\" fill=\"none\" stroke=\"none\"/>"));
    button(*panel, "btn_lock")->click();
    box(*panel, "spinBox_W")->setValue(30);
    box(*panel, "spinBox_H")->setValue(20);
    box(*panel, "spinBox_nums")->setValue(35);
    QCOMPARE(box(*panel, "spinBox_nums")->value(), 35);
    // The count asked for before the gap was raised no longer fits.
    {
        // With signals blocked the panel does not hear of the new gap, so the count stays at 35.
        // The block ends with the braces, before confirm is pressed.
        const QSignalBlocker quiet(box(*panel, "spinBox_Space"));
        box(*panel, "spinBox_Space")->setValue(99);
    }
    button(*panel, "btnConfirm")->click();
    QCOMPARE(loads.count(), 1);
    const QRectF span = cutSpan(loads.at(0).at(0).toStringList());
    QVERIFY2(QRectF(0, 0, 200, 200).contains(span), qPrintable(describe(span)));
    QVERIFY2(near(span, QRectF(0, 0, 30, 20)), qPrintable(describe(span)));
}

void tst_SvgPanel::pictureIsTracedAndCut()
{
    QImage picture(100, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so it no longer holds the image
    // when save() runs.
    QPainter(&picture).fillRect(30, 20, 40, 20, Qt::black);
    const QString path = m_files->filePath("block.png");
    QVERIFY(picture.save(path));

    myGraphicsView view;
    auto *panel = new SvgEditWindow(&view);
    QSignalSpy loads(panel, &SvgEditWindow::loadGcode);
    choose(*panel, path);

    QFile traced(AppDirs::workingDir() + "/potrace.svg");
    QVERIFY(traced.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&traced);
    QVERIFY(svg.readNextStartElement());
    // One pixel becomes one point. The group inside counts in tenths of a point with Y upwards,
    // and its transform turns that over: y = 600 lands at 60 - 60 = 0, the top edge.
    QCOMPARE(svg.attributes().value("width").toString(), QString("100.000000pt"));
    QCOMPARE(svg.attributes().value("height").toString(), QString("60.000000pt"));
    while (svg.readNextStartElement() && svg.name() != QLatin1String("g"))
        svg.skipCurrentElement();
    QCOMPARE(svg.attributes().value("transform").toString(),
             QString("translate(0.000000,60.000000) scale(0.100000,-0.100000)"));

    button(*panel, "btn_lock")->click();
    box(*panel, "spinBox_W")->setValue(40);
    box(*panel, "spinBox_H")->setValue(20);
    button(*panel, "btnConfirm")->click();
    QCOMPARE(loads.count(), 1);
    const QRectF span = cutSpan(loads.at(0).at(0).toStringList());
    // The size applies to the traced block without its white margin. Scaled as part of the whole
    // picture, the block would be 40 * 40 / 100 = 16 wide and would not begin at 0.
    QVERIFY2(near(span, QRectF(0, 0, 40, 20)), qPrintable(describe(span)));
}

// The first picture is traced so that a potrace.svg exists. If the failed second trace left it
// behind as the chosen art, confirm would cut the wrong picture.
void tst_SvgPanel::failedTraceIsNeverCut()
{
    QImage picture(100, 60, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString first = m_files->filePath("first.png");
    const QString second = m_files->filePath("second.jpg");
    QVERIFY(picture.save(first));
    QVERIFY(picture.save(second));

    myGraphicsView view;
    auto *panel = new SvgEditWindow(&view);
    QSignalSpy loads(panel, &SvgEditWindow::loadGcode);
    choose(*panel, first);
    QVERIFY(QFile::exists(AppDirs::workingDir() + "/potrace.svg"));

    // Without the potrace program the second picture cannot be traced.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", m_files->path().toLocal8Bit());
    QString told;
    answerNextMessageBox(QMessageBox::Ok, &told);
    choose(*panel, second);
    // Put back before the checks, because a failed QVERIFY leaves the function at once and later
    // tests need potrace again.
    qputenv("PATH", path);
    QVERIFY(told.contains("second.jpg"));
    QVERIFY(!QFile::exists(AppDirs::workingDir() + "/potrace.svg"));

    button(*panel, "btnConfirm")->click();
    QCOMPARE(loads.count(), 0);

    // A file that is no picture is refused alike.
    QFile garbage(m_files->filePath("garbage.png"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture");
    garbage.close();
    answerNextMessageBox(QMessageBox::Ok, &told);
    choose(*panel, garbage.fileName());
    QVERIFY(told.contains("garbage.png"));
    button(*panel, "btnConfirm")->click();
    QCOMPARE(loads.count(), 0);
}

// Widgets need the application object, so it is created first and outlives the test object. The
// number of failures becomes the exit code.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    tst_SvgPanel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_svgpanel.moc"
