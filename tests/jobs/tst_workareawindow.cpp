/*
 * Checks the main window's work area from outside: bed placement and scale, cursor and status
 * labels, job offsets and the import panel. A fixture builds the window before each test function
 * and data row and destroys it afterwards, so a changed origin, transform or queue can't reach the
 * next one. The tests mostly emit the layout editor's signals, click buttons or call the window's
 * setters, then read the results back from the scene, view and labels. The scene rectangle stands
 * for the bed, and the view's own rectangle is the same with a margin of 20 on each side.
 */
#include "frmmain.h"
#include "layergraphicsscene.h"
#include "layergraphicsview.h"
#include "layermainwindow.h"
#include "mainwindowrig.h"
#include "mygraphicsscene.h"
#include "mygraphicsview.h"
#include "ncgraphicsitem.h"
#include "ui_frmmain.h"
#include "workareaimportpanel.h"

#include <QGraphicsEllipseItem>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

class tst_WorkAreaWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithTheLeftBottomOrigin();
    void originCorners_data();
    void originCorners();
    void canvasChangesPlaceTheBed_data();
    void canvasChangesPlaceTheBed();
    void bedWithoutSizeKeepsTheScale();
    void cursorInMachineCoordinates_data();
    void cursorInMachineCoordinates();
    void statusLabels();
    void loadedJobIsInView();
    void offsetsWaitWhileSending();
    void importPanelOverTheView();

private:
    myGraphicsView *view() const { return formChild<myGraphicsView>(m_window, QStringLiteral("graphicsView")); }
    // Scene y grows downwards, so a bed whose origin is its left bottom corner lies at negative y:
    // 200 by 200 gives a top left of (0, -200).
    QRectF bed() const { return m_window->findChild<myGraphicsScene *>()->sceneRect(); }

    std::unique_ptr<MainWindowRig> m_rig;
    // Borrowed from the rig, which owns the window. It is valid only between init() and cleanup(),
    // which sets it to null along with the rig.
    frmMain *m_window = nullptr;
};

// QtTest calls this before each test function, and again for each data row, so no test may count
// on the window state left by another.
void tst_WorkAreaWindow::init()
{
    m_rig = std::make_unique<MainWindowRig>();
    m_window = &m_rig->open();
}

void tst_WorkAreaWindow::cleanup()
{
    m_rig.reset();
    m_window = nullptr;
}

// Pins the state before any job, origin or canvas change. The data rows below build on it, above
// all on the 200 by 200 bed.
void tst_WorkAreaWindow::startsWithTheLeftBottomOrigin()
{
    QCOMPARE(bed(), QRectF(0, -200, 200, 200));
    // The margin is 20 on each side: -200 - 20 = -220 for the top, and 200 + 2 * 20 = 240 for each
    // side length.
    QCOMPARE(view()->sceneRect(), QRectF(-20, -220, 240, 240));
    QCOMPARE(m_window->jobPreview()->getOriginType(), int(CoordinateLeftBottom));
    QCOMPARE(view()->host(), static_cast<WorkAreaHost *>(m_window));

    QGraphicsEllipseItem *head = m_window->headMarker();
    QCOMPARE(head->scene(), m_window->findChild<myGraphicsScene *>());
    QCOMPARE(head->rect(), QRectF(-1, -1, 2, 2));
    QCOMPARE(head->pen().color(), QColor(244, 94, 0));
    QCOMPARE(head->brush().color(), QColor(244, 94, 0));
    QCOMPARE(head->zValue(), 100.0);
    QCOMPARE(head->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
}

// The expected corners belong to a bed of 300 by 200. A centred origin shifts by half of each
// side, (-150, -100); a right origin shifts x by the full -300, and a bottom one shifts y by the
// full -200.
void tst_WorkAreaWindow::originCorners_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("topLeft");
    QTest::newRow("centre") << 0 << QPointF(-150, -100);
    QTest::newRow("left-bottom") << 1 << QPointF(0, -200);
    QTest::newRow("left-top") << 2 << QPointF(0, 0);
    QTest::newRow("right-bottom") << 3 << QPointF(-300, -200);
    QTest::newRow("right-top") << 4 << QPointF(-300, 0);
    QTest::newRow("centre-top") << 5 << QPointF(-150, 0);
    // A type outside the known range places the bed like left-top, with no shift, but
    // getOriginType() must still report the 9 it was given.
    QTest::newRow("unknown") << 9 << QPointF(0, 0);
}

