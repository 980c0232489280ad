// The editor's camera: the camera list and its open button, a recorded video
// played as a camera under the canvas, failures, the calibration worker's
// answers and a shutdown while both workers run.
#include "appdirs.h"
#include "camerafixtures.h"
#include "cameragraphicsview.h"
#include "camerathread.h"
#include "frmmain.h"
#include "distortioncalibrationwidget.h"
#include "layergraphicsscene.h"
#include "matrixtext.h"
#include "mainwindowrig.h"
#include "testenv.h"
#include "windowfixture.h"
#include "workareapicture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <atomic>

namespace {

// Drives the editor window through its own widgets, setters and signals, then reads the result
// back from labels, toasts, signal counts and the colours the scene paints. A test usually lists
// cameras from a made-up device folder or a recorded video, presses the open button and lets the
// event loop run until the answer arrives. Capture and calibration answer from workers, so their
// results are awaited, while effects of a click are checked at once. The tests share one temporary
// folder and keep apart by using different names in it. The variable's name is held as bytes
// because the environment functions take a plain C string.
const QByteArray cameraFileVariable = CameraLister::environmentVariable().toLatin1();

// A kernel device list as /sys/class/video4linux shows it.
void addDevice(const QString &root, const QString &node, const QString &name, const QString &index = QString())
{
    // Creates the root folder too, so a test can pass a root that does not exist yet.
    QDir(root).mkpath(node);
    QFile nameFile(root + QLatin1Char('/') + node + QStringLiteral("/name"));
    // A failed check in a helper returns from the helper only: the test is marked as failed, but
    // its caller carries on with the next line.
    QVERIFY(nameFile.open(QIODevice::WriteOnly));
    nameFile.write(name.toUtf8() + '\n');
    // Without an index the file is left out altogether, not written empty. The Loopback device of
    // listedCameras() covers this case and must still be listed.
    if (index.isEmpty())
        return;
    QFile indexFile(root + QLatin1Char('/') + node + QStringLiteral("/index"));
    QVERIFY(indexFile.open(QIODevice::WriteOnly));
    indexFile.write(index.toLatin1() + '\n');
}

// The camera list of a window: the devices of the folder and, when given, a
// file played as a camera.
void listCameras(layerMainWindow &window, const QString &deviceRoot, const QString &file = QString())
{
    // Cleared when no file is asked for, so that a value from the surrounding environment cannot
    // add a camera to a list that should hold devices only.
    if (file.isEmpty())
        qunsetenv(cameraFileVariable.constData());
    else
        qputenv(cameraFileVariable.constData(), file.toUtf8());
    // The variable is set before the lister is made and stays set until the click has filled the
    // list. It is cleared afterwards so that later windows start without the file.
    window.setCameraLister(CameraLister(deviceRoot));
    control<QPushButton>(&window, "pushButton_camera_reflash")->click();
    qunsetenv(cameraFileVariable.constData());
}

// The same button opens and closes: a second press while a camera is open closes it. The worker's
// answer to an opening comes later, so callers wait for it with the QTRY macros.
void pressOpen(layerMainWindow &window)
{
    control<QPushButton>(&window, "pushButton_camera_open")->click();
}

const QString noCamera = QStringLiteral("未找到摄像头，请连接摄像头后点击刷新");

// The line under the camera row; empty while it is hidden.
QString cameraMessage(const layerMainWindow &window)
{
    // isHidden() tells the label's own state even when the window has never been shown;
    // isVisible() would be false for the children of such a window.
    const auto *label = control<QLabel>(&window, "label_cameraMessage");
    return label->isHidden() ? QString() : label->text();
}

// Closed means that the list and the refresh button can both be used. The negated form used by the
// tests therefore holds as soon as one of them is locked.
bool cameraShownClosed(const layerMainWindow &window)
{
    return control<QComboBox>(&window, "comboBox_camera")->isEnabled()
           && control<QPushButton>(&window, "pushButton_camera_reflash")->isEnabled();
}

// The colour the scene paints at a point given as a fraction of its width
// and height.
QColor canvasColourAt(layerGraphicsScene *scene, const QPointF &fraction)
{
    QImage picture(20, 20, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QRectF rect = scene->sceneRect();
    const QPointF point(rect.left() + rect.width() * fraction.x(), rect.top() + rect.height() * fraction.y());
    // Paints a square of 2 x 2 scene units around the point onto 20 x 20 pixels, ten pixels to a
    // unit. For a point at x = 60 the square runs from 59 to 61, and pixel 10 lies at 59 + 10 / 10
    // = 60, the point itself.
    scene->render(&painter, QRectF(picture.rect()), QRectF(point - QPointF(1, 1), QSizeF(2, 2)));
    return picture.pixelColor(10, 10);
}

// The colour in the middle of the canvas as the scene paints it.
QColor canvasCentre(layerGraphicsScene *scene)
{
    return canvasColourAt(scene, QPointF(0.5, 0.5));
}

// Blue is not compared because it changes with the frame number. Red may run from 189 to 211 and
// green from 89 to 111, so the white canvas at 255 never passes.
bool isFrameColour(const QColor &colour)
{
    // The test videos' frames are (B, G, R) = (20 i, 100, 200), give or take the compression.
    return qAbs(colour.red() - 200) < 12 && qAbs(colour.green() - 100) < 12;
}

// Counts toasts, not occurrences: a toast that holds the text twice still adds one.
int toastsContaining(const QString &part)
{
    int count = 0;
    for (const QString &text : toastTexts())
        count += text.contains(part);
    return count;
}

// What the capture worker sends the window, counted on the window's thread.
struct WorkerAnswers
{
    // Kept apart from real frames because the worker answers a camera it could not open with an
    // empty frame.
    int emptyFrames = 0;
    int frames = 0;
    int sizes = 0;
};

// Call it before the camera is opened, or the first answers are missed. The window is the context
// object of both connections, so the lambdas run on its thread and plain integers are enough.
void countAnswers(layerMainWindow &window, WorkerAnswers *answers)
{
    CameraThread *worker = window.getCaptureWorker();
    QObject::connect(worker, &CameraThread::frameCaptured, &window, [answers](const cv::Mat &frame) {
        ++(frame.empty() ? answers->emptyFrames : answers->frames);
    });
    QObject::connect(worker, &CameraThread::frameSize, &window, [answers] { ++answers->sizes; });
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot ending in
// _data first, to supply the rows for its namesake. A test that needs a window builds its own, so
// no window state passes from one test to the next.
class tst_WindowCamera : public QObject
{
    Q_OBJECT

private slots:
    void deviceNumbers_data();
    void deviceNumbers();
    void listedCameras();
    void emptyListOpensNothing();
    void openingTheCameraPanelListsTheCameras();
    void chosenCameraOpensItsDevice();
    void playedFileBecomesTheCanvasBackground();
    void cameraThatCannotOpenClosesTheButton();
    void invalidDeviceAnswersOnceAndClosesTheButton();
    void cameraLostAtTheEndOfTheFileClosesTheButton();
    void otherCameraSizeIsNamedOnceAndFillsTheWorkArea();
    void keySetLoadsInTheMainWindowsOrder();
    void pointListsPassThroughTheWindow();
    void matrixTextsLoadIntoTheCalibration_data();
    void matrixTextsLoadIntoTheCalibration();
    void calibrationButtonsSlideThePanel();
    void calibrationPanelReachesTheWindow();
    void perspectivePointsArriveIntact();
    void failedCalibrationShowsTheBox();
    void keptLensErrorOutlivesARestart();
    void workPieceHeightInterpolatesTheCorners();
    void destroyingWhileCapturingReturnsAtOnce();

private:
    TestDataDir m_data;
    // Lives as long as the test object and is deleted with its contents. The subfolder "none" is
    // used by several tests as a device root without cameras, so nothing may ever create it.
    QTemporaryDir m_files;
};

void tst_WindowCamera::deviceNumbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("node") << "video3" << 3;
    QTest::newRow("device path") << "/dev/video12" << 12;
    QTest::newRow("no number") << "video" << -1;
    QTest::newRow("other kind") << "vbi0" << -1;
    // The digits must end the name. A reader that stopped at the first other character would take
    // this for device 2.
    QTest::newRow("trailing text") << "video2x" << -1;
}

void tst_WindowCamera::deviceNumbers()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(CameraLister::deviceNumber(name), number);
}

void tst_WindowCamera::listedCameras()
{
    const QString root = m_files.filePath(QStringLiteral("listed"));
    addDevice(root, QStringLiteral("video10"), QStringLiteral("Bed camera"), QStringLiteral("0"));
    addDevice(root, QStringLiteral("video11"), QStringLiteral("Bed camera"), QStringLiteral("1"));   // metadata
    // Made after video10 and video11, and sorted after them as text, yet expected first in the
    // list: the order goes by device number.
    addDevice(root, QStringLiteral("video2"), QStringLiteral("Loopback"));
    addDevice(root, QStringLiteral("vbi0"), QStringLiteral("Teletext"));
    const QString video = m_files.filePath(QStringLiteral("bed.avi"));
    QVERIFY(writeVideo(video, 1, QSize(64, 48)));
    {
        // The setting and the variable name different files, and only the setting's file may turn
        // up in the list. The inner scope ends the QSettings object, which writes the value out
        // before the lister looks for it.
        QSettings settings(AppDirs::settingsFile(), QSettings::IniFormat);
        settings.setValue(CameraLister::settingsKey(), video);
        qputenv(cameraFileVariable.constData(), m_files.filePath(QStringLiteral("missing.avi")).toUtf8());
    }
    const QList<CameraLister::Camera> cameras = CameraLister(root).availableCameras();
    // Cleaned up before the first comparison, because a failing QCOMPARE leaves the test at once
    // and would hand the setting and the variable on to the tests that follow.
    QSettings(AppDirs::settingsFile(), QSettings::IniFormat).remove(CameraLister::settingsKey());
    qunsetenv(cameraFileVariable.constData());

    // Four devices and one file were offered. The second node of the bed camera, with index 1, and
    // the vbi device drop out, which leaves two devices and the file.
    QCOMPARE(cameras.size(), 3);
    QCOMPARE(cameras.at(0).description, QStringLiteral("Loopback"));
    QCOMPARE(cameras.at(0).device, 2);
    QCOMPARE(cameras.at(1).description, QStringLiteral("Bed camera"));
    QCOMPARE(cameras.at(1).device, 10);
    QVERIFY(cameras.at(2).isFile());
    QCOMPARE(cameras.at(2).description, QStringLiteral("bed.avi"));
    QCOMPARE(cameras.at(2).source, QStringLiteral("file:") + video);
    // A missing device folder counts as having no cameras. The list being empty also shows that no
    // file is left over from the setting or the variable.
    QVERIFY(CameraLister(m_files.filePath(QStringLiteral("no such folder"))).availableCameras().isEmpty());
}

void tst_WindowCamera::emptyListOpensNothing()
{
    layerMainWindow window;
    listCameras(window, m_files.filePath(QStringLiteral("none")));
    QCOMPARE(control<QComboBox>(&window, "comboBox_camera")->count(), 0);
    QSignalSpy opened(&window, &layerMainWindow::openCamera);
    pressOpen(window);
    // The second press shows that the first left nothing half open: with an empty list, neither
    // press may ask for a camera or leave the button down.
    pressOpen(window);
    QCOMPARE(opened.count(), 0);
    QVERIFY(cameraShownClosed(window));
    QVERIFY(!control<QPushButton>(&window, "pushButton_camera_open")->isChecked());
    QCOMPARE(cameraMessage(window), noCamera);
}

// The list is read when the camera panel opens, not only by the refresh
// button; without a camera the panel says so.
void tst_WindowCamera::openingTheCameraPanelListsTheCameras()
{
    // The folder does not exist until the device is added below, so the first opening of the panel
    // finds nothing.
    const QString root = m_files.filePath(QStringLiteral("plugged"));
    layerMainWindow window;
    window.setCameraLister(CameraLister(root));
    auto *cameraButton = control<QToolButton>(&window, "toolButton_camera");
    auto *list = control<QComboBox>(&window, "comboBox_camera");
    cameraButton->click();
    QVERIFY(cameraButton->isChecked());
    QCOMPARE(list->count(), 0);
    QCOMPARE(cameraMessage(window), noCamera);
    // Closes the panel again. The list is read on opening, so the camera added next can only
    // appear after another click.
    cameraButton->click();

    addDevice(root, QStringLiteral("video2"), QStringLiteral("Plugged in"), QStringLiteral("0"));
    cameraButton->click();
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->itemText(0), QStringLiteral("Plugged in"));
    // Finding a camera must also take away the message left by the earlier, empty reading.
    QCOMPARE(cameraMessage(window), QString());
}

