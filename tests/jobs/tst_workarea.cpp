/*
 * Checks the work area's scene and view without the real main window. Scene tests paint the
 * foreground into a recording paint engine and compare lines and labels as numbers; some view
 * tests grab the viewport and look at pixels. FakeHost takes the main window's place: it answers
 * the view's questions from plain fields and counts what the view asks of it, so a test can set a
 * state, click a button and read the effect. init() builds host, view and scene anew for each
 * test, linked by ownership so that deleting the host in cleanup() deletes all three.
 */
#include "depthruler.h"
#include "mainwindowrig.h"
#include "mygraphicsscene.h"
#include "mygraphicsview.h"
#include "workareahost.h"
#include "workareaimportpanel.h"

#include <QMimeData>
#include <QPaintEngine>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// What a painter drew: lines with their pen, and texts with their baseline.
struct DrawnLine
{
    QLineF line;
    QColor colour;
    Qt::PenStyle style;
    // The pen's own width, before any transform. paintForeground() sets none, so it is in scene
    // units.
    double width;
};

struct DrawnText
{
    QString text;
    QPointF baseline;
};

// Keeps lines and texts and drops all other drawing. It claims all features so that QPainter hands
// the calls over instead of emulating them by other means.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    // QPainter becomes active only if this returns true; there is no surface to prepare.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Nothing is stored here because drawLines() asks the painter for its current pen.
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawLines(const QLineF *drawn, int count) override
    {
        // One pen holds for the whole batch, so reading it once is enough.
        const QPen pen = painter()->pen();
        for (int k = 0; k < count; ++k)
            lines.append({drawn[k], pen.color(), pen.style(), pen.widthF()});
    }
    void drawTextItem(const QPointF &baseline, const QTextItem &item) override
    {
        texts.append({item.text(), baseline});
    }
    Type type() const override { return QPaintEngine::User; }

    QVector<DrawnLine> lines;
    QVector<DrawnText> texts;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const but has to give out a pointer that can be changed.
    // The recording lives and dies with the device.
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // The values agree with one another: 1000 pixels at 96 per inch are 1000 / 96 * 25.4 =
        // 264.6 mm, given as 264.
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 264;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this metric by the same scale, which gives a pixel ratio of 1; the 0
            // returned below would make it 0.
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
};

// The scene with its painting open to the tests.
class PaintedScene : public myGraphicsScene
{
public:
    using myGraphicsScene::drawForeground;
};

// What the scene draws in front of its items over the exposed rectangle, in
// scene coordinates.
RecordingEngine *paintForeground(PaintedScene &scene, const QRectF &exposed, RecordingDevice &device)
{
    // The painter ends when this function returns, but the recording stays in the device. The
    // returned pointer is good as long as the caller's device lives.
    QPainter painter(&device);
    scene.drawForeground(&painter, exposed);
    return &device.engine;
}

// Colour tells the kinds of line apart: the grid is drawn in kGridColour and the axes in gray. The
// order of drawing is kept.
QVector<DrawnLine> linesOf(const RecordingEngine &engine, const QColor &colour)
{
    QVector<DrawnLine> found;
    for (const DrawnLine &line : engine.lines)
        if (line.colour == colour)
            found.append(line);
    return found;
}

// Has to equal the scene's grid colour including the alpha of 30, or linesOf() finds no grid line.
const QColor kGridColour(0, 0, 0, 30);

// The names of the grid lines on one axis: 21 steps from -100 to 100 less the zero, so 20 texts.
QStringList tenSteps()
{
    QStringList texts;
    for (int k = -100; k <= 100; k += 10)
        if (k != 0)
            texts << QString::number(k);
    return texts;
}

// The main window as the view sees it: it counts what the view asks of it.
class FakeHost : public QWidget, public WorkAreaHost
{
public:
    FakeHost()
    {
        // The name of the real main window; viewWithoutMainWindow() uses other names.
        setObjectName(QStringLiteral("frmMain"));
        resize(800, 600);
    }

    void applyJobOffset() override
    {
        ++offsetsApplied;
        // Noted at the moment of the call, because a reset changes the value again straight
        // afterwards.
        appliedCurX << view->phoneSet().curX;
    }
    bool loadRefusedWhileSending() override { return sending; }
    const QList<QString> &programLines() const override { return lines; }
    int getWorkMode() const override { return workMode; }
    void placeGraphicsViewTexts() override { ++textPlacements; }

