/*
 * Drives the simulation window through its widgets and public methods: opening, loading, playing,
 * drawing, optimising, saving and closing. Before each test init makes a fresh host widget with
 * its own temporary settings file, openWindow puts a simulation window inside it, and cleanup
 * destroys the host with whatever window is left. The playback flag and step are static in
 * SimulationPlayback, so they outlive a window; init resets the flag but not the step, which makes
 * the order of the tests matter. Drawing is checked on pictures in memory, and dialogs that block
 * are answered by actions queued beforehand.
 */
#include "caisa.h"
#include "frmmain.h"
#include "mainwindowrig.h"
#include "modalanswer.h"
#include "simulation.h"
#include "simulationjob.h"
#include "simulationpathlayer.h"
#include "simulationview.h"
#include "smalldisk.h"
#include "workareahost.h"

#include <QAction>
#include <QFileDialog>
#include <QMenuBar>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Each line carries both coordinates and a feed, so a job of n lines loads as n points. Positions
// wrap within 50 by 7 mm and the power runs from 0 to 999.
QStringList straightJob(int lines)
{
    QStringList job;
    for (int k = 0; k < lines; ++k)
        job << QStringLiteral("G1 X%1 Y%2 S%3 F3000").arg(k % 50).arg(k % 7).arg(k % 1000);
    return job;
}

template<class T>
T *child(QWidget *window, const char *name)
{
    // The search goes through all levels below the window and gives null when no object has that
    // name and type. The tests use the result at once, so a widget renamed in the window must be
    // renamed here too.
    return window->findChild<T *>(QLatin1String(name));
}

QString statusText(QMainWindow *window)
{
    return window->statusBar()->currentMessage();
}

// The main window as the simulation sees it: the ancestor that holds the
// settings file, here a temporary one.
class SettingsHost : public QWidget, public WorkAreaHost
{
public:
    SettingsHost() { setObjectName(QStringLiteral("frmMain")); }

    // This only names the file; it comes into being when something writes settings, which
    // keepsNoOptionsOutsideTheMainWindow relies on.
    QString getSettingsFilePath() const override { return m_folder.filePath(QStringLiteral("settings.ini")); }
    void applyJobOffset() override {}
    bool loadRefusedWhileSending() override { return false; }
    const QList<QString> &programLines() const override { return m_lines; }
    int getWorkMode() const override { return -1; }
    void placeGraphicsViewTexts() override {}

private:
    // Removed from disk together with the host, so no test sees the options another one saved.
    QTemporaryDir m_folder;
    QList<QString> m_lines;
};

// Whether the job-load progress dialog shows while `load` runs: a zero-delay
// timer finds it only when the load lets events through.
bool loadShowsDialog(QWidget *window, const std::function<void()> &load)
{
    bool shown = false;
    // Queued before the load starts, because the load does not return until it is done. If it
    // processes events on its way, this runs in the middle of it and can see the dialog.
    QTimer::singleShot(0, window, [window, &shown] {
        auto *dialog = window->findChild<QProgressDialog *>(QStringLiteral("loadDataProgress"));
        shown = dialog && dialog->isVisible();
    });
    load();
    // A short load leaves the timer pending. It must fire here, before the function returns, as it
    // writes to the local variable shown through a reference.
    QCoreApplication::processEvents();
    return shown;
}

// Draws the path layer of `points` onto a transparent picture at 10 pixels a
// millimetre, 2 mm wide lines, the scene's (0, 0) at (50, 100).
QImage pathPicture(const QVector<ncSegment> &points, const QVector<int> &steps)
{
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // One layer serves all the steps, so whatever it keeps from one paint to the next is put to
    // the test. The picture is cleared before each step and the one after the last step is
    // returned.
    SimulationPathLayer layer;
    for (int count : steps) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Points are scaled first and then shifted: the scene's (10, 0) lands on pixel (150, 100).
        painter.setTransform(QTransform::fromTranslate(50, 100).scale(10, 10));
        layer.paint(&painter, points, count, 0.2);
    }
    // The format without premultiplied alpha lets colours be read and whole pictures be compared
    // directly.
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The simulation window as the layout editor opens it: inside the main
// window, whose settings file keeps its Show options.
class tst_SimulationWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test, and for each data row as well.
    void init();
    void cleanup();

    void opensWithItsDefaults();
    void keepsShowOptionsInTheSettingsFile();
    void keepsNoOptionsOutsideTheMainWindow();
    void keepsOptionsInTheMainWindowsFile();
    void loadsAJob();
    void opensWithTheJobFitted();
    void playsAtTheChosenSpeed();
    void closingStopsPlaybackAndDeletesTheWindow();
    void showsTheDialogForLongJobs_data();
    void showsTheDialogForLongJobs();
    void cancelsALongLoad();
    void drawsPowerAsOpacity();
    void drawsForwardAsAWholeRedraw();
    void clampsProgressToThePoints();
    void showsTheRightButtonPosition();
    void opensJobFiles();
    void optimisesAndSavesTheJob();
    void saveCancelledOrRefused();
    void saveOnAFullDiskSaysWhy();
    void placesTheOverlayButtons();