void tst_WindowCamera::chosenCameraOpensItsDevice()
{
    const QString root = m_files.filePath(QStringLiteral("two"));
    addDevice(root, QStringLiteral("video0"), QStringLiteral("First"), QStringLiteral("0"));
    addDevice(root, QStringLiteral("video1"), QStringLiteral("First"), QStringLiteral("1"));
    addDevice(root, QStringLiteral("video4"), QStringLiteral("Second"), QStringLiteral("0"));
    layerMainWindow window;
    // The devices are made up: nothing must really try to open them.
    disconnect(&window, &layerMainWindow::openCamera, window.getCaptureWorker(), nullptr);
    listCameras(window, root);
    auto *list = control<QComboBox>(&window, "comboBox_camera");
    QCOMPARE(list->count(), 2);
    // List position and device number differ on purpose: entry 1 is video4, because video1 has
    // index 1 and is not listed. The signal must therefore carry 4, not 1.
    list->setCurrentIndex(1);
    QSignalSpy opened(&window, &layerMainWindow::openCamera);
    pressOpen(window);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toInt(), 4);
    // The worker is cut off from the signal, so the open state here comes from the press alone and
    // not from an answer.
    QVERIFY(!cameraShownClosed(window));

    // Closing while the calibration panel is slid in slides it out first.
    window.getDistortionCalibrationWidget()->toggleEject();
    QVERIFY(window.calibrationPanelOpen);
    pressOpen(window);
    QVERIFY(!window.calibrationPanelOpen);
    QVERIFY(cameraShownClosed(window));
    // Closing must not send another request to open; the count is still that of the first press.
    QCOMPARE(opened.count(), 1);
}

