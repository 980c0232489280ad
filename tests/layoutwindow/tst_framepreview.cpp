// The frame preview traces the selected item on the machine; the simulation
// button replays the layout's job in a window of its own.
#include "globalerrortips.h"
#include "itemframepreview.h"
#include "layergraphicsscene.h"
#include "layergraphicsshapes.h"
#include "modalanswer.h"
#include "prompterrorwidget.h"
#include "simulation.h"
#include "windowfixture.h"

#include <QCloseEvent>
#include <QToolButton>
#include <QtTest>

namespace {

// A simulation window that only keeps the job it was given. Like the real
// window it announces its closing with `destroyed` and stays alive.
class SimulationStandIn : public QWidget
{
public:
    // Qt::Window makes this a top-level window although it has a parent, so it shows and closes by
    // itself while the parent still deletes it in the end.
    SimulationStandIn(QWidget *parent, const QStringList &lines)
        : QWidget(parent, Qt::Window)
        , lines(lines)
    {
    }
    QStringList lines;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        emit destroyed(nullptr);
        QWidget::closeEvent(event);
    }
};

// The position is the item's centre, and canvas Y is the machine's Y negated: 20 x 10 at (50, -30)
// covers machine X 40 to 60 and Y 25 to 35. The run speed set here comes back as F3000, the first
// command of a trace.
layerGraphicsItemRect *addRectangle(layerMainWindow &window, QSizeF size, QPointF pos, bool fill = false)
{
    ItemCreateInfo info;
    info.size = size;
    info.fill = fill;
    info.lineOnly = !fill;
    auto *item = new layerGraphicsItemRect(info);
    item->setPos(pos);
    item->setRunSpeed(3000);
    item->setLaserPowerPercent(50);
    window.getScene()->addItem(item);
    return item;
}

QStringList slashed(const QString &text)
{
    return text.split(QStringLiteral(" / "));
}

int toastCount()
{
    return GlobalErrorTips::instance()->toastList().size();
}

// Returns a null string when no toast is listed, because constLast() needs a list that is not
// empty.
QString lastToast()
{
    const auto &toasts = GlobalErrorTips::instance()->toastList();
    return toasts.isEmpty() ? QString() : toasts.constLast()->text();
}

} // namespace

class tst_FramePreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void traceOfTheSelectedItem_data();
    void traceOfTheSelectedItem();
    void serialLinkRepeatsUntilStopped();
    void itemBeyondTheCanvasIsRefused();
    void onlyTheFirstSelectedItemIsTraced();
    void nothingSelectedFillsNothing();
    void emptyCanvasOpensNoSimulation();
    void compensationWhileASimulationIsOpen();
    void realSimulationWindowFromTheButton();

private:
    // One main window serves all tests of this class, so its link type, preview speed and command
    // list carry over from one test to the next. A test sets what it depends on and puts back what
    // others expect.
    std::unique_ptr<FakeMainWindow> mainWindow;
    QList<SimulationStandIn *> simulations;
    void useStandIns(layerMainWindow &window);
};

void tst_FramePreview::initTestCase()
{
    mainWindow = std::make_unique<FakeMainWindow>();
    GlobalErrorTips::instance(mainWindow.get());
}

void tst_FramePreview::useStandIns(layerMainWindow &window)
{
    // The factory captures this test object and appends to its list, so a call to openSimulation()
    // that opens a window shows up as one more entry in simulations.
    window.setSimulationWindowFactory([this](QWidget *parent, const QStringList &lines) {
        auto *standIn = new SimulationStandIn(parent, lines);
        simulations << standIn;
        return standIn;
    });
}

void tst_FramePreview::traceOfTheSelectedItem_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("trace");
    // The trace starts at the lower-left corner (40, 25), then goes up, right, down and back to
    // the start. F1200 is the main window's preview speed, given after the first move.
    const QString upright = "G90 G1 X40 Y25 / F1200 / G1 X40 Y35 / G1 X60 Y35 / G1 X60 Y25 / G1 X40 Y25";
    QTest::newRow("upright") << QSizeF(20, 10) << QPointF(50, -30) << 0.0 << upright;
    // The corners turn with the item about its centre, and so does the starting point: the corner
    // 10 left and 5 below the centre ends up 5 left and 10 above it, at (45, 40). The extent
    // becomes X 45 to 55, Y 20 to 40.
    QTest::newRow("turned 90") << QSizeF(20, 10) << QPointF(50, -30) << 90.0
                               << "G90 G1 X45 Y40 / F1200 / G1 X55 Y40 / G1 X55 Y20 / G1 X45 Y20 / G1 X45 Y40";
    // The size is cut to whole millimetres, 20.7 x 10.9 to 20 x 10, which gives the same trace as
    // the upright row.
    QTest::newRow("fractions dropped") << QSizeF(20.7, 10.9) << QPointF(50, -30) << 0.0 << upright;
    // A side that drops to 0 collapses the whole frame. The five points stay on the centre (50,
    // 30), although the height of 30 alone would span Y 15 to 45.
    QTest::newRow("narrower than 1 mm") << QSizeF(0.5, 30) << QPointF(50, -30) << 0.0
                                        << "G90 G1 X50 Y30 / F1200 / G1 X50 Y30 / G1 X50 Y30 / G1 X50 Y30 / G1 X50 Y30";
    // Lower-left corner on the work origin, which is the canvas corner.
    QTest::newRow("flush with the canvas corner") << QSizeF(20, 10) << QPointF(10, -5) << 0.0
                                                  << "G90 G1 X0 Y0 / F1200 / G1 X0 Y10 / G1 X20 Y10 / G1 X20 Y0 / G1 X0 Y0";
    // Covers the same area as the row before, but the start is now the opposite corner (20, 10).
    // Corners lying exactly on 0 have to pass the travel check after a rotation too.
    QTest::newRow("flush, turned half") << QSizeF(20, 10) << QPointF(10, -5) << 180.0
                                        << "G90 G1 X20 Y10 / F1200 / G1 X20 Y0 / G1 X0 Y0 / G1 X0 Y10 / G1 X20 Y10";
}

