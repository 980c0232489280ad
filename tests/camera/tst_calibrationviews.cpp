/*
 * Drives the calibration picture through real mouse, key and wheel events and checks the points it
 * collects, how it draws them and how its views zoom and pan. Three views, one per tab, show a
 * single scene with a single picture, and the picture's current tab decides which list a click or
 * Ctrl+Z changes: 1 for the low points, 2 for the high ones, 0 for neither. A test therefore has
 * to call changeTab() before it acts on a view. The last test covers the separate dialog for the
 * engraving size.
 */
#include "cameragraphcispixitem.h"
#include "cameragraphicsscene.h"
#include "cameragraphicsview.h"
#include "engravingsize.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>

class tst_CalibrationViews : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clicksFillTheListOfTheirTab();
    void clickWhileSpaceIsHeldPansInsteadOfAddingAPoint();
    void ctrlZTakesBackTheLastPointOfTheTabOnly();
    void pointsAreDrawnAsNumberedCrossesInTheTabsColour();
    void wheelZooms_data();
    void wheelZooms();
    void cornerButtonAsksForTheTopLeftCorner();
    void engravingSizeDialogKeepsWithinTheWorkArea();

private:
    void click(int tab, const QPointF &at);

    // The scene owns m_picture once it has been added, so resetting the scene also deletes the
    // picture. The views merely refer to the scene and are deleted separately.
    std::unique_ptr<CameraGraphicsScene> m_scene;
    QVector<cameraGraphicsView *> m_views;
    cameragraphcisPixItem *m_picture = nullptr;
};

// Runs before every test and every data row, so each starts with empty point lists and unscaled
// views.
void tst_CalibrationViews::init()
{
    m_scene = std::make_unique<CameraGraphicsScene>();
    QPixmap photo(640, 360);
    // A plain white photo lets the drawing test take any other colour for a drawn point.
    photo.fill(Qt::white);
    m_picture = new cameragraphcisPixItem;
    m_picture->setPixmap(photo);
    m_scene->addItem(m_picture);
    for (int tab = 0; tab < 3; ++tab) {
        auto *view = new cameraGraphicsView;
        view->setScene(m_scene.get());
        // Larger than the 640 x 360 photo, which leaves room to show it whole at scale 1.
        view->resize(700, 420);
        view->show();
        m_views << view;
    }
    QVERIFY(QTest::qWaitForWindowExposed(m_views.last()));
}

void tst_CalibrationViews::cleanup()
{
    qDeleteAll(m_views);
    // m_views lives as long as the test object. Without the clear, the next init() would append
    // behind deleted views and at(0) would return a dangling pointer.
    m_views.clear();
    m_scene.reset();
}

void tst_CalibrationViews::click(int tab, const QPointF &at)
{
    // The picture must be on the tab before the click arrives, because its tab and not the clicked
    // view chooses the list.
    m_picture->changeTab(tab);
    cameraGraphicsView *view = m_views.at(tab);
    // Mouse events go to the viewport and use its coordinates, so the scene point is converted
    // first. This also holds for a scaled or scrolled view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(at));
}

void tst_CalibrationViews::clicksFillTheListOfTheirTab()
{
    // Tab 0 collects no points, so this click must leave both lists empty.
    click(0, {10, 10});
    QVERIFY(m_picture->getLowPoints().isEmpty());
    QVERIFY(m_picture->getHighPoints().isEmpty());
    click(1, {100, 50});
    click(1, {300, 52});
    click(2, {120, 60});
    QCOMPARE(m_picture->getLowPoints(), (QVector<QPointF>{{100, 50}, {300, 52}}));
    QCOMPARE(m_picture->getHighPoints(), (QVector<QPointF>{{120, 60}}));
}