private:
    simulation *openWindow(QWidget *parent);

    // Owns the host and, as their parent, the windows opened in it.
    std::unique_ptr<SettingsHost> m_mainWindow;
};

void tst_SimulationWindow::init()
{
    m_mainWindow = std::make_unique<SettingsHost>();
    // The flag is shared by all windows, so a test that failed during playback would otherwise
    // hand it on as running.
    SimulationPlayback::playbackRunning = false;
}

void tst_SimulationWindow::cleanup()
{
    // Deletes a window that a failed check left open, since QCOMPARE and QVERIFY return before the
    // test's own delete.
    m_mainWindow.reset();
}

simulation *tst_SimulationWindow::openWindow(QWidget *parent)
{
    // The path comes from the parent if it is a work area host; any other parent gives an empty
    // path, and then no options are kept. The parent owns the returned window until the test
    // deletes or closes it.
    const auto *host = dynamic_cast<const WorkAreaHost *>(parent);
    auto *window = new simulation(parent, host ? host->getSettingsFilePath() : QString());
    // The window goes through showing and layout as usual but does not appear on the screen.
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    return window;
}

void tst_SimulationWindow::opensWithItsDefaults()
{
    simulation *window = openWindow(m_mainWindow.get());
    QCOMPARE(window->windowTitle(), QStringLiteral("NC Monitor"));
    QCOMPARE(window->windowModality(), Qt::WindowModal);
    QVERIFY(child<QRadioButton>(window, "radioButton_nor")->isChecked());
    QCOMPARE(child<QPushButton>(window, "pbtn_start")->text(), QStringLiteral("Start"));
    for (const char *name : {"actiongrid", "actioncorner_point", "actioncoordinate", "actioncoordinateNumber"})
        QVERIFY2(!child<QAction>(window, name)->isChecked(), name);
    // Asks the menu's entry in the menu bar, since the menu itself is visible only while it is
    // popped up.
    QVERIFY(!child<QMenu>(window, "menuFile")->menuAction()->isVisible());
    QVERIFY(child<QMenu>(window, "menuShow")->menuAction()->isVisible());
    QVERIFY(statusText(window).startsWith(QStringLiteral("Tips: Display restricted area")));
    // Only direct children count, because Qt's own widgets, such as the menu bar, can hold tool
    // buttons too. The order found here, 0 and 1, is the one the later tests index.
    const auto buttons = window->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), 2);
    for (QToolButton *button : buttons)
        QVERIFY(button->isHidden());
    delete window;
}

void tst_SimulationWindow::keepsShowOptionsInTheSettingsFile()
{
    simulation *first = openWindow(m_mainWindow.get());
    QVERIFY(!first->scene()->showGrid);
    child<QAction>(first, "actiongrid")->trigger();
    QVERIFY(first->scene()->showGrid);
    // Closing is what writes the options, so the file is read after it. The option left alone is
    // written as well, as false.
    first->close();

    QSettings file(m_mainWindow->getSettingsFilePath(), QSettings::IniFormat);
    // Values in an INI file are text, hence the comparison with a string.
    QCOMPARE(file.value(QStringLiteral("simulationScene_showGrid")).toString(), QStringLiteral("true"));
    QCOMPARE(file.value(QStringLiteral("simulationScene_showCoordinate")).toString(), QStringLiteral("false"));

    // Same host, same file: the second window must start with the grid that the first one switched
    // on.
    simulation *second = openWindow(m_mainWindow.get());
    QVERIFY(second->scene()->showGrid);
    QVERIFY(child<QAction>(second, "actiongrid")->isChecked());
    QVERIFY(!second->scene()->showCoordinate);
    delete second;
}