void tst_FramePreview::traceOfTheSelectedItem()
{
    QFETCH(QSizeF, size);
    QFETCH(QPointF, pos);
    QFETCH(double, angle);
    QFETCH(QString, trace);
    layerMainWindow window(mainWindow.get(), mainWindow.get());
    mainWindow->wifi = true;
    layerGraphicsItemRect *item = addRectangle(window, size, pos);
    item->setRotateAngle(angle);
    item->setSelected(true);

    QVERIFY(window.execPreview());
    // Dropping the first move and the feed rate leaves the four edges of one lap. Over wifi the
    // frame is traced three times: 1 speed line + 6 + 4 + 4 = 15 commands.
    const QStringList edges = slashed(trace).mid(2);
    const QStringList expected = QStringList{"F3000"} + slashed(trace) + edges + edges;
    QCOMPARE(mainWindow->cmdCommands.toList(), expected);
    QCOMPARE(mainWindow->cmdCommands.size(), 15);
}

void tst_FramePreview::serialLinkRepeatsUntilStopped()
{
    layerMainWindow window(mainWindow.get(), mainWindow.get());
    mainWindow->wifi = false;
    mainWindow->previewSpeed = 900;
    addRectangle(window, {20, 10}, {50, -30})->setSelected(true);
    QVERIFY(window.execPreview());
    // Over the serial link the laps are queued in advance: 3 leading commands and 501 laps of 4
    // edges make 2007. The last one ends on the starting corner.
    QCOMPARE(mainWindow->cmdCommands.size(), 2007);
    QCOMPARE(mainWindow->cmdCommands.at(2), QStringLiteral("F900"));
    QCOMPARE(mainWindow->cmdCommands.constLast(), QStringLiteral("G1 X40 Y25"));
    // The main window is shared, and the expected traces of the other test contain F1200.
    mainWindow->previewSpeed = 1200;
}

void tst_FramePreview::itemBeyondTheCanvasIsRefused()
{
    layerMainWindow window(mainWindow.get(), mainWindow.get());
    // A centre at X 9.99 with a width of 20 puts the left edge at -0.01, just outside the travel,
    // while Y runs exactly from 0 to 10. The excess is kept small to show that the check has no
    // tolerance of that size.
    addRectangle(window, {20, 10}, {9.99, -5})->setSelected(true);
    // A marker in the command list shows that a refused preview neither clears nor extends what
    // was there.
    mainWindow->cmdCommands = {QStringLiteral("kept")};
    QString said;
    // The answer has to be arranged before execPreview(), which does not return while its modal
    // message box is open.
    answerNextMessageBox(QMessageBox::Ok, &said);
    QVERIFY(!window.execPreview());
    QCOMPARE(said, QStringLiteral("The layout item rectangle (X -0.01, Y 10.00) reaches beyond the machine's travel: "
                                  "it moves over X -0.01 … 19.99, Y 0.00 … 10.00 mm; the travel spans X 0.00 … "
                                  "200.00, Y 0.00 … 200.00 mm."));
    QCOMPARE(mainWindow->cmdCommands, QVector<QString>{QStringLiteral("kept")});
}

void tst_FramePreview::onlyTheFirstSelectedItemIsTraced()
{
    layerMainWindow window(mainWindow.get(), mainWindow.get());
    mainWindow->wifi = true;
    addRectangle(window, {20, 10}, {50, -30})->setSelected(true);
    addRectangle(window, {30, 30}, {100, -100})->setSelected(true);
    // Qt promises no order for selectedItems(), so the test asks the scene which item comes first
    // instead of assuming the one added first.
    const auto *first = dynamic_cast<layerGraphicsItem *>(window.getScene()->selectedItems().constFirst());
    QVERIFY(first);
    QVERIFY(window.execPreview());
    // The width tells the two rectangles apart. The 30 x 30 one centred on (100, -100) has its
    // lower-left corner at 85, 85. The start move is at index 1, after the speed line.
    const QString start = first->getSize().width() == 20 ? "G90 G1 X40 Y25" : "G90 G1 X85 Y85";
    QCOMPARE(mainWindow->cmdCommands.at(1), start);
}