    // Has to be set before an offset is applied, as applyJobOffset() reads through it; init() does
    // so.
    myGraphicsView *view = nullptr;
    int offsetsApplied = 0;
    QList<double> appliedCurX;   // the phone set's Cur X at each call
    bool sending = false;
    // Empty stands for no job. toggleFollowsTheJob() fills it to make a job appear.
    QList<QString> lines;
    int workMode = 0;
    int textPlacements = 0;
};

class FakeImportPanel : public WorkAreaImportPanel
{
public:
    // The fixed size lets overlaysLayOut() expect exact numbers.
    FakeImportPanel() { resize(200, 150); }
    void retranslate() override { ++retranslations; }
    int retranslations = 0;
};

QColor pixel(const QImage &image, const QPoint &at)
{
    return image.pixelColor(at);
}

} // namespace

class tst_WorkArea : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The scene
    void gridSkipsTheAxes();
    void labelsNameTheGridLines();
    void axesSolidOnThePositiveSide_data();
    void axesSolidOnThePositiveSide();
    void linesAreOneScreenPixelWide();
    void zoomedCornerStopsAtTheBed();
    void regionIsStoredOnly();

    // The view
    void offsetButtonsChangeTheirSet_data();
    void offsetButtonsChangeTheirSet();
    void threeClicksThreePlacements();
    void otherIncrementModesChangeNothing();
    void resetMovesBackAndClears();
    void nothingChangesWhileSending();
    void viewWithoutMainWindow();
    void toggleFollowsTheJob();
    void overlaysLayOut();
    void wheelZoomsAboutTheCursor();
    void importPanelDimsAndPassesItsCode();
    void depthRuler_data();
    void depthRuler();
    void rulerOnlyInFilmCutting();
    void pressesDropsAndShowing();

private:
    // Owns the view as its child widget, and through the view the scene; the two pointers below
    // are borrowed.
    std::unique_ptr<FakeHost> m_host;
    myGraphicsView *m_view = nullptr;
    myGraphicsScene *m_scene = nullptr;
};

void tst_WorkArea::init()
{
    m_host = std::make_unique<FakeHost>();
    m_view = new myGraphicsView(m_host.get());
    // The view is linked to its host explicitly; being a child of it is not what these tests rely
    // on.
    m_view->setHost(m_host.get());
    m_view->resize(800, 600);
    m_host->view = m_view;
    m_scene = new myGraphicsScene(m_view);
    // A bed of 200 by 200 with the origin in its middle, so both signs of both axes are on it.
    m_scene->setSceneRect(-100, -100, 200, 200);
    m_view->setScene(m_scene);
}

void tst_WorkArea::cleanup()
{
    // Deletes the view and the scene as well, so their pointers are cleared next.
    m_host.reset();
    m_view = nullptr;
    m_scene = nullptr;
}

// ---------------------------------------------------------------------------
// The scene

void tst_WorkArea::gridSkipsTheAxes()
{
    PaintedScene scene;
    scene.setSceneRect(-100, -100, 200, 200);
    RecordingDevice device;
    // The exposed area reaches 50 beyond the bed on each side, so lines that end at 100 were
    // stopped by the bed and not by the exposure.
    const RecordingEngine *drawn = paintForeground(scene, QRectF(-150, -150, 300, 300), device);
    QList<int> vertical;
    QList<int> horizontal;
    for (const DrawnLine &line : linesOf(*drawn, kGridColour)) {
        // Equal x at both ends means a vertical line; the others are taken as horizontal.
        if (line.line.x1() == line.line.x2()) {
            vertical << int(line.line.x1());
            QCOMPARE(line.line.y1(), -100.0);
            QCOMPARE(line.line.y2(), 100.0);
        } else {
            horizontal << int(line.line.y1());
        }
    }
    // The lists are compared in order, so the grid has to be drawn from the lowest line to the
    // highest. Zero is missing because an axis runs there.
    QList<int> expected;
    for (int k = -100; k <= 100; k += 10)
        if (k != 0)
            expected << k;
    QCOMPARE(vertical, expected);
    QCOMPARE(horizontal, expected);
}