void tst_WindowCamera::playedFileBecomesTheCanvasBackground()
{
    const QString video = m_files.filePath(QStringLiteral("played.avi"));
    QVERIFY(writeVideo(video, 20, QSize(1280, 720)));
    layerMainWindow window;
    listCameras(window, m_files.filePath(QStringLiteral("none")), video);
    QCOMPARE(control<QComboBox>(&window, "comboBox_camera")->count(), 1);
    // Taken before opening, so that the frame colour found later can only come from the video.
    QCOMPARE(canvasCentre(window.getScene()), QColor(Qt::white));
    pressOpen(window);
    // The parameters appear once the worker has opened the video. The camera's width and height
    // are compared right after this without another wait, so they must be set by then.
    QTRY_VERIFY(!control<QWidget>(&window, "widget_cameraParameter")->isHidden());
    QVERIFY(!control<QWidget>(&window, "pushButton_distortionCalibration")->isHidden());
    QCOMPARE(window.getCameraWidth(), 1280.0);
    QCOMPARE(window.getCameraHeight(), 720.0);
    // The frames are (B, G, R) = (20 i, 100, 200): warm, not the white canvas.
    QTRY_VERIFY(qAbs(canvasCentre(window.getScene()).red() - 200) < 12);
    QVERIFY(qAbs(canvasCentre(window.getScene()).green() - 100) < 12);

    pressOpen(window);
    QVERIFY(cameraShownClosed(window));
    // Checked without waiting: closing itself has to bring the white canvas back.
    QCOMPARE(canvasCentre(window.getScene()), QColor(Qt::white));
}