void tst_WorkAreaWindow::originCorners()
{
    QFETCH(int, type);
    QFETCH(QPointF, topLeft);
    m_window->setWorkAreaRect(300, 200);
    // Taken after the resize and before the origin changes: moving the origin may shift the bed
    // but must not zoom the view.
    const double scale = view()->transform().m11();
    // The layout editor's origin tool announces the corner.
    emit m_window->findChild<layerMainWindow *>()->getView()->mainUpdateBackground(static_cast<ECoordinateSystem>(type));
    QCOMPARE(bed(), QRectF(topLeft, QSizeF(300, 200)));
    QCOMPARE(view()->sceneRect(), bed().adjusted(-20, -20, 20, 20));
    QCOMPARE(m_window->jobPreview()->getOriginType(), type);
    QCOMPARE(view()->transform().m11(), scale);
}

// The scale is 845 divided by the longer side, so the whole bed fits whichever way it lies: 300 by
// 200 divides by 300, 100 by 400 divides by 400.
void tst_WorkAreaWindow::canvasChangesPlaceTheBed_data()
{
    QTest::addColumn<QSizeF>("canvas");
    QTest::addColumn<QPointF>("machine");
    QTest::addColumn<QPointF>("work");
    QTest::addColumn<bool>("yqb");
    QTest::addColumn<QRectF>("expected");
    QTest::addColumn<double>("scale");
    QTest::newRow("wide canvas") << QSizeF(300, 200) << QPointF() << QPointF() << false << QRectF(0, -200, 300, 200)
                                 << 845.0 / 300;
    // The top edge stays at -200, where the 200 high starting bed had it, although the canvas is
    // now 400 high: the bed reaches down to y = 200.
    QTest::newRow("tall canvas") << QSizeF(100, 400) << QPointF() << QPointF() << false << QRectF(0, -200, 100, 400)
                                 << 845.0 / 400;
    // The centre shift of the YQB is half the bed, not half the canvas.
    QTest::newRow("YQB") << QSizeF(300, 200) << QPointF() << QPointF() << true << QRectF(-100, -100, 300, 200)
                         << 845.0 / 300;
    // The bed moves by the difference of the two positions, with y turned over for the scene: x is
    // 0 - 10 = -10 and y is -200 + 20 = -180.
    QTest::newRow("work offset") << QSizeF(200, 200) << QPointF(10, 20) << QPointF(0, 0) << false
                                 << QRectF(-10, -180, 200, 200) << 845.0 / 200;
}

void tst_WorkAreaWindow::canvasChangesPlaceTheBed()
{
    QFETCH(QSizeF, canvas);
    QFETCH(QPointF, machine);
    QFETCH(QPointF, work);
    QFETCH(bool, yqb);
    QFETCH(QRectF, expected);
    QFETCH(double, scale);
    // Positions and machine type must be set before the signal is emitted, because the bed is
    // placed in answer to it.
    formChild<QDoubleSpinBox>(m_window, QStringLiteral("txtMPosX"))->setValue(machine.x());
    formChild<QDoubleSpinBox>(m_window, QStringLiteral("txtMPosY"))->setValue(machine.y());
    formChild<QDoubleSpinBox>(m_window, QStringLiteral("txtWPosX"))->setValue(work.x());
    formChild<QDoubleSpinBox>(m_window, QStringLiteral("txtWPosY"))->setValue(work.y());
    if (yqb)
        m_window->setProperty("machineType", QVariant::fromValue(MachineType::YQB));
    // A transform with more than a scale keeps the rest.
    view()->setTransform(QTransform(2, 0.5, 0.25, 2, 0, 0));
    // The corner passed here is left-top, yet the rows expect the bed to keep its place from the
    // left-bottom start: the signal brings a new size, not a new origin.
    emit m_window->findChild<layerMainWindow *>()->changeCanvas(canvas.width(), canvas.height(), CoordinateLeftTop);
    QCOMPARE(bed(), expected);
    QCOMPARE(view()->sceneRect(), expected.adjusted(-20, -20, 20, 20));
    // Only the two diagonal entries take the new scale. The shear entries 0.5 and 0.25 must come
    // through unchanged.
    QCOMPARE(view()->transform(), QTransform(scale, 0.5, 0.25, scale, 0, 0));
    QCOMPARE(m_window->findChild<myGraphicsScene *>()->regionWidth(), canvas.width());
    QCOMPARE(m_window->findChild<myGraphicsScene *>()->regionHeight(), canvas.height());
}