void tst_WorkArea::labelsNameTheGridLines()
{
    PaintedScene scene;
    scene.setSceneRect(-100, -100, 200, 200);
    RecordingDevice device;
    const RecordingEngine *drawn = paintForeground(scene, QRectF(-150, -150, 300, 300), device);
    QStringList texts;
    for (const DrawnText &text : drawn->texts)
        texts << text.text;
    // Every grid line is named once below the X axis and once left of the Y axis.
    for (const QString &step : tenSteps())
        QCOMPARE(texts.count(step), 2);
    // 20 names on each of the two axes; the total also rules out a label for zero or a text beyond
    // the bed.
    QCOMPARE(texts.size(), 40);
    // The machine's Y grows upwards: the label at the bed's top reads 100.
    const auto top = std::find_if(drawn->texts.cbegin(), drawn->texts.cend(), [](const DrawnText &text) {
        // "100" is drawn twice. A negative x picks the one left of the Y axis, and y below -90
        // puts it at the upper edge.
        return text.text == QLatin1String("100") && text.baseline.x() < 0 && text.baseline.y() < -90;
    });
    QVERIFY(top != drawn->texts.cend());
    // The baseline lies below the edge at -100, so the label does not sit on top of the bed's
    // border.
    QVERIFY(top->baseline.y() > -100);
}

void tst_WorkArea::axesSolidOnThePositiveSide_data()
{
    QTest::addColumn<QRectF>("bed");
    QTest::addColumn<QRectF>("exposed");
    QTest::addColumn<QVector<QLineF>>("solid");
    QTest::addColumn<QVector<QLineF>>("dotted");
    const QRectF centred(-100, -100, 200, 200);
    // Scene Y is the machine's Y with its sign turned, so the solid half of the Y axis runs from
    // -100 to 0 and the dotted half from 0 to 100.
    QTest::newRow("centred bed") << centred << QRectF(-150, -150, 300, 300)
                                 << QVector<QLineF>{{0, 0, 100, 0}, {0, -100, 0, 0}}
                                 << QVector<QLineF>{{-100, 0, 0, 0}, {0, 0, 0, 100}};
    // The bed spans X 0 to 200 and scene Y -200 to 0: the origin is a corner, both axes are wholly
    // positive and nothing is dotted.
    QTest::newRow("left-bottom origin") << QRectF(0, -200, 200, 200) << QRectF(-50, -250, 300, 300)
                                        << QVector<QLineF>{{0, 0, 200, 0}, {0, -200, 0, 0}} << QVector<QLineF>{};
    // Zoomed in on the left edge: the X axis there is all negative side.
    QTest::newRow("left edge") << centred << QRectF(-150, -20, 100, 40) << QVector<QLineF>{}
                               << QVector<QLineF>{{-100, 0, -50, 0}};
    // The exposure begins at 80 in both directions, so neither axis at 0 is touched.
    QTest::newRow("corner without axes") << centred << QRectF(80, 80, 40, 40) << QVector<QLineF>{}
                                         << QVector<QLineF>{};
}

void tst_WorkArea::axesSolidOnThePositiveSide()
{
    QFETCH(QRectF, bed);
    QFETCH(QRectF, exposed);
    QFETCH(QVector<QLineF>, solid);
    QFETCH(QVector<QLineF>, dotted);
    PaintedScene scene;
    scene.setSceneRect(bed);
    RecordingDevice device;
    const RecordingEngine *drawn = paintForeground(scene, exposed, device);
    QVector<QLineF> solidDrawn;
    QVector<QLineF> dottedDrawn;
    // Sorted by pen style within the gray lines, so the expected lists hold the X axis before the
    // Y axis, as drawn.
    for (const DrawnLine &line : linesOf(*drawn, QColor(Qt::gray)))
        (line.style == Qt::DotLine ? dottedDrawn : solidDrawn).append(line.line);
    QCOMPARE(solidDrawn, solid);
    QCOMPARE(dottedDrawn, dotted);
    // Grid lines stop at the bed's edge too.
    for (const DrawnLine &line : linesOf(*drawn, kGridColour)) {
        // The tiny margin allows for rounding in the clipped ends.
        QVERIFY(bed.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(line.line.p1()));
        QVERIFY(bed.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(line.line.p2()));
    }
}