void tst_WindowCamera::cameraThatCannotOpenClosesTheButton()
{
    const QString junk = m_files.filePath(QStringLiteral("junk.avi"));
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The name ends in .avi, so the file can be listed and chosen like a video; only the attempt
    // to open it fails.
    file.write("no video here");
    file.close();
    layerMainWindow window;
    listCameras(window, m_files.filePath(QStringLiteral("none")), junk);
    pressOpen(window);
    // The failure has not been handled yet, because no event loop has run since the press. The
    // wait on the next line lets it arrive.
    QVERIFY(!cameraShownClosed(window));
    QTRY_VERIFY(toastTexts().contains(QStringLiteral("无法打开摄像头")));
    QVERIFY(cameraShownClosed(window));
    QVERIFY(!control<QPushButton>(&window, "pushButton_camera_open")->isChecked());
    // The reason is shown twice, as a passing toast and in the line under the camera row, where it
    // can still be read once the button is closed.
    QCOMPARE(cameraMessage(window), QStringLiteral("无法打开摄像头"));
}

void tst_WindowCamera::invalidDeviceAnswersOnceAndClosesTheButton()
{
    const QString root = m_files.filePath(QStringLiteral("invalid"));
    // The entry exists only in the made-up folder. The test relies on the machine having no real
    // device with the number 63.
    addDevice(root, QStringLiteral("video63"), QStringLiteral("Gone"), QStringLiteral("0"));
    layerMainWindow window;
    WorkerAnswers answers;
    countAnswers(window, &answers);
    QSignalSpy released(window.getCaptureWorker(), &CameraThread::captureRelease);
    QSignalSpy failed(window.getCaptureWorker(), &CameraThread::captureFailed);
    listCameras(window, root);
    pressOpen(window);
    QTRY_VERIFY(cameraShownClosed(window));
    // The button may show closed before the spy has recorded the failure. The count is looked at
    // first, because wait() waits for a further signal and would time out if the only one had
    // already come.
    QVERIFY(failed.count() == 1 || failed.wait());
    // Lets the event loop run a little longer, so that a surplus second answer would be counted
    // before the comparisons below.
    QTest::qWait(50);
    // Nothing was opened, so nothing is released.
    QCOMPARE(released.count(), 0);
    QCOMPARE(answers.emptyFrames, 1);
    QCOMPARE(answers.frames, 0);
    QCOMPARE(answers.sizes, 0);
    QCOMPARE(toastsContaining(QStringLiteral("无法打开摄像头")), 1);
    QVERIFY(control<QWidget>(&window, "widget_cameraParameter")->isHidden());
    QCOMPARE(canvasCentre(window.getScene()), QColor(Qt::white));
}