// A machine that reports no travel leaves the view as it was.
void tst_WorkAreaWindow::bedWithoutSizeKeepsTheScale()
{
    // A scale of 2 differs from the 845 / 200 = 4.225 of the starting bed, so a recalculated scale
    // would show.
    view()->setTransform(QTransform::fromScale(2, 2));
    m_window->setWorkAreaRect(0, 0);
    QCOMPARE(view()->transform(), QTransform::fromScale(2, 2));
    m_window->setWorkAreaRect(-5, -5);
    QCOMPARE(view()->transform(), QTransform::fromScale(2, 2));
    // One side of zero is still a usable size, because the longer side sets the scale: 845 / 100 =
    // 8.45.
    m_window->setWorkAreaRect(0, 100);
    QCOMPARE(view()->transform(), QTransform::fromScale(8.45, 8.45));
}

// The label shows the scene point with y negated and two decimals, so scene y -20 reads 20.00 and
// -3.456 is rounded to -3.46.
void tst_WorkAreaWindow::cursorInMachineCoordinates_data()
{
    QTest::addColumn<QPointF>("scene");
    QTest::addColumn<QString>("shown");
    QTest::newRow("inside") << QPointF(12.5, -20) << "(12.50,20.00)";
    QTest::newRow("negative") << QPointF(-3.456, 7) << "(-3.46,-7.00)";
    // Negating a floating point zero gives -0.0, which would print as "-0.00"; the label must show
    // a plain 0.00.
    QTest::newRow("origin") << QPointF(0, 0) << "(0.00,0.00)";
}

void tst_WorkAreaWindow::cursorInMachineCoordinates()
{
    QFETCH(QPointF, scene);
    QFETCH(QString, shown);
    // Kept to show that a mouse move writes to the position label alone and leaves the row count
    // as it was.
    const QString rows = m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text();
    emit m_window->findChild<layerMainWindow *>()->getScene()->updateMousePos(scene);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("mousePosLabel"))->text(), shown);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text(), rows);
}

void tst_WorkAreaWindow::statusLabels()
{
    const QStringList names = {"stateLabel", "powerLabel", "speedLabel", "workPosLabel", "machinePosLabel"};
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"))->setCurrentIndex(0);
    // The labels are placed from the view's size, so a resize after showing proves that they
    // follow it and weren't just placed once.
    m_window->resize(m_window->width() + 40, m_window->height() + 30);
    // The layout settles in the event loop, hence the retrying compare. Label k has its top at
    // height - 100 + 20 * k, so the last one, k = 4, starts at height - 20 and ends at the view's
    // lower edge.
    QTRY_COMPARE(view()->findChild<QLabel *>(names.last())->y(), view()->height() - 20);
    for (int k = 0; k < names.size(); ++k) {
        auto *label = view()->findChild<QLabel *>(names.at(k));
        QVERIFY2(label, qPrintable(names.at(k)));
        // One line each, as wide as the view: long numbers and words stay whole.
        QCOMPARE(label->geometry(), QRect(10, view()->height() - 100 + 20 * k, view()->width() - 20, 20));
        QVERIFY(label->fontMetrics().height() <= label->height());
        QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));   // clicks reach the view
        QCOMPARE(label->styleSheet(), QStringLiteral("background-color: transparent; color: black; font: 10pt \"等线\";"));
        QVERIFY(label->alignment() & Qt::AlignLeft);
    }

    // isHidden() reads the label's own flag, whereas isVisible() would also depend on the tab and
    // window around it.
    for (bool visible : {true, false}) {
        m_window->graphicsViewTextsVisibled(visible);
        for (const QString &name : names)
            QCOMPARE(view()->findChild<QLabel *>(name)->isHidden(), !visible);
    }

    // Over the work area only: the layout canvas keeps its items in view, no
    // position or state text lies over it.
    QStringList texts;
    // Each label gets a text of its own, so that a copy of it under the layout editor can be
    // recognised by its words.
    for (const QString &name : names) {
        texts << QStringLiteral("%1 X 12.345 Y -67.890").arg(name);
        view()->findChild<QLabel *>(name)->setText(texts.last());
    }
    formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"))->setCurrentIndex(1);
    layerMainWindow *layout = m_window->findChild<layerMainWindow *>();
    QTRY_VERIFY(layout->isVisible());
    // Labels lying directly on the layout view must not show at all. The wider search after this
    // allows the editor's other labels and rejects only those that carry one of the five texts.
    for (QLabel *label : layout->getView()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(!label->isVisible(), qPrintable(label->text()));
    for (QLabel *label : layout->findChildren<QLabel *>())
        QVERIFY2(!label->isVisible() || !texts.contains(label->text()), qPrintable(label->text()));
}