// One screen pixel in the first view; one millimetre when no view shows the
// scene, as when it is drawn into a picture.
void tst_WorkArea::linesAreOneScreenPixelWide()
{
    PaintedScene scene;
    scene.setSceneRect(-100, -100, 200, 200);
    {
        // This part has to come before the view below is made, since the scene must not be shown
        // anywhere yet.
        RecordingDevice device;
        const RecordingEngine *drawn = paintForeground(scene, scene.sceneRect(), device);
        // Without this check an empty recording would pass the loop unseen.
        QVERIFY(!drawn->lines.isEmpty());
        for (const DrawnLine &line : drawn->lines)
            QCOMPARE(line.width, 1.0);
    }
    QGraphicsView view(&scene);
    // At a scale of 4 one screen pixel is 1 / 4 = 0.25 of a scene unit, the width expected below.
    view.setTransform(QTransform::fromScale(4, 4));
    RecordingDevice device;
    const RecordingEngine *drawn = paintForeground(scene, scene.sceneRect(), device);
    for (const DrawnLine &line : drawn->lines)
        QCOMPARE(line.width, 0.25);
}

void tst_WorkArea::zoomedCornerStopsAtTheBed()
{
    m_view->setDragMode(QGraphicsView::NoDrag);
    // The view may scroll 50 beyond the bed, otherwise the bed's corner could not be brought to
    // the middle.
    m_view->setSceneRect(-150, -150, 300, 300);
    m_view->setTransform(QTransform::fromScale(8, 8));
    // The depth ruler is painted in mode 0 only, so this mode keeps it out of the picture.
    m_host->workMode = 1;
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    m_view->centerOn(100, 100);
    const QImage shot = m_view->viewport()->grab().toImage();
    auto at = [this](double x, double y) { return m_view->mapFromScene(QPointF(x, y)); };
    // Ten units of difference are 80 pixels at this scale, so the three probes lie clearly to the
    // right of the bed, below it and on it.
    QCOMPARE(pixel(shot, at(105, 95)), QColor(240, 240, 240));
    QCOMPARE(pixel(shot, at(95, 105)), QColor(240, 240, 240));
    QCOMPARE(pixel(shot, at(95, 95)), QColor(Qt::white));
    // The grid line at 90 darkens the bed and stops at its edge.
    auto darkest = [&shot](const QPoint &around) {
        // Takes the darkest of five neighbouring pixels, because rounding may put the thin line
        // next to the computed one.
        int gray = 255;
        for (int dx = -2; dx <= 2; ++dx)
            gray = qMin(gray, qGray(shot.pixel(around + QPoint(dx, 0))));
        return gray;
    };
    // Black of alpha 30 over white gives 255 - 30 = 225, well under 250. Beyond the bed the plain
    // 240 must remain.
    QVERIFY(darkest(at(90, 95)) < 250);
    QCOMPARE(darkest(at(90, 105)), 240);
}

void tst_WorkArea::regionIsStoredOnly()
{
    QCOMPARE(m_scene->regionWidth(), 200.0);
    // Changes the stored size only; the scene rectangle checked at the end stays as init() set it.
    m_scene->changeRegion(300, 150, CoordinateLeftTop);
    QCOMPARE(m_scene->regionWidth(), 300.0);
    QCOMPARE(m_scene->regionHeight(), 150.0);
    m_scene->setRegionHeight(120);
    QCOMPARE(m_scene->regionHeight(), 120.0);
    QCOMPARE(m_scene->sceneRect(), QRectF(-100, -100, 200, 200));
}

// ---------------------------------------------------------------------------
// The view

void tst_WorkArea::offsetButtonsChangeTheirSet_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<double>>("cur");   // X, Y, Z after one click
    // In the order of the buttons: up, down, left, right by 10, then by 1, then by 0.1, and last
    // the four Z steps. Up raises Y.
    const QVector<QVector<double>> changes = {
        {0, 10, 0}, {0, -10, 0}, {-10, 0, 0}, {10, 0, 0},
        {0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0},
        {0, 0.1, 0}, {0, -0.1, 0}, {-0.1, 0, 0}, {0.1, 0, 0},
        {0, 0, -1}, {0, 0, 1}, {0, 0, -0.1}, {0, 0, 0.1},
    };
    // Matched to the changes by position, so both lists have to be edited together.
    const char *names[] = {"up 10", "down 10", "left 10", "right 10", "up 1", "down 1", "left 1", "right 1",
                           "up 0.1", "down 0.1", "left 0.1", "right 0.1", "Z -1", "Z +1", "Z -0.1", "Z +0.1"};
    // Mode 0 is the phone set and mode 1 the paper set. Button 0 is the reset, which is why change
    // k belongs to button k + 1: k = 0 is "up 10" on button 1.
    for (int mode : {0, 1})
        for (int k = 0; k < changes.size(); ++k)
            QTest::addRow("%s, %s set", names[k], mode ? "paper" : "phone") << k + 1 << mode << changes.at(k);
}