void tst_WindowCamera::cameraLostAtTheEndOfTheFileClosesTheButton()
{
    const QString video = m_files.filePath(QStringLiteral("short.avi"));
    // Three frames are soon played, so the recording ends while the camera is still shown open.
    // The toast expected here speaks of a lost connection, not of a camera that could not be
    // opened.
    QVERIFY(writeVideo(video, 3, QSize(1280, 720)));
    layerMainWindow window;
    listCameras(window, m_files.filePath(QStringLiteral("none")), video);
    pressOpen(window);
    QTRY_VERIFY(toastTexts().contains(QStringLiteral("摄像头已断开")));
    QTRY_VERIFY(cameraShownClosed(window));
    QVERIFY(!control<QPushButton>(&window, "pushButton_camera_open")->isChecked());
    // The last frame the panel saw is the no-signal picture, raw and corrected alike.
    DistortionCalibrationWidget *panel = window.getDistortionCalibrationWidget();
    // The size tells the two pictures apart: the video's frames are 1280 x 720, the no-signal
    // picture is 800 x 600.
    QTRY_COMPARE(panel->getRawPicture().size(), QSize(800, 600));
    QCOMPARE(panel->getUndistortedPicture().size(), QSize(800, 600));
}

void tst_WindowCamera::otherCameraSizeIsNamedOnceAndFillsTheWorkArea()
{
    const QString video = m_files.filePath(QStringLiteral("small.avi"));
    QVERIFY(writeVideo(video, 15, QSize(640, 480)));
    // Set up before the window is made, so that the window is built for a work area of 200 x 200.
    TravelGuard travel(200, 200);
    layerMainWindow window;
    // The camera's pixels land where they are: the frame covers the top-left
    // 640 x 480 of the 720 x 720 background, the rest is white.
    window.setHomographyText(QStringLiteral("[1, 0, 0;\n 0, 1, 0;\n 0, 0, 1]"));
    WorkerAnswers answers;
    countAnswers(window, &answers);
    listCameras(window, m_files.filePath(QStringLiteral("none")), video);
    pressOpen(window);
    // Several frames must have passed before the toasts are counted, or a message repeated with
    // each frame could go unnoticed.
    QTRY_VERIFY(answers.frames >= 5);
    QCOMPARE(window.getCameraWidth(), 640.0);
    QCOMPARE(window.getCameraHeight(), 480.0);
    QCOMPARE(toastsContaining(QStringLiteral("640 × 480")), 1);
    QVERIFY(toastsContaining(QStringLiteral("1280 × 720")) >= 1);
    layerGraphicsScene *scene = window.getScene();
    // On the 720 x 720 background 0.3 is pixel 216, inside the frame both ways. 0.95 is pixel 684,
    // right of its 640 columns, and 0.9 is pixel 648, below its 480 rows, so the other three
    // points must be white.
    QVERIFY(isFrameColour(canvasColourAt(scene, QPointF(0.3, 0.3))));
    QCOMPARE(canvasColourAt(scene, QPointF(0.95, 0.3)), QColor(Qt::white));
    QCOMPARE(canvasColourAt(scene, QPointF(0.3, 0.9)), QColor(Qt::white));
    QCOMPARE(canvasColourAt(scene, QPointF(0.95, 0.95)), QColor(Qt::white));
    pressOpen(window);
}

void tst_WindowCamera::keySetLoadsInTheMainWindowsOrder()
{
    layerMainWindow window;
    const QString stored = QStringLiteral("[2, 0, 5;\n 0, 2, 7;\n 0, 0, 1]");
    const QString earlier = QStringLiteral("[3, 0, 0;\n 0, 3, 0;\n 0, 0, 1]");
    // Set first to show that loading heights, empty point lists and a frame size leaves an
    // existing homography alone.
    window.setHomographyText(earlier);
    // The main window's order: heights, points, frame size, matrices.
    window.setCameraLowMM(0);
    window.setCameraHighMM(20);
    window.setCameraFindMM(10);
    window.setCameraLowPoints({});
    window.setCameraHighPoints({});
    window.setCameraFindPoints({});
    window.setCameraWidth(1280);
    window.setCameraHeight(720);
    QCOMPARE(window.getHomographyText(), earlier);
    window.setCameraMatrixText(MatrixText::zeros(3, 3));
    window.setDistCoeffsText(MatrixText::zeros(1, 5));
    // Comes last in the loading order, so no later setter can replace the stored matrix with one
    // of its own.
    window.setHomographyText(stored);

    QCOMPARE(window.getHomographyText(), stored);
    QCOMPARE(window.getCameraFindMM(), 10.0);
    QCOMPARE(control<QDoubleSpinBox>(&window, "doubleSpinBox_MM")->value(), 10.0);
    QVERIFY(window.getCameraFindPoints().isEmpty());
    QCOMPARE(window.getCameraHighMM(), 20.0);

    // With the corners known, the stored height gives them at once.
    window.setCameraLowPoints({"100,100", "500,100", "500,500", "100,500"});
    window.setCameraHighPoints({"120,90", "480,90", "480,480", "120,480"});
    // Height 20 is the upper calibration height, so the corners found are the high ones unchanged,
    // beginning with 120,90. The homography is worked out anew from them and replaces the stored
    // one.
    window.setCameraFindMM(20);
    QCOMPARE(window.getCameraFindPoints().first(), QStringLiteral("120.00,90.00"));
    QVERIFY(window.getHomographyText() != stored);
}

