// The editor's camera: the camera list and its open button, a recorded video
// played as a camera under the canvas, failures, the calibration worker's
// answers and a shutdown while both workers run.
#include "appdirs.h"
#include "camerafixtures.h"
#include "camerathread.h"
#include "distortioncalibrationwidget.h"
#include "layergraphicsscene.h"
#include "mainwindowrig.h"
#include "testenv.h"
#include "windowfixture.h"
#include "workareapicture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray cameraFileVariable = CameraLister::environmentVariable().toLatin1();

// A kernel device list as /sys/class/video4linux shows it.
void addDevice(const QString &root, const QString &node, const QString &name, const QString &index = QString())
{
    QDir(root).mkpath(node);
    QFile nameFile(root + QLatin1Char('/') + node + QStringLiteral("/name"));
    QVERIFY(nameFile.open(QIODevice::WriteOnly));
    nameFile.write(name.toUtf8() + '\n');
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
    if (file.isEmpty())
        qunsetenv(cameraFileVariable.constData());
    else
        qputenv(cameraFileVariable.constData(), file.toUtf8());
    window.setCameraLister(CameraLister(deviceRoot));
    control<QPushButton>(&window, "pushButton_camera_reflash")->click();
    qunsetenv(cameraFileVariable.constData());
}

void pressOpen(layerMainWindow &window)
{
    control<QPushButton>(&window, "pushButton_camera_open")->click();
}

bool cameraShownClosed(const layerMainWindow &window)
{
    return control<QComboBox>(&window, "comboBox_camera")->isEnabled()
           && control<QPushButton>(&window, "pushButton_camera_reflash")->isEnabled();
}

// The colour in the middle of the canvas as the scene paints it.
QColor canvasCentre(layerGraphicsScene *scene)
{
    QImage picture(20, 20, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QPointF centre = scene->sceneRect().center();
    scene->render(&painter, QRectF(picture.rect()), QRectF(centre - QPointF(5, 5), QSizeF(10, 10)));
    return picture.pixelColor(10, 10);
}

} // namespace

class tst_WindowCamera : public QObject
{
    Q_OBJECT

private slots:
    void deviceNumbers_data();
    void deviceNumbers();
    void listedCameras();
    void emptyListOpensNothing();
    void chosenCameraOpensItsDevice();
    void playedFileBecomesTheCanvasBackground();
    void cameraThatCannotOpenClosesTheButton();
    void perspectivePointsArriveIntact();
    void failedCalibrationShowsTheBox();
    void workPieceHeightInterpolatesTheCorners();
    void destroyingWhileCapturingReturnsAtOnce();

private:
    TestDataDir m_data;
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
    addDevice(root, QStringLiteral("video2"), QStringLiteral("Loopback"));
    addDevice(root, QStringLiteral("vbi0"), QStringLiteral("Teletext"));
    const QString video = m_files.filePath(QStringLiteral("bed.avi"));
    QVERIFY(writeVideo(video, 1, QSize(64, 48)));
    {
        QSettings settings(AppDirs::settingsFile(), QSettings::IniFormat);
        settings.setValue(CameraLister::settingsKey(), video);
        qputenv(cameraFileVariable.constData(), m_files.filePath(QStringLiteral("missing.avi")).toUtf8());
    }
    const QList<CameraLister::Camera> cameras = CameraLister(root).availableCameras();
    QSettings(AppDirs::settingsFile(), QSettings::IniFormat).remove(CameraLister::settingsKey());
    qunsetenv(cameraFileVariable.constData());

    QCOMPARE(cameras.size(), 3);
    QCOMPARE(cameras.at(0).description, QStringLiteral("Loopback"));
    QCOMPARE(cameras.at(0).device, 2);
    QCOMPARE(cameras.at(1).description, QStringLiteral("Bed camera"));
    QCOMPARE(cameras.at(1).device, 10);
    QVERIFY(cameras.at(2).isFile());
    QCOMPARE(cameras.at(2).description, QStringLiteral("bed.avi"));
    QCOMPARE(cameras.at(2).source, QStringLiteral("file:") + video);
    QVERIFY(CameraLister(m_files.filePath(QStringLiteral("no such folder"))).availableCameras().isEmpty());
}

void tst_WindowCamera::emptyListOpensNothing()
{
    layerMainWindow window;
    listCameras(window, m_files.filePath(QStringLiteral("none")));
    QCOMPARE(control<QComboBox>(&window, "comboBox_camera")->count(), 0);
    QSignalSpy opened(&window, &layerMainWindow::openCamera);
    pressOpen(window);
    pressOpen(window);
    QCOMPARE(opened.count(), 0);
    QVERIFY(cameraShownClosed(window));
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
    list->setCurrentIndex(1);
    QSignalSpy opened(&window, &layerMainWindow::openCamera);
    pressOpen(window);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toInt(), 4);
    QVERIFY(!cameraShownClosed(window));

    // Closing while the calibration panel is slid in slides it out first.
    window.getDistortionCalibrationWidget()->toggleEject();
    QVERIFY(window.calibrationPanelOpen);
    pressOpen(window);
    QVERIFY(!window.calibrationPanelOpen);
    QVERIFY(cameraShownClosed(window));
    QCOMPARE(opened.count(), 1);
}