void tst_WorkArea::offsetButtonsChangeTheirSet()
{
    QFETCH(int, button);
    QFETCH(int, mode);
    QFETCH(QVector<double>, cur);
    m_view->setIncrementMode(mode);
    m_view->offsetButtons().at(button)->click();
    const IncrementSet &changed = mode ? m_view->paperSet() : m_view->phoneSet();
    const IncrementSet &other = mode ? m_view->phoneSet() : m_view->paperSet();
    QCOMPARE(QVector<double>({changed.curX, changed.curY, changed.curZ}), cur);
    // A click alters the Cur values only, and only in the chosen set; the His values and the other
    // set stay at 0.
    QCOMPARE(QVector<double>({changed.hisX, changed.hisY, changed.hisZ}), QVector<double>({0, 0, 0}));
    QCOMPARE(QVector<double>({other.curX, other.curY, other.curZ}), QVector<double>({0, 0, 0}));
    QCOMPARE(m_host->offsetsApplied, 1);
}

void tst_WorkArea::threeClicksThreePlacements()
{
    m_host->show();
    // The offset buttons start hidden and this one brings them out, as real mouse clicks need
    // visible targets.
    m_view->findChild<QPushButton *>(QStringLiteral("offsetButton"))->click();
    QPushButton *rightOneMm = m_view->offsetButtons().at(8);
    QVERIFY(rightOneMm->isVisible());
    for (int k = 0; k < 3; ++k)
        QTest::mouseClick(rightOneMm, Qt::LeftButton);
    QCOMPARE(m_view->xIncrementCurPhone(), 3.0);
    QCOMPARE(m_host->offsetsApplied, 3);
    // The new value is stored before the job is applied, hence 1, 2, 3 and not 0, 1, 2.
    QCOMPARE(m_host->appliedCurX, QList<double>({1, 2, 3}));
}

// Other increment modes change no set, but the job is still applied.
void tst_WorkArea::otherIncrementModesChangeNothing()
{
    m_view->setIncrementMode(2);
    m_view->offsetButtons().at(4)->click();
    m_view->offsetButtons().at(13)->click();
    QCOMPARE(m_view->phoneSet().curX, 0.0);
    QCOMPARE(m_view->paperSet().curX, 0.0);
    QCOMPARE(m_view->paperSet().curZ, 0.0);
    QCOMPARE(m_host->offsetsApplied, 2);
    // With neither set chosen the ruler shows the same depth as an untouched phone set.
    QCOMPARE(m_view->rulerDepth(), 3.5);
    // The reset differs from the other buttons: in such a mode it does not even apply the job, so
    // the count stays at 2.
    m_view->offsetButtons().at(0)->click();
    QCOMPARE(m_host->offsetsApplied, 2);
}

void tst_WorkArea::resetMovesBackAndClears()
{
    // Cur and His are given the same values, as for an offset that has already been applied; the
    // paper set gets a value to show that it is left alone.
    m_view->setXIncrementCurPhone(5);
    m_view->setXIncrementHisPhone(5);
    m_view->setYIncrementCurPhone(-3);
    m_view->setYIncrementHisPhone(-3);
    m_view->setZIncrementCurPhone(0.4);
    m_view->setZIncrementHisPhone(0.4);
    m_view->setXIncrementCurPaper(7);
    // Counted beforehand, since earlier tests may have left the same text.
    const int toasts = toastTexts().count(QStringLiteral("[ 0 , 0 ]"));
    m_view->offsetButtons().at(0)->click();
    // The job went back by the asked offset.
    QCOMPARE(m_host->appliedCurX, QList<double>({-5}));
    const IncrementSet &phone = m_view->phoneSet();
    QCOMPARE(QVector<double>({phone.curX, phone.curY, phone.hisX, phone.hisY}), QVector<double>({0, 0, 0, 0}));
    // The reset concerns X and Y; the depth stays as it was set.
    QCOMPARE(phone.curZ, 0.4);
    QCOMPARE(phone.hisZ, 0.4);
    QCOMPARE(m_view->xIncrementCurPaper(), 7.0);
    QCOMPARE(toastTexts().count(QStringLiteral("[ 0 , 0 ]")), toasts + 1);
    // With nothing offset the reset still says so.
    m_view->offsetButtons().at(0)->click();
    QCOMPARE(toastTexts().count(QStringLiteral("[ 0 , 0 ]")), toasts + 2);
}