void tst_WindowCamera::pointListsPassThroughTheWindow()
{
    // Points are written with two decimals, rounded: 7.996 becomes 8.00.
    QCOMPARE(layerMainWindow::pointsToStringList({{123.4, 56}, {7.996, 0.5}}),
             (QStringList{"123.40,56.00", "8.00,0.50"}));
    // Reading cuts the fraction off, so 123.40 gives 123 and 0.50 gives 0. Entries without exactly
    // two parts, such as "1,2,3" and "7", are dropped, while a part that is no number counts as 0
    // and its point is kept.
    QCOMPARE(layerMainWindow::stringListToPoints({"123.40,56.00", "8.00,0.50", "1,2,3", "7", "ab,5"}),
             (QVector<QPointF>{{123, 56}, {8, 0}, {0, 5}}));
    layerMainWindow window;
    window.setCameraLowPoints({"123.40,56.00", "1,2,3", "8.00,0.50"});
    // A list that goes through the window comes back in whole numbers, and a dropped entry moves
    // the later ones up.
    QCOMPARE(window.getCameraLowPoints(), (QStringList{"123.00,56.00", "8.00,0.00"}));
    QCOMPARE(window.getDistortionCalibrationWidget()->getLowPoints(), (QVector<QPointF>{{123, 56}, {8, 0}}));
}

// The test loads each text as two 3 x 3 matrices and as the row of five lens coefficients, so a
// row belongs here only if it must count as unset for both shapes.
void tst_WindowCamera::matrixTextsLoadIntoTheCalibration_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("zeros") << QStringLiteral("[0, 0, 0;\n 0, 0, 0;\n 0, 0, 0]");
    QTest::newRow("empty matrix") << QStringLiteral("[]");
    QTest::newRow("empty text") << QString();
    QTest::newRow("cut short") << QStringLiteral("[1, 0, 2;\n 0, 1");
    QTest::newRow("too few numbers") << QStringLiteral("[1, 0, 2]");
    QTest::newRow("junk") << QStringLiteral("[a, b, c;\n d, e, f;\n g, h, i]");
}

// A damaged or empty text loads as unset, whatever was set before, and is
// written back as the zeros that load as unset again.
void tst_WindowCamera::matrixTextsLoadIntoTheCalibration()
{
    QFETCH(QString, text);
    layerMainWindow window;
    CameraThread *worker = window.getCalibrationWorker();
    // A valid matrix goes in first. Were the loader to ignore a damaged text and keep the old
    // value, the checks for unset below would fail.
    window.setCameraMatrixText(QStringLiteral("[1, 0, 2;\n 0, 1, 3;\n 0, 0, 1]"));
    QVERIFY(CameraThread::isSet(worker->getCameraMatrix()));
    window.setCameraMatrixText(text);
    window.setHomographyText(text);
    window.setDistCoeffsText(text);
    QVERIFY(!CameraThread::isSet(worker->getCameraMatrix()));
    QVERIFY(!CameraThread::isSet(worker->getHomographyMatrix()));
    QVERIFY(!CameraThread::isSet(worker->getDistCoeffs()));
    QCOMPARE(window.getCameraMatrixText(), QStringLiteral("[0, 0, 0;\n 0, 0, 0;\n 0, 0, 0]"));
    QCOMPARE(window.getDistCoeffsText(), QStringLiteral("[0, 0, 0, 0, 0]"));

    // A calibrated matrix goes out as its text and comes back to well
    // within seven digits.
    const cv::Matx33d calibrated(912.345678901, 0, 641.234567, 0, 908.76543210, 359.87654321, 0, 0, 1);
    worker->setCameraMatrix(cv::Mat(calibrated));
    const QString printed = window.getCameraMatrixText();
    QCOMPARE(printed, MatrixText::print(cv::Mat(calibrated)));
    // Zeroed in between, so that the matrix read back can only have come from the printed text.
    window.setCameraMatrixText(MatrixText::zeros(3, 3));
    window.setCameraMatrixText(printed);
    const cv::Mat back = worker->getCameraMatrix();
    QCOMPARE(back.size(), cv::Size(3, 3));
    // The largest difference is divided by the largest element, about 912.35, so an element may be
    // off by roughly 0.00009. The sizes are compared first because cv::norm needs two matrices of
    // the same shape.
    QVERIFY(cv::norm(back, cv::Mat(calibrated), cv::NORM_RELATIVE | cv::NORM_INF) < 1e-7);
}