void tst_SimulationWindow::keepsNoOptionsOutsideTheMainWindow()
{
    // A plain widget is no work area host, so openWindow passes an empty path and closing must not
    // create a settings file.
    QWidget editor;
    simulation *window = openWindow(&editor);
    child<QAction>(window, "actiongrid")->trigger();
    window->close();
    QVERIFY(!QFile::exists(m_mainWindow->getSettingsFilePath()));
}

void tst_SimulationWindow::keepsOptionsInTheMainWindowsFile()
{
    MainWindowRig rig;
    frmMain &main = rig.open();
    simulation *window = openWindow(&main);
    child<QAction>(window, "actioncoordinate")->trigger();
    window->close();
    QSettings file(rig.settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("simulationScene_showCoordinate")).toString(), QStringLiteral("true"));
}

void tst_SimulationWindow::loadsAJob()
{
    simulation *window = openWindow(m_mainWindow.get());
    auto *slider = child<QSlider>(window, "horizontalSlider");
    const QStringList job = {"G1 X10 Y5 S300 F3000", "G1 X20", "G0 X-4 Y-8 S0"};
    window->setGcode(job);
    QCOMPARE(window->scene()->pointCount(), 3);
    QCOMPARE(slider->maximum(), 3);
    // A loaded job stands at its end, fully drawn, until playback starts it over.
    QCOMPARE(slider->value(), 3);
    QCOMPARE(window->scene()->progress, 3.0);
    QCOMPARE(window->sourceLines(), job);
    // The points are (10,-5), (20,-5) and (-4,8), so x runs from -4 to 20 and y from -5 to 8: 24
    // by 13. The frame corners below use G-code's upward Y instead, from -8 to 5.
    QCOMPARE(window->scene()->sceneRect(), QRectF(-4, -5, 24, 13));
    QCOMPARE(window->frameCorners()[0], QPointF(-4, 5));
    QCOMPARE(window->frameCorners()[3], QPointF(-4, -8));

    // An empty list is ignored and the job stays, unlike the list without coordinates below, which
    // replaces it.
    window->setGcode({});
    QCOMPARE(window->sourceLines(), job);
    QCOMPARE(window->scene()->pointCount(), 3);

    // Lines without coordinates: no points, nothing to play, the lines kept.
    window->setGcode({"M3 S100", "M5"});
    QCOMPARE(window->scene()->pointCount(), 0);
    window->togglePlayback();
    QVERIFY(!SimulationPlayback::playbackRunning);
    QCOMPARE(window->sourceLines(), (QStringList{"M3 S100", "M5"}));
    delete window;
}

// As the layout editor opens it: the job handed over before the window shows.
void tst_SimulationWindow::opensWithTheJobFitted()
{
    // openWindow would show the window before the job is set, so it is made by hand here.
    auto *window = new simulation(m_mainWindow.get(), m_mainWindow->getSettingsFilePath());
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->setGcode({"G0 X0 Y0 S0", "G1 X160 Y0 S500 F3000", "G1 X160 Y-136", "G1 X0 Y-136", "G1 X0 Y0"});
    window->show();
    const auto *view = child<QGraphicsView>(window, "graphicsView");
    // The rectangle is the bare job, 160 by 136 mm, turned into view pixels.
    const QRect job = view->mapFromScene(window->scene()->sceneRect()).boundingRect();
    const QRect viewport = view->viewport()->rect();
    QVERIFY2(viewport.contains(job), qPrintable(QStringLiteral("%1 %2").arg(job.width()).arg(viewport.width())));
    // The 15 mm margin on every side, along the side that binds.
    const double fill = qMax(double(job.width()) / viewport.width(), double(job.height()) / viewport.height());
    // With 15 mm on every side the job takes 160 of 190 mm across, about 0.84, or 136 of 166 mm
    // down, about 0.82. The larger share of the two must exceed 0.75, so a job shown too small
    // fails.
    QVERIFY2(fill > 0.75, qPrintable(QString::number(fill)));
    delete window;
}