// The stream must not find its program shifted and reloaded under it.
void tst_WorkArea::nothingChangesWhileSending()
{
    m_host->sending = true;
    m_view->setXIncrementCurPhone(5);
    // The loop includes the reset at index 0, which would otherwise have cleared the 5.
    for (QPushButton *button : m_view->offsetButtons())
        button->click();
    QCOMPARE(m_host->offsetsApplied, 0);
    QCOMPARE(m_view->xIncrementCurPhone(), 5.0);
    QCOMPARE(m_view->yIncrementCurPhone(), 0.0);
    QCOMPARE(m_view->zIncrementCurPhone(), 0.0);
}

void tst_WorkArea::viewWithoutMainWindow()
{
    const int toasts = toastTexts().size();
    // The first name merely begins like the main window's, so a loose comparison of names would
    // show here.
    for (const QString &name : {QStringLiteral("frmMainLookalike"), QStringLiteral("elsewhere")}) {
        QWidget outside;
        outside.setObjectName(name);
        auto *view = new myGraphicsView(&outside);
        view->offsetButtons().at(4)->click();
        view->offsetButtons().at(0)->click();
        QCOMPARE(view->yIncrementCurPhone(), 0.0);
        QCOMPARE(view->host(), nullptr);
        outside.show();
        view->findChild<QPushButton *>(QStringLiteral("offsetButton"))->click();
        // Called directly to avoid waiting for the timer. Without a host there is no job to show
        // the buttons for.
        view->handleTimeOut();
        QVERIFY(!view->offsetButtons().first()->isVisible());
        // Painting has to manage without a host too, since it asks for the work mode otherwise.
        view->grab();
    }
    QCOMPARE(toastTexts().size(), toasts);
}

void tst_WorkArea::toggleFollowsTheJob()
{
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    auto *toggle = m_view->findChild<QPushButton *>(QStringLiteral("offsetButton"));
    auto allShown = [this](bool shown) {
        for (QPushButton *button : m_view->offsetButtons())
            if (button->isVisible() != shown)
                return false;
        return true;
    };
    // The reset and the 16 buttons that change an offset.
    QCOMPARE(m_view->offsetButtons().size(), 17);
    QVERIFY(allShown(false));
    toggle->click();
    QVERIFY(allShown(true));
    // Without a job the buttons put themselves away again after a while.
    QTRY_VERIFY_WITH_TIMEOUT(allShown(false), 10000);
    // The host now has a job and nobody clicks: the view notices it by itself and shows the
    // buttons.
    m_host->lines = {QStringLiteral("G1 X1")};
    QTRY_VERIFY_WITH_TIMEOUT(allShown(true), 10000);
    toggle->click();
    QVERIFY(allShown(false));
    // After the user has hidden them, the buttons must stay hidden although the job is still
    // there, so the view reacts to a job's arrival and not to its presence.
    QTest::qWait(1100);
    QVERIFY(allShown(false));
}

void tst_WorkArea::overlaysLayOut()
{
    auto *panel = new FakeImportPanel;
    m_view->setImportPanel(panel);
    // An odd size shows the rounding: half of 801 and 601 is taken as 400 and 300, the centre of
    // the cross.
    m_view->resize(801, 601);
    QCOMPARE(m_view->findChild<QPushButton *>(QStringLiteral("openButton"))->geometry(), QRect(3, 3, 40, 40));
    // 46 is the margin of 3, the button above of 40 and a gap of 3; the panel's x below is reached
    // in the same way.
    QCOMPARE(m_view->findChild<QPushButton *>(QStringLiteral("offsetButton"))->geometry(), QRect(3, 46, 40, 40));
    QCOMPARE(panel->parentWidget(), m_view);
    QCOMPARE(panel->geometry(), QRect(46, 3, 200, 150));
    const QList<QPushButton *> &buttons = m_view->offsetButtons();
    // Button centres lie on the cross: the reset at (400, 300), "up 10" 80 above it, "right 10" 80
    // to its right, "left 1" 45 to its left and "down 0.1" 20 below.
    QCOMPARE(buttons.at(0)->geometry(), QRect(390, 290, 20, 20));
    QCOMPARE(buttons.at(1)->geometry(), QRect(380, 200, 40, 40));
    QCOMPARE(buttons.at(4)->geometry(), QRect(460, 280, 40, 40));
    QCOMPARE(buttons.at(7)->geometry(), QRect(340, 285, 30, 30));
    QCOMPARE(buttons.at(10)->geometry(), QRect(390, 310, 20, 20));
    // The Z buttons form a column of their own, with centres at x = 575.
    QCOMPARE(buttons.at(13)->geometry(), QRect(560, 240, 30, 30));
    QCOMPARE(buttons.at(16)->geometry(), QRect(565, 310, 20, 20));
    m_view->setFileButtonsVisible(false);
    QVERIFY(!m_view->fileButtonsVisible());
    m_view->retranslate();
    QCOMPARE(panel->retranslations, 1);
    QCOMPARE(m_view->findChild<QPushButton *>(QStringLiteral("offsetButton"))->toolTip(), QStringLiteral("偏移"));
}