void tst_WindowCamera::calibrationButtonsSlideThePanel()
{
    layerMainWindow window;
    // The two handlers are a pair: this one slides the panel in and the second slides it out.
    window.handle_distortionCalibration();
    QVERIFY(window.calibrationPanelOpen);
    window.handle_distortionCalibration2();
    QVERIFY(!window.calibrationPanelOpen);
}

// The panel's burn and its corner button go out as the window's lines for
// the machine, once each; while the panel is open the height box is locked.
void tst_WindowCamera::calibrationPanelReachesTheWindow()
{
    layerMainWindow window;
    DistortionCalibrationWidget *panel = window.getDistortionCalibrationWidget();
    QSignalSpy sent(&window, &layerMainWindow::sendMoreQStringBackToSafePos);
    control<QPushButton>(panel, "pushButton_lowEngraving")->click();
    QCOMPARE(sent.count(), 1);
    // Taking the entry out empties the spy, so the count after the next click starts from zero
    // again.
    QCOMPARE(sent.takeFirst().first().toStringList().size(), 26);
    control<cameraGraphicsView>(panel, "graphicsView_hight")->findChild<QPushButton *>()->click();
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first().first().toStringList(), QStringList{";"});

    auto *height = control<QDoubleSpinBox>(&window, "doubleSpinBox_MM");
    // Each call flips the panel's state. It starts closed, so the first call opens it and locks
    // the height, and the second undoes both.
    panel->toggleEject();
    QVERIFY(!height->isEnabled());
    panel->toggleEject();
    QVERIFY(height->isEnabled());
}

void tst_WindowCamera::perspectivePointsArriveIntact()
{
    layerMainWindow window;
    QVector<QPointF> corners;
    for (const cv::Point2f &corner : WorkAreaPicture::engravingCorners(QSizeF(200, 200), QSize(100, 100)))
        corners << QPointF(corner.x, corner.y);
    // Emits the panel's signal directly, with corners computed for a 200 x 200 area on a 100 x 100
    // picture, and so tests the way to the calibration worker without any clicking in the panel.
    emit window.getDistortionCalibrationWidget()->abnormalCalibration2(corners);
    CameraThread *worker = window.getCalibrationWorker();
    QTRY_VERIFY(CameraThread::isSet(worker->getHomographyMatrix()));
    // Points equal to where the corners belong give no perspective at all.
    const cv::Mat homography = worker->getHomographyMatrix();
    // A homography is only defined up to a factor. Dividing by its last element fixes that factor,
    // so that it can be compared with the identity.
    QVERIFY(cv::norm(homography / homography.at<double>(2, 2), cv::Mat::eye(3, 3, CV_64F), cv::NORM_INF) < 1e-9);
}

void tst_WindowCamera::failedCalibrationShowsTheBox()
{
    layerMainWindow window;
    QString text;
    // Has to be arranged before the failure is sent, since an open message box holds up the code
    // that shows it until somebody answers.
    answerNextMessageBox(QMessageBox::Ok, &text);
    emit window.getCalibrationWorker()->calibrationFailed();
    QTRY_COMPARE(text, QStringLiteral("校准失败"));
}