void tst_CalibrationViews::clickWhileSpaceIsHeldPansInsteadOfAddingAPoint()
{
    cameraGraphicsView *view = m_views.at(1);
    m_picture->changeTab(1);
    view->scale(3, 3); // room to pan
    QTest::keyPress(view, Qt::Key_Space);
    QVERIFY(view->isHandDrag());
    const int scrolledFrom = view->horizontalScrollBar()->value();
    const QPoint start(300, 200);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // The event is built by hand to carry the left button as held, which marks the move as part of
    // a drag.
    QMouseEvent move(QEvent::MouseMove, start - QPoint(80, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, start - QPoint(80, 0));
    QVERIFY(m_picture->getLowPoints().isEmpty());
    // Dragging 80 pixels to the left pulls the picture along, so the view scrolls to the right and
    // the scroll bar's value grows.
    QVERIFY(view->horizontalScrollBar()->value() > scrolledFrom);
    // Space is still down here: releasing the mouse alone has to end the drag mode.
    QCOMPARE(view->dragMode(), QGraphicsView::NoDrag);
    QTest::keyRelease(view, Qt::Key_Space);
    QVERIFY(!view->isHandDrag());
    // With Space released a click adds a point again. The view is still enlarged, and just the
    // number of points is compared.
    click(1, {100, 50});
    QCOMPARE(m_picture->getLowPoints().size(), 1);
}

void tst_CalibrationViews::ctrlZTakesBackTheLastPointOfTheTabOnly()
{
    cameraGraphicsView *lowView = m_views.at(1);
    m_picture->changeTab(1);
    QTest::keyClick(lowView, Qt::Key_Z, Qt::ControlModifier); // empty list: nothing to take
    QVERIFY(m_picture->getLowPoints().isEmpty());
    m_picture->setLowPoints({{1, 1}, {2, 2}});
    m_picture->setHighPoints({{3, 3}});
    // With Shift added the shortcut is a different one and must not remove a point.
    QTest::keyClick(lowView, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_picture->getLowPoints().size(), 2);
    QTest::keyClick(lowView, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_picture->getLowPoints(), (QVector<QPointF>{{1, 1}}));
    QCOMPARE(m_picture->getHighPoints().size(), 1);
    // Tab 0 has no list of its own, so Ctrl+Z there must not fall through to the low or high
    // points.
    m_picture->changeTab(0);
    QTest::keyClick(m_views.at(0), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_picture->getLowPoints().size(), 1);
    QCOMPARE(m_picture->getHighPoints().size(), 1);
}

void tst_CalibrationViews::pointsAreDrawnAsNumberedCrossesInTheTabsColour()
{
    m_picture->setLowPoints({{100, 100}, {200, 100}});
    m_picture->setHighPoints({{300, 200}});
    const auto render = [this](int tab) {
        m_picture->changeTab(tab);
        QImage image(640, 360, QImage::Format_RGB32);
        QPainter painter(&image);
        // Source and target rectangles are equal, so a scene coordinate is also the pixel
        // coordinate in the image.
        m_scene->render(&painter, QRectF(0, 0, 640, 360), QRectF(0, 0, 640, 360));
        return image;
    };
    const QImage low = render(1);
    // The probes sit 3 pixels from a point, on an arm of its cross: left of (100, 100) here and
    // below (200, 100) next. The high point at (300, 200) must stay white on this tab.
    QCOMPARE(low.pixelColor(97, 100), QColor(Qt::red));
    QCOMPARE(low.pixelColor(200, 103), QColor(Qt::red));
    QCOMPARE(low.pixelColor(300, 200), QColor(Qt::white));
    // The exact pixels of a digit depend on the font, so one pixel that is not white in the area
    // right of the first point is enough.
    bool numbered = false; // the number sits right of the cross
    for (int y = 85; y < 103 && !numbered; ++y)
        for (int x = 104; x < 115 && !numbered; ++x)
            numbered = low.pixelColor(x, y) != QColor(Qt::white);
    QVERIFY(numbered);
    const QImage high = render(2);
    QCOMPARE(high.pixelColor(303, 200), QColor(Qt::blue));
    QCOMPARE(high.pixelColor(100, 100), QColor(Qt::white));
    const QImage lens = render(0);
    QCOMPARE(lens.pixelColor(100, 100), QColor(Qt::white));
    QCOMPARE(lens.pixelColor(300, 200), QColor(Qt::white));
}

void tst_CalibrationViews::wheelZooms_data()
{
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<double>("factor");
    QTest::newRow("forward") << QPoint(0, 120) << 1.2;
    QTest::newRow("back") << QPoint(0, -120) << 0.8;
    // A sideways turn has a vertical angle of 0, which does not count as forward and so zooms out
    // by the same 0.8.
    QTest::newRow("sideways") << QPoint(120, 0) << 0.8;
}

void tst_CalibrationViews::wheelZooms()
{
    QFETCH(QPoint, angle);
    QFETCH(double, factor);
    cameraGraphicsView *view = m_views.at(0);
    const QPointF at(200, 150);
    QWheelEvent wheel(at, view->viewport()->mapToGlobal(at.toPoint()), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    // The view starts at scale 1, so the matrix holds the factor of this one step. Equal values in
    // both directions keep the picture's proportions.
    QCOMPARE(view->transform().m11(), factor);
    QCOMPARE(view->transform().m22(), factor);
}

void tst_CalibrationViews::cornerButtonAsksForTheTopLeftCorner()
{
    cameraGraphicsView *view = m_views.at(2);
    auto *button = view->findChild<QPushButton *>();
    QVERIFY(button);
    QCOMPARE(button->geometry(), QRect(10, 10, 40, 40));
    QVERIFY(!button->toolTip().isEmpty());
    // The view itself moves nothing: it emits a signal, once per click, and leaves the action to
    // whoever is connected.
    QSignalSpy asked(view, &cameraGraphicsView::laserMoveToTopLeft);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
}

void tst_CalibrationViews::engravingSizeDialogKeepsWithinTheWorkArea()
{
    EngravingSize dialog;
    QCOMPARE(dialog.size(), QSize(260, 103));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("设置雕刻矩形的大小"));
    // The limits are set before the values, so the height of 250 is cut to 180 while the width of
    // 120 fits and stays.
    dialog.setWidthMaximum(300);
    dialog.setHeightMaximum(180);
    dialog.setWidth(120);
    dialog.setHeight(250);
    QCOMPARE(dialog.getWidth(), 120);
    QCOMPARE(dialog.getHeight(), 180);
    auto *width = dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_w"));
    QVERIFY(width);
    QCOMPARE(width->suffix(), QStringLiteral("mm"));
    // selectAll() selects the number without its suffix, so the typed digits replace the old
    // value. The check asks for no particular result, just that typing cannot get past the limit
    // of 300.
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("999"));
    QVERIFY(dialog.getWidth() <= 300);
}

int runCalibrationViewTests(int argc, char **argv)
{
    tst_CalibrationViews test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calibrationviews.moc"