void tst_SimulationWindow::playsAtTheChosenSpeed()
{
    simulation *window = openWindow(m_mainWindow.get());
    auto *slider = child<QSlider>(window, "horizontalSlider");
    auto *start = child<QPushButton>(window, "pbtn_start");
    window->setGcode(straightJob(1200));
    // Holds because no earlier test clicks a speed button; the step is static and keeps the last
    // choice.
    QCOMPARE(SimulationPlayback::playbackStep, 10);   // until a speed is clicked

    start->click();   // at the end: replays from the start
    QVERIFY(SimulationPlayback::playbackRunning);
    QCOMPARE(start->text(), QStringLiteral("Stop"));
    QCOMPARE(slider->value(), 0);
    // Called directly and without processing events in between, so timed playback cannot slip in a
    // step of its own.
    window->advancePlayback();
    QCOMPARE(slider->value(), 10);

    // The value goes from 10 to 11, 1011 and 1061. The job has more than 1011 + 50 lines so that
    // none of these steps is cut short at the end.
    for (auto [name, step] : {std::pair<const char *, int>{"radioButton_slow", 1}, {"radioButton_fast", 1000},
                              {"radioButton_nor", 50}}) {
        child<QRadioButton>(window, name)->click();
        QCOMPARE(SimulationPlayback::playbackStep, step);
        const int before = slider->value();
        window->advancePlayback();
        QCOMPARE(slider->value(), before + step);
    }
    child<QRadioButton>(window, "radioButton_fast")->click();
    window->advancePlayback();   // 1061 + 1000 passes 1200: stops there
    QCOMPARE(slider->value(), 1200);
    QCOMPARE(window->scene()->progress, 1200.0);
    QVERIFY(!SimulationPlayback::playbackRunning);
    QCOMPARE(start->text(), QStringLiteral("Start"));

    start->click();
    // This time events run and playback moves by itself: with a step of 1000 it goes from 0 to
    // 1000 and then stops at 1200.
    QVERIFY(QTest::qWaitFor([&] { return !SimulationPlayback::playbackRunning; }, 5000));
    QCOMPARE(slider->value(), 1200);
    // Leaves the step at 50 for the tests that follow.
    child<QRadioButton>(window, "radioButton_nor")->click();
    delete window;
}

void tst_SimulationWindow::closingStopsPlaybackAndDeletesTheWindow()
{
    QPointer<simulation> first = openWindow(m_mainWindow.get());
    // With 5000 points and a step of 1, playback is still far from its end when the window closes.
    first->setGcode(straightJob(5000));
    QSignalSpy closing(first.data(), &QObject::destroyed);
    child<QRadioButton>(first, "radioButton_slow")->click();
    first->togglePlayback();
    QVERIFY(SimulationPlayback::playbackRunning);
    first->close();
    // The destroyed signal has come by the time close() returns; the object itself may go a little
    // later, which is why the pointer is waited for below.
    QCOMPARE(closing.count(), 1);
    QVERIFY(!SimulationPlayback::playbackRunning);
    QVERIFY(QTest::qWaitFor([&] { return first.isNull(); }, 2000));

    // Closing in the middle of playback must leave the shared state usable: a later window starts
    // and advances on its own.
    simulation *second = openWindow(m_mainWindow.get());
    second->setGcode(straightJob(100));
    child<QPushButton>(second, "pbtn_start")->click();
    QVERIFY(SimulationPlayback::playbackRunning);
    QVERIFY(QTest::qWaitFor([&] { return second->scene()->progress >= 5; }, 2000));
    // Puts the step back to 50, so the slow one does not carry over to later tests.
    child<QRadioButton>(second, "radioButton_nor")->click();
    second->close();
}

void tst_SimulationWindow::showsTheDialogForLongJobs_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("shown");
    // The limit lies between these two: a job of 2000 lines loads without letting events through,
    // one more line brings up the dialog.
    QTest::newRow("2000 lines") << 2000 << false;
    QTest::newRow("2001 lines") << 2001 << true;
}

void tst_SimulationWindow::showsTheDialogForLongJobs()
{
    QFETCH(int, lines);
    simulation *window = openWindow(m_mainWindow.get());
    QTEST(loadShowsDialog(window, [&] { window->setGcode(straightJob(lines)); }), "shown");
    // The dialog merely appearing must not cost any points.
    QCOMPARE(window->scene()->pointCount(), lines);
    delete window;
}