void tst_WorkArea::wheelZoomsAboutTheCursor()
{
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    // A large scene rectangle gives the scroll bars room to move, which holding a point under the
    // cursor needs.
    m_view->setSceneRect(-500, -500, 1000, 1000);
    m_view->setTransform(QTransform::fromScale(4, 4));
    // Away from the middle at (400, 300), so a zoom about the view's centre would fail the test.
    const QPoint cursor(500, 200);
    auto wheel = [this, cursor](int delta) {
        QWheelEvent event(cursor, m_view->viewport()->mapToGlobal(cursor), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view->viewport(), &event);
    };
    // The point under the cursor stays within the pixel the scroll bars round to.
    QPointF under = m_view->mapToScene(cursor);
    wheel(120);
    QCOMPARE(m_view->transform().m11(), 4 * 1.05);
    QCOMPARE(m_view->transform().m22(), 4 * 1.05);
    // One and a half screen pixels, turned into scene units by the scale of 4: 0.375.
    QVERIFY(QLineF(m_view->mapToScene(cursor), under).length() < 1.5 / 4);
    under = m_view->mapToScene(cursor);
    wheel(-120);
    // A step in and a step out do not cancel: 4 * 1.05 * 0.95 = 3.99.
    QCOMPARE(m_view->transform().m11(), 4 * 1.05 * 0.95);
    QVERIFY(QLineF(m_view->mapToScene(cursor), under).length() < 1.5 / 4);
    QCOMPARE(m_host->textPlacements - 1, 2);   // one on showing, one per step

    m_view->setDragMode(QGraphicsView::NoDrag);
    // With NoDrag set the wheel leaves the scale alone.
    wheel(120);
    QCOMPARE(m_view->transform().m11(), 4 * 1.05 * 0.95);
}

void tst_WorkArea::importPanelDimsAndPassesItsCode()
{
    m_host->workMode = 1;
    auto *panel = new FakeImportPanel;
    m_view->setImportPanel(panel);
    QVERIFY(panel->isHidden());
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    // Halfway between the grid lines at 40 and 50, so the pixel shows the plain bed.
    const QPoint bed = m_view->mapFromScene(QPointF(45, 45));
    QCOMPARE(qGray(m_view->viewport()->grab().toImage().pixel(bed)), 255);
    m_view->findChild<QPushButton *>(QStringLiteral("openButton"))->click();
    QVERIFY(panel->isVisible());
    // Black of alpha 100 over the white bed.
    QVERIFY(qAbs(qGray(m_view->viewport()->grab().toImage().pixel(bed)) - 155) <= 2);
    // The dimming depends on the panel being visible, so hiding it is enough to bring the white
    // back.
    panel->hide();
    QCOMPARE(qGray(m_view->viewport()->grab().toImage().pixel(bed)), 255);

    QSignalSpy passed(m_view, &myGraphicsView::loadGcode);
    // The view repeats the panel's signal as its own, with the lines unchanged.
    emit panel->loadGcode({QStringLiteral("G1 X1"), QStringLiteral("G1 X2")});
    QCOMPARE(passed.count(), 1);
    QCOMPARE(passed.first().first().toStringList(), QStringList({"G1 X1", "G1 X2"}));
}