// The photos go through the panel to the window's own calibration worker;
// the error of the lens it keeps is written with the lens at exit, and the
// next run shows it again.
void tst_WindowCamera::keptLensErrorOutlivesARestart()
{
    MainWindowRig rig;
    auto *editor = rig.open().findChild<layerMainWindow *>();
    DistortionCalibrationWidget *panel = editor->getDistortionCalibrationWidget();
    auto *label = control<QLabel>(panel, "label_reprojectionError");
    QVERIFY(label->text().isEmpty());
    // -1 stands for no error known, which a real error, always positive, cannot be mistaken for.
    QCOMPARE(editor->getCameraReprojectionError(), -1.0);
    const SyntheticCamera camera;
    auto *capture = control<QToolButton>(panel, "toolButton_takePhoto");
    for (const QImage &view : twelveBoardViews(camera, camera)) {
        panel->frameCaptured(view, view);
        // click() does nothing on a disabled button, so it is enabled again for each of the twelve
        // views.
        capture->setEnabled(true);
        capture->click();
    }
    control<QToolButton>(panel, "toolButton_ok")->click();
    // Working out the lens from twelve pictures can take far longer than the usual wait, hence the
    // limit of a minute. The error is read right afterwards, so it must be in place together with
    // the matrix.
    QTRY_VERIFY_WITH_TIMEOUT(CameraThread::isSet(editor->getCalibrationWorker()->getCameraMatrix()), 60000);
    const double kept = editor->getCameraReprojectionError();
    QVERIFY2(kept > 0 && kept < LensCalibration::maximumReprojectionError, qPrintable(QString::number(kept)));
    const QString shown = QString::number(kept, 'f', 2);
    QTRY_VERIFY2(label->text().contains(shown), qPrintable(label->text()));

    // Closing comes before the file is read, because the error is written at exit.
    rig.close();
    const QSettings file(rig.settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Default_cameraReprojectionError")).toDouble(), kept);

    // Editor and label are both looked up again, as the second run has a main window of its own.
    editor = rig.open().findChild<layerMainWindow *>();
    QCOMPARE(editor->getCameraReprojectionError(), kept);
    QVERIFY(CameraThread::isSet(editor->getCalibrationWorker()->getCameraMatrix()));
    label = control<QLabel>(editor->getDistortionCalibrationWidget(), "label_reprojectionError");
    QVERIFY2(label->text().contains(shown), qPrintable(label->text()));
}

void tst_WindowCamera::workPieceHeightInterpolatesTheCorners()
{
    layerMainWindow window;
    auto *height = control<QDoubleSpinBox>(&window, "doubleSpinBox_MM");
    // The settings give the height before the corners: nothing to work out yet.
    window.setCameraLowMM(0);
    window.setCameraHighMM(20);
    height->setValue(10);
    QVERIFY(window.getCameraFindPoints().isEmpty());
    QVERIFY(!CameraThread::isSet(window.getCalibrationWorker()->getHomographyMatrix()));

    const QStringList low{"100,100", "500,100", "500,500", "100,500"};
    const QStringList high{"120,90", "480,90", "480,480", "120,480"};
    window.setCameraLowPoints(low);
    window.setCameraHighPoints(high);
    height->setValue(0);
    QCOMPARE(window.getCameraFindPoints().first(), QStringLiteral("100.00,100.00"));
    height->setValue(10);
    // Height 10 is halfway between 0 and 20, so each corner lies halfway too: 100 + (120 - 100) *
    // 10 / 20 = 110 and 100 + (90 - 100) * 10 / 20 = 95.
    QCOMPARE(window.getCameraFindPoints().first(), QStringLiteral("110.00,95.00"));
    // The upper calibration height limits the box, so heights beyond the measured range cannot be
    // entered.
    QCOMPARE(height->maximum(), 20.0);
    QCOMPARE(height->toolTip(), QStringLiteral("0-20"));
    QVERIFY(CameraThread::isSet(window.getCalibrationWorker()->getHomographyMatrix()));
}

void tst_WindowCamera::destroyingWhileCapturingReturnsAtOnce()
{
    const QString video = m_files.filePath(QStringLiteral("long.avi"));
    QVERIFY(writeVideo(video, 300, QSize(640, 480)));
    // Counted before the window exists, so that the last check can tell whether its threads are
    // gone.
    const int threadsBefore = threadCount();
    auto *window = new layerMainWindow;
    listCameras(*window, m_files.filePath(QStringLiteral("none")), video);
    pressOpen(*window);
    QTRY_VERIFY(!control<QWidget>(window, "widget_cameraParameter")->isHidden());
    // At least two more, one for each worker; libraries may have started others for the video.
    QVERIFY(threadCount() >= threadsBefore + 2);

    // The stop ends the recording's loop at once: the capture is let go
    // before the window is gone, without the loss that a recording played to
    // its end reports (it lasts ten seconds, twice the window's wait).
    CameraThread *worker = window->getCaptureWorker();
    std::atomic<bool> released{false};
    std::atomic<bool> lost{false};
    // Both connections are direct, so the lambdas run at once on the thread that emits. A queued
    // call would need an event loop, and none runs between the delete and the checks. That is also
    // why the flags are atomic.
    connect(worker, &CameraThread::captureRelease, worker, [&released] { released = true; }, Qt::DirectConnection);
    connect(worker, &CameraThread::captureFailed, worker, [&lost] { lost = true; }, Qt::DirectConnection);
    delete window;
    // Checked without waiting: the destructor may only return after the capture has been let go.
    QVERIFY(released);
    QVERIFY(!lost);
    // This one does wait, since a thread can still be counted for a moment after its work is done.
    QTRY_COMPARE(threadCount(), threadsBefore);
}

// Lets a runner elsewhere start these tests. The result is 0 when everything passed, otherwise the
// number of failures.
int runWindowCameraTests(int argc, char **argv)
{
    tst_WindowCamera test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowcamera.moc"