void tst_WorkAreaWindow::loadedJobIsInView()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"))->setCurrentIndex(0);
    // At 20 pixels per unit the 200 wide bed spans 4000 pixels, so loading a job has to zoom out
    // again for the checks below to hold.
    view()->setTransform(QTransform::fromScale(20, 20));
    m_window->loadGcodeLines({QStringLiteral("G1 X10 Y10 S500")});
    const QRect shown = view()->mapFromScene(bed()).boundingRect();
    QVERIFY(view()->viewport()->rect().contains(shown));
    // Being inside the viewport is not enough, as a tiny bed would pass too: it must also fill
    // more than half of the width or the height.
    QVERIFY(shown.width() > view()->viewport()->width() / 2 || shown.height() > view()->viewport()->height() / 2);
}

// Shifting and reloading the program under a running stream would cut it up.
void tst_WorkAreaWindow::offsetsWaitWhileSending()
{
    // One click on button 8 adds 1 to the x offset, which the check before sending confirms.
    // Without it, an unchanged offset later could just mean a dead button.
    QPushButton *rightOneMm = view()->offsetButtons().at(8);
    rightOneMm->click();
    QCOMPARE(view()->xIncrementCurPhone(), 1.0);
    m_window->loadGcodeLines({QStringLiteral("G1 X1"), QStringLiteral("G1 X2")});
    QVERIFY(m_window->connection().queue().startSending());
    const QString refusal = QStringLiteral("A job is being sent: no other job can be loaded until it ends.");
    // Counted beforehand because only the increase matters: two refused clicks must add exactly
    // two toasts.
    const int refusals = toastTexts().count(refusal);
    rightOneMm->click();
    view()->offsetButtons().at(0)->click();
    QCOMPARE(view()->xIncrementCurPhone(), 1.0);
    QCOMPARE(toastTexts().count(refusal), refusals + 2);
    // The program must still be the two loaded lines, with no offset worked into them.
    QCOMPARE(m_window->programLines(), QList<QString>({"G1 X1", "G1 X2"}));
}

void tst_WorkAreaWindow::importPanelOverTheView()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    formChild<QTabWidget>(m_window, QStringLiteral("tabWidget"))->setCurrentIndex(0);
    // The panel is a child of the view, so it lies over the work area. The window is already shown
    // here, so the hidden state checked next is the panel's own and not its parent's.
    WorkAreaImportPanel *panel = view()->importPanel();
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), view());
    QVERIFY(!panel->isVisible());
    view()->findChild<QPushButton *>(QStringLiteral("openButton"))->click();
    QVERIFY(panel->isVisible());
    panel->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    QVERIFY(!panel->isVisible());
}

// Returns the failure count from QtTest, zero if all tests passed.
int runWorkAreaWindowTests(int argc, char **argv)
{
    tst_WorkAreaWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_workareawindow.moc"