void tst_SimulationWindow::cancelsALongLoad()
{
    simulation *window = openWindow(m_mainWindow.get());
    window->setGcode({"G1 X1 Y1 S5 F3000", "G1 X2 Y2"});
    const QStringList job = straightJob(4001);
    // setGcode does not return until the load ends, so the cancelling is queued first and runs
    // from the events that the load processes.
    QTimer::singleShot(0, window, [window] {
        if (auto *dialog = window->findChild<QProgressDialog *>(QStringLiteral("loadDataProgress")))
            dialog->cancel();
    });
    window->setGcode(job);
    // After a cancel the earlier job's points are gone too, while the slider keeps its old value
    // of 2 and the new job's lines are kept as the source.
    QCOMPARE(window->scene()->pointCount(), 0);
    QCOMPARE(child<QSlider>(window, "horizontalSlider")->value(), 2);
    QCOMPARE(window->sourceLines(), job);
    delete window;
}

void tst_SimulationWindow::drawsPowerAsOpacity()
{
    // The path goes from (0,0) to (10,0) at full power, to (10,-5) at half, and travels to (0,-5).
    // The full circle's y of 5 has its G-code sign, so in the scene it starts at (10,-5), and i =
    // -2 puts its centre at (8,-5).
    const QVector<ncSegment> points = {
        {0, 0, 0, 0, 1000, ncSegment::StraightMove},   {10, 0, 0, 0, 1000, ncSegment::StraightMove},
        {10, -5, 0, 0, 500, ncSegment::StraightMove},  {0, -5, 0, 0, 0, ncSegment::StraightMove},
        {10, 5, -2, 0, 0, ncSegment::FullCircle},       {14, -5, 0, 0, 1000, ncSegment::StraightMove},
    };
    const QImage image = pathPicture(points, {points.size()});
    // Follows the transform of pathPicture: the scene's (5, 0) is read at pixel (100, 100).
    const auto at = [&](double x, double y) { return image.pixelColor(int(50 + x * 10), int(100 + y * 10)); };
    QCOMPARE(at(5, 0), QColor(0, 0, 0, 255));
    // Half of 1000 gives 127.5 of 255, cut down to 127.
    QCOMPARE(at(10, -2.5).alpha(), 127);
    QCOMPARE(at(5, -5).alpha(), 0);   // a travel draws nothing
    // The circle of radius 2 centred at (8, -5), dashed in the travel colour.
    int onCircle = 0;
    int dashGaps = 0;
    // Takes 120 samples around the circle. Pixels of a blended colour count neither as dash nor as
    // gap, so the limits are loose.
    for (int degree = 0; degree < 360; degree += 3) {
        const double angle = qDegreesToRadians(double(degree));
        const QColor colour = at(8 + 2 * std::cos(angle), -5 + 2 * std::sin(angle));
        if (colour.alpha() == 0)
            ++dashGaps;
        else if (colour == SimulationPathLayer::travelColour())
            ++onCircle;
    }
    QVERIFY(onCircle > 20);
    QVERIFY(dashGaps > 5);
    QCOMPARE(at(6, -5), SimulationPathLayer::travelColour());
    // The next line starts at the circle's point.
    QCOMPARE(at(12, -5), QColor(0, 0, 0, 255));
    // Power above 1000 stays fully opaque instead of running past 255.
    QCOMPARE(SimulationPathLayer::burnColour(2000).alpha(), 255);
}

void tst_SimulationWindow::drawsForwardAsAWholeRedraw()
{
    QVector<ncSegment> points;
    for (int k = 0; k < 300; ++k)
        points.append({float(k % 13), float(-(k % 11)), 0, 0, (k * 37) % 1001, ncSegment::StraightMove});
    // A circle among the lines; its y of 3 lies at -3 in the scene. The steps 150 and 151 below
    // stop just before and just after it.
    points[150] = {6, 3, -1.5f, 0, 400, ncSegment::FullCircle};
    const QImage whole = pathPicture(points, {300});
    // Most powers here are translucent, so a line drawn twice or left out between steps would
    // change the picture.
    QCOMPARE(pathPicture(points, {0, 1, 17, 150, 151, 299, 300}), whole);
    QCOMPARE(pathPicture(points, {300, 40, 300}), whole);   // a step back starts over
}