void tst_WorkArea::depthRuler_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("curZ");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("markerY");
    // A view 500 pixels high: 7.5 pixels a step, 15 a millimetre.
    QTest::newRow("phone set") << 0 << 0.0 << "- 3.5" << 152;
    // The scale begins at y = 100, so a depth of 3.1 is at 100 + 3.1 * 15 = 146.5, cut to 146. The
    // phone set's 3.5 gives 152.5 and so 152.
    QTest::newRow("paper set") << 1 << 0.0 << "- 3.1" << 146;
    QTest::newRow("phone set cutting 0.2 deeper") << 0 << 0.2 << "- 3.7" << 155;
    // The paper set's 3.1 less 1 is 2.1, and 100 + 2.1 * 15 = 131.5 becomes 131.
    QTest::newRow("paper set lifted by 1") << 1 << -1.0 << "- 2.1" << 131;
    // In this mode depthRuler() hands curZ to neither set, and the depth falls back to 3.5.
    QTest::newRow("neither set") << 5 << 2.0 << "- 3.5" << 152;
}

void tst_WorkArea::depthRuler()
{
    QFETCH(int, mode);
    QFETCH(double, curZ);
    QFETCH(QString, text);
    QFETCH(int, markerY);
    m_view->setIncrementMode(mode);
    m_view->setZIncrementCurPhone(mode == 0 ? curZ : 0);
    m_view->setZIncrementCurPaper(mode == 1 ? curZ : 0);
    // The ruler is computed from the height and the depth alone, so it is checked without
    // painting. The 500 is independent of the real view's 600.
    const DepthRuler ruler = DepthRuler::forView(500, m_view->rulerDepth());
    QCOMPARE(ruler.markerText, text);
    QCOMPARE(ruler.marker, QLineF(2, markerY, 62, markerY));
    QCOMPARE(ruler.markerTextPosition, QPointF(64, markerY + 3));
    // 300 pixels from 100 to 400 make 40 steps of 7.5, which need 41 ticks; three more are drawn
    // besides.
    QCOMPARE(ruler.spine, QLineF(2, 100, 2, 400));
    QCOMPARE(ruler.ticks.size(), 41 + 3);
    QCOMPARE(ruler.ticks.first(), QLineF(2, 100, 12, 100));
    QCOMPARE(ruler.ticks.last(), QLineF(2, 400, 7, 400));
    // One step down is 107.5, cut to 107; tick lengths tell the levels apart, here 2 against 10 at
    // the top and 5 at the end.
    QCOMPARE(ruler.ticks.at(2), QLineF(2, 107, 4, 107));
    QCOMPARE(ruler.zeroText, QStringLiteral("Z = 0"));
}

void tst_WorkArea::rulerOnlyInFilmCutting()
{
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    const int h = m_view->height();
    for (int mode : {0, 1, 2, -1}) {
        // The mode is asked for while painting, so the next grab shows the change without any
        // further call.
        m_host->workMode = mode;
        const QImage shot = m_view->viewport()->grab().toImage();
        // Both points lie on the spine at x = 2, one in the middle and one just under its start at
        // 100. The probe at 90 is above the start and has to stay light in all modes.
        const bool ruler = qGray(shot.pixel(2, h / 2)) < 60 && qGray(shot.pixel(2, 110)) < 60;
        QCOMPARE(ruler, mode == 0);
        QVERIFY(qGray(shot.pixel(2, 90)) > 200);
    }
}

void tst_WorkArea::pressesDropsAndShowing()
{
    QSignalSpy pressed(m_view, &myGraphicsView::viewMousePress);
    QSignalSpy dropped(m_view, &myGraphicsView::analogTriggerDrop);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    // Showing the view places the texts once; wheelZoomsAboutTheCursor() subtracts this one.
    QCOMPARE(m_host->textPlacements, 1);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(pressed.count(), 1);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/job.nc"))});
    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Drag and drop events go to the viewport, which is where a QGraphicsView receives them.
    QApplication::sendEvent(m_view->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &drop);
    QCOMPARE(dropped.count(), 1);
    QVERIFY(drop.isAccepted());
    // Empty data has no file addresses, so the view has to refuse the drag as it enters.
    QMimeData nothing;
    QDragEnterEvent refused(QPoint(400, 300), Qt::CopyAction, &nothing, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &refused);
    QVERIFY(!refused.isAccepted());
}

// Returns the number of failed tests; like the other runner it needs an existing application
// object.
int runWorkAreaTests(int argc, char **argv)
{
    tst_WorkArea tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_workarea.moc"