void tst_FramePreview::nothingSelectedFillsNothing()
{
    layerMainWindow window(mainWindow.get(), mainWindow.get());
    addRectangle(window, {20, 10}, {50, -30});
    window.getScene()->clearSelection();
    mainWindow->cmdCommands = {QStringLiteral("kept")};
    // With nothing selected the preview gives up silently: it returns false, shows no new toast
    // and leaves the command list alone.
    const int before = toastCount();
    QVERIFY(!window.execPreview());
    QCOMPARE(toastCount(), before);
    QCOMPARE(mainWindow->cmdCommands.size(), 1);
}

void tst_FramePreview::emptyCanvasOpensNoSimulation()
{
    layerMainWindow window(mainWindow.get(), mainWindow.get());
    useStandIns(window);
    simulations.clear();
    window.openSimulation();
    // The empty canvas is reported by a toast before any window is made, so the factory is not
    // called and the open flag stays false.
    QCOMPARE(lastToast(), QStringLiteral("画布没有任何图案"));
    QVERIFY(!window.simulationOpen);
    QVERIFY(simulations.isEmpty());
}

// Threshold rows carry a speed compensation except in the simulation: while
// any simulation window the editor opened is open, every generation leaves
// it out, whatever order the windows close in and however often each says so.
void tst_FramePreview::compensationWhileASimulationIsOpen()
{
    layerMainWindow window(mainWindow.get(), mainWindow.get());
    useStandIns(window);
    simulations.clear();
    // A filled rectangle is needed, since the compensation this test looks for is carried by
    // threshold rows.
    addRectangle(window, {20, 10}, {50, -30}, true);
    const QList<QString> normal = window.savePicToGcode();

    window.openSimulation();
    QCOMPARE(simulations.size(), 1);
    const QStringList simulated = simulations.at(0)->lines;
    QVERIFY(!simulated.isEmpty());
    // Without a difference between the two outputs the comparisons below would prove nothing.
    QVERIFY(simulated != QStringList(normal));
    QVERIFY(simulations.at(0)->isVisible());
    QVERIFY(window.simulationOpen);
    QCOMPARE(QStringList(window.savePicToGcode()), simulated);

    window.openSimulation();
    QCOMPARE(simulations.size(), 2);
    // One of two windows closes, so the flag must stay set until the other has closed too. A plain
    // reset on the first announcement would fail here.
    simulations.at(0)->close();
    QVERIFY(window.simulationOpen);
    QCOMPARE(QStringList(window.savePicToGcode()), simulated);

    simulations.at(1)->close();
    QVERIFY(!window.simulationOpen);
    QCOMPARE(window.savePicToGcode(), normal);

    // A third window, then the first two are really deleted: their second
    // announcement changes nothing.
    window.openSimulation();
    // Both were closed earlier and now announce themselves again from their destructors. If these
    // repeats were counted, the third window would wrongly pass for closed.
    delete simulations.at(0);
    delete simulations.at(1);
    QVERIFY(window.simulationOpen);
    simulations.at(2)->close();
    QVERIFY(!window.simulationOpen);
}

void tst_FramePreview::realSimulationWindowFromTheButton()
{
    // Held by pointer so that the end of the test can destroy the editor at a chosen moment.
    auto window = std::make_unique<layerMainWindow>(mainWindow.get(), mainWindow.get());
    addRectangle(*window, {20, 10}, {50, -30});
    QToolButton *button = control<QToolButton>(window.get(), "toolButton_simulation");
    // click() does nothing on a disabled button.
    button->setEnabled(true);
    button->click();
    const QList<simulation *> opened = window->findChildren<simulation *>();
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.at(0)->isVisible());
    QVERIFY(!opened.at(0)->sourceLines().isEmpty());
    QVERIFY(window->simulationOpen);

    // The flag has to fall as soon as the window closes, while the object itself goes later
    // through the event loop. The QPointer turns null at that moment, and the flag is checked once
    // more after it.
    QPointer<simulation> closed = opened.at(0);
    closed->close();
    QVERIFY(!window->simulationOpen);
    QTRY_VERIFY(closed.isNull());
    QVERIFY(!window->simulationOpen);

    // Closing the editor with a simulation window still open.
    button->click();
    QCOMPARE(window->findChildren<simulation *>().size(), 1);
    // Deleting the editor also deletes its child simulation window, which announces its end while
    // the editor is being torn down. There is nothing left to compare; the step passes by not
    // crashing.
    window.reset();
}

// The caller must have created the application object first, because the tests build widgets. The
// result is 0 when all tests passed.
int runFramePreviewTests(int argc, char **argv)
{
    tst_FramePreview test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_framepreview.moc"