void tst_SimulationWindow::clampsProgressToThePoints()
{
    simulation *window = openWindow(m_mainWindow.get());
    window->setGcode({"G1 X1 Y1 S5 F3000", "G1 X2 Y2"});
    // Set past the two points on purpose; rendering brings it back to 2.
    window->scene()->progress = 7;
    QImage image(64, 64, QImage::Format_ARGB32);
    QPainter painter(&image);
    window->scene()->render(&painter);
    QCOMPARE(window->scene()->progress, 2.0);
    delete window;

    // A scene that no view shows draws its lines at scale 1.
    simulationScene alone;
    // Ten by ten units on ten by ten pixels is scale 1. The line from (0,0) to (10,-10) becomes
    // the diagonal from the lower left to the upper right, which crosses pixel (5,4).
    alone.setSceneRect(0, -10, 10, 10);
    alone.appendPoint({0, 0, 0, 0, 1000, ncSegment::StraightMove});
    alone.appendPoint({10, -10, 0, 0, 1000, ncSegment::StraightMove});
    alone.progress = 2;
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter scenePainter(&picture);
    alone.render(&scenePainter);
    scenePainter.end();
    QCOMPARE(picture.pixelColor(5, 4).red(), 0);
}

void tst_SimulationWindow::showsTheRightButtonPosition()
{
    simulation *window = openWindow(m_mainWindow.get());
    window->setGcode({"G1 X0 Y0 S5 F3000", "G1 X30 Y10"});
    auto *view = child<simulationView>(window, "graphicsView");
    // A fixed scale replaces the fitted one. At 2 pixels a millimetre, (12.5, -3) falls on whole
    // pixels, so the text shows it exactly, with Y turned back up.
    view->setTransform(QTransform::fromScale(2, 2));
    const QPoint press = view->mapFromScene(QPointF(12.5, -3));
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, press);
    QCOMPARE(statusText(window), QStringLiteral("(12.50,3.00)"));
    QVERIFY(view->rightButtonDown());

    // One notch of the wheel, with the right button marked as held.
    QWheelEvent wheel(QPointF(press), view->viewport()->mapToGlobal(press), {}, QPoint(0, 120), Qt::RightButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    QCOMPARE(view->transform().m11(), 2.0);   // no zoom while the right button is held

    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, press);
    QVERIFY(statusText(window).startsWith(QStringLiteral("Tips:")));
    // The same event is sent again and still claims the right button, yet now it zooms: the view
    // goes by the presses and releases it has seen, not by the event's buttons.
    QApplication::sendEvent(view->viewport(), &wheel);
    QCOMPARE(view->transform().m11(), 2.1);
    delete window;
}

void tst_SimulationWindow::opensJobFiles()
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.nc"));
    const QString enciphered = dir.filePath(QStringLiteral("enciphered.NC"));
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Mixes both line endings and leaves the last line without one; each must still come out as
    // one clean line.
    file.write("G1 X1 Y1 S100 F3000\r\nG1 X2 Y2\nG1 X3 Y3");
    file.close();
    QByteArray bytes;
    CaiSa::instance()->caesarEncryptLines({"G1 X4 Y4 S9 F3000", "G1 X5"}, bytes, 0);
    QFile cipherFile(enciphered);
    QVERIFY(cipherFile.open(QIODevice::WriteOnly));
    cipherFile.write(bytes);
    cipherFile.close();

    simulation *window = openWindow(m_mainWindow.get());
    // Read as the main window reads the job it would send.
    window->openPlainGcodeFile(plain);
    // Plain files are read with the spaces taken out, while the enciphered lines below come back
    // just as they were written.
    QCOMPARE(window->sourceLines(), (QStringList{"G1X1Y1S100F3000", "G1X2Y2", "G1X3Y3"}));
    window->openEncryptedGcodeFile(enciphered);
    QCOMPARE(window->sourceLines(), (QStringList{"G1 X4 Y4 S9 F3000", "G1 X5"}));
    // A missing file and a folder cannot be read as a job; the one already loaded stays.
    window->openPlainGcodeFile(dir.filePath(QStringLiteral("missing.nc")));
    window->openPlainGcodeFile(dir.path());
    window->openEncryptedGcodeFile(dir.filePath(QStringLiteral("missing.nc")));
    QCOMPARE(window->sourceLines(), (QStringList{"G1 X4 Y4 S9 F3000", "G1 X5"}));
    QCOMPARE(window->scene()->pointCount(), 2);
    delete window;
}