void tst_WindowCamera::playedFileBecomesTheCanvasBackground()
{
    const QString video = m_files.filePath(QStringLiteral("played.avi"));
    QVERIFY(writeVideo(video, 20, QSize(1280, 720)));
    layerMainWindow window;
    listCameras(window, m_files.filePath(QStringLiteral("none")), video);
    QCOMPARE(control<QComboBox>(&window, "comboBox_camera")->count(), 1);
    QCOMPARE(canvasCentre(window.getScene()), QColor(Qt::white));
    pressOpen(window);
    QTRY_VERIFY(!control<QWidget>(&window, "widget_cameraParameter")->isHidden());
    QVERIFY(!control<QWidget>(&window, "pushButton_distortionCalibration")->isHidden());
    QCOMPARE(window.getCameraWidth(), 1280.0);
    QCOMPARE(window.getCameraHeight(), 720.0);
    // The frames are (B, G, R) = (20 i, 100, 200): warm, not the white canvas.
    QTRY_VERIFY(qAbs(canvasCentre(window.getScene()).red() - 200) < 12);
    QVERIFY(qAbs(canvasCentre(window.getScene()).green() - 100) < 12);

    pressOpen(window);
    QVERIFY(cameraShownClosed(window));
    QCOMPARE(canvasCentre(window.getScene()), QColor(Qt::white));
}

void tst_WindowCamera::cameraThatCannotOpenClosesTheButton()
{
    const QString junk = m_files.filePath(QStringLiteral("junk.avi"));
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no video here");
    file.close();
    layerMainWindow window;
    listCameras(window, m_files.filePath(QStringLiteral("none")), junk);
    pressOpen(window);
    QVERIFY(!cameraShownClosed(window));
    QTRY_VERIFY(toastTexts().contains(QStringLiteral("无法打开摄像头")));
    QVERIFY(cameraShownClosed(window));
    QVERIFY(!control<QPushButton>(&window, "pushButton_camera_open")->isChecked());
}

void tst_WindowCamera::perspectivePointsArriveIntact()
{
    layerMainWindow window;
    QVector<QPointF> corners;
    for (const cv::Point2f &corner : WorkAreaPicture::engravingCorners(QSizeF(200, 200), QSize(100, 100)))
        corners << QPointF(corner.x, corner.y);
    emit window.getDistortionCalibrationWidget()->abnormalCalibration2(corners);
    CameraThread *worker = window.getCalibrationWorker();
    QTRY_VERIFY(CameraThread::isSet(worker->getHomographyMatrix()));
    // Points equal to where the corners belong give no perspective at all.
    const cv::Mat homography = worker->getHomographyMatrix();
    QVERIFY(cv::norm(homography / homography.at<double>(2, 2), cv::Mat::eye(3, 3, CV_64F), cv::NORM_INF) < 1e-9);
}

void tst_WindowCamera::failedCalibrationShowsTheBox()
{
    layerMainWindow window;
    QString text;
    answerNextMessageBox(QMessageBox::Ok, &text);
    emit window.getCalibrationWorker()->calibrationFailed();
    QTRY_COMPARE(text, QStringLiteral("校准失败"));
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
    QCOMPARE(window.getCameraFindPoints().first(), QStringLiteral("110.00,95.00"));
    QCOMPARE(height->maximum(), 20.0);
    QCOMPARE(height->toolTip(), QStringLiteral("0-20"));
    QVERIFY(CameraThread::isSet(window.getCalibrationWorker()->getHomographyMatrix()));
}

void tst_WindowCamera::destroyingWhileCapturingReturnsAtOnce()
{
    const QString video = m_files.filePath(QStringLiteral("long.avi"));
    QVERIFY(writeVideo(video, 300, QSize(640, 480)));
    const int threadsBefore = threadCount();
    auto *window = new layerMainWindow;
    listCameras(*window, m_files.filePath(QStringLiteral("none")), video);
    pressOpen(*window);
    QTRY_VERIFY(!control<QWidget>(window, "widget_cameraParameter")->isHidden());
    QVERIFY(threadCount() >= threadsBefore + 2);

    QElapsedTimer clock;
    clock.start();
    delete window;
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE(threadCount(), threadsBefore);
}

int runWindowCameraTests(int argc, char **argv)
{
    tst_WindowCamera test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowcamera.moc"