void tst_SimulationWindow::optimisesAndSavesTheJob()
{
    simulation *window = openWindow(m_mainWindow.get());
    window->setGcode({"G1 X2 Y2 S300 F3000", "M5", "G0 X5 Y5"});
    const auto buttons = window->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    QToolButton *optButton = buttons.at(1);
    QCOMPARE(optButton->text(), QStringLiteral("Opt."));
    // Optimising also replaces the source lines and the points on show. M5 is gone from the result
    // because each line now states its own power, S0 for the travel.
    optButton->click();
    const QStringList optimised = {"G1X2Y2S300F6000", "G1X5Y5S0"};
    QCOMPARE(window->optimizedLines(), optimised);
    QCOMPARE(window->sourceLines(), optimised);
    QCOMPARE(window->scene()->pointCount(), 2);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("framed.nc"));
    QString message;
    // Must be set up before the save, since the message box blocks inside it.
    answerNextMessageBox(QMessageBox::Ok, &message);
    window->saveFramedGcodeTo(path);
    QCOMPARE(message, QStringLiteral("success."));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // The points (2,2) and (5,5) put the first frame corner at (minX, maxY), that is (2,5).
    QVERIFY(text.startsWith(";engrave_start\nG90\nM3 S0\nF3000\n;G1X2Y2S0\n;G1X2Y5S20\n"));
    QVERIFY(text.endsWith("F6000\nG1X2Y2S300F6000\nF12000\nG1X5Y5S0\nM5"));
    QCOMPARE(window->frameCorners()[1], QPointF(5, 5));
    // The frame goes only into the file; the lines in the window stay as they were.
    QCOMPARE(window->optimizedLines(), optimised);
    delete window;
}

void tst_SimulationWindow::saveCancelledOrRefused()
{
    simulation *window = openWindow(m_mainWindow.get());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("framed.nc"));
    window->saveFramedGcodeTo(path);   // nothing optimised: nothing happens
    QVERIFY(!QFile::exists(path));

    window->setGcode({"G1 X1 Y1 S5 F3000"});
    // Fills the optimised lines, without which the save would return early as above and open no
    // dialog.
    window->showOptimizedLines();
    answerNextModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    window->saveFramedGcode();
    // Gives a message box time to come up; a cancelled save must end without one.
    QTest::qWait(50);
    QVERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));

    QString message;
    answerNextMessageBox(QMessageBox::Ok, &message);
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/framed.nc"));
    // The folder does not exist, so the message has to carry the full path and the system's
    // reason.
    window->saveFramedGcodeTo(nowhere);
    QCOMPARE(message, QStringLiteral("Cannot write %1: No such file or directory").arg(nowhere));
    delete window;
}

// The system's reason; the old file stays whole and no draft is left.
void tst_SimulationWindow::saveOnAFullDiskSaysWhy()
{
    SmallDisk disk;
    if (!disk.isMounted())
        QSKIP("a small file system needs root to mount");
    // The old job is written before the disk is filled, as afterwards there is no room for it.
    const QString path = disk.write(QStringLiteral("framed.nc"), "old job\n");
    disk.fill();
    simulation *window = openWindow(m_mainWindow.get());
    window->setGcode({"G1 X1 Y1 S5 F3000", "G1 X9 Y9 S5"});
    window->showOptimizedLines();
    QString message;
    answerNextMessageBox(QMessageBox::Ok, &message);
    window->saveFramedGcodeTo(path);
    QCOMPARE(message, QStringLiteral("Cannot write %1: No space left on device").arg(path));
    QCOMPARE(disk.read(QStringLiteral("framed.nc")), QByteArray("old job\n"));
    // Just the filler and the old job: a temporary file left by the failed save would show up
    // here.
    QCOMPARE(disk.entries(), QStringList({"filler", "framed.nc"}));
    delete window;
}

void tst_SimulationWindow::placesTheOverlayButtons()
{
    simulation *window = openWindow(m_mainWindow.get());
    window->resize(900, 700);
    // Lets the resize reach the layout before any position is read.
    QApplication::processEvents();
    auto *view = child<simulationView>(window, "graphicsView");
    const QPoint corner = view->viewport()->mapTo(view->parentWidget(), view->viewport()->rect().topRight());
    const auto buttons = window->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    // topRight() is the viewport's last pixel column. The first button sits 40 pixels left of it
    // and 26 below, the second another 41 further down; positions hold even while the buttons are
    // hidden.
    QCOMPARE(buttons.at(0)->pos(), QPoint(corner.x() - 40, corner.y() + 26));
    QCOMPARE(buttons.at(1)->pos(), QPoint(corner.x() - 40, corner.y() + 26 + 41));
    delete window;
}

int runSimulationWindowTests(int argc, char **argv)
{
    tst_SimulationWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_simulationwindow.moc"
