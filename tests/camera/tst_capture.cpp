/*
 * Runs the camera worker on its own thread against generated videos and image files, and checks
 * the order of the signals it sends. A test queues a source with open(), the worker reports a
 * size, then frames, then a release, and a recorder in the test's thread notes them as text
 * events. A source that ends by itself also sends a no-signal picture and a failure before the
 * release, while a stopped one sends neither. Worker, thread and recorder are made anew for each
 * test, and the temporary directory with the videos is shared.
 */
#include "camerafixtures.h"
#include "camerathread.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>

#include <memory>

class tst_Capture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void missingCameraAnswersOnceWithoutRelease_data();
    void missingCameraAnswersOnceWithoutRelease();
    void fileIsPlayedToTheEndThenNoSignal();
    void imageSequencePlaysAsACamera();
    void stopWhileCapturingEndsAfterAtMostOneFrame();
    void stopDuringTheOpenEndsTheCapture();
    void secondOpenWhileCapturingIsIgnored();
    void pictureSettingsReachTheRunningLoop();
    void ownerShutsDownWhileCaptureRuns();

private:
    // The worker on its own thread, wired to a recorder as the window wires it.
    void startWorker();
    void stopWorker();
    void open(const QString &source);
    QString video(const QString &name, int count, const QSize &size);

    QTemporaryDir m_dir;
    QThread *m_thread = nullptr;
    CameraThread *m_worker = nullptr;
    // Outlives the worker: stopWorker() leaves it in place, so a test can still read the events
    // after a shutdown.
    std::unique_ptr<CaptureRecorder> m_recorder;
};

void tst_Capture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(writeVideo(m_dir.filePath("ten.avi"), 10, QSize(1280, 720)));
    // 300 frames leave the tests that stop a capture plenty of room to do so before the recording
    // ends by itself.
    QVERIFY(writeVideo(m_dir.filePath("long.avi"), 300, QSize(320, 240)));
}

void tst_Capture::init()
{
    startWorker();
}

void tst_Capture::cleanup()
{
    stopWorker();
}

void tst_Capture::startWorker()
{
    m_recorder = std::make_unique<CaptureRecorder>();
    m_thread = new QThread;
    m_worker = new CameraThread;
    // Queued calls run in the thread an object belongs to, so without this move the capture would
    // run in the test's thread and block it.
    m_worker->moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
    // The recorder is created in the test's thread, so signals from the worker's thread are queued
    // and arrive while a test runs its event loop, as the QTRY macros do. Connecting after the
    // start loses nothing, because no source has been opened yet.
    connect(m_worker, &CameraThread::frameSize, m_recorder.get(), &CaptureRecorder::frameSize);
    connect(m_worker, &CameraThread::frameCaptured, m_recorder.get(), &CaptureRecorder::frameCaptured);
    connect(m_worker, &CameraThread::captureFailed, m_recorder.get(), &CaptureRecorder::captureFailed);
    connect(m_worker, &CameraThread::captureRelease, m_recorder.get(), &CaptureRecorder::captureRelease);
}

// The shutdown the layout window does: stop the loop, quit and wait the
// thread, and only then delete the worker.
void tst_Capture::stopWorker()
{
    // A test may have shut the worker down itself, and cleanup() then calls this a second time.
    if (!m_thread)
        return;
    // Called directly and not queued, so the request does not have to wait for the worker's event
    // loop, which the running capture occupies.
    m_worker->cameraStop();
    m_thread->requestInterruption();
    m_thread->quit();
    // On a timeout QVERIFY returns here, before the deletes, because destroying a QThread that is
    // still running aborts the program.
    QVERIFY(m_thread->wait(10000));
    delete m_worker;
    delete m_thread;
    m_worker = nullptr;
    m_thread = nullptr;
}

void tst_Capture::open(const QString &source)
{
    // The method is looked up by name at run time. A renamed slot would still compile and would
    // show up as a warning and a test that times out.
    QMetaObject::invokeMethod(m_worker, "openCameraSource", Qt::QueuedConnection, Q_ARG(QString, source));
}

QString tst_Capture::video(const QString &name, int count, const QSize &size)
{
    const QString path = m_dir.filePath(name);
    // An existing file is reused as it is, and count and size then have no effect.
    if (!QFile::exists(path))
        writeVideo(path, count, size);
    return QStringLiteral("file:") + path;
}

void tst_Capture::missingCameraAnswersOnceWithoutRelease_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("device that does not exist") << QStringLiteral("63");
    QTest::newRow("file that does not exist") << QStringLiteral("file:") + m_dir.filePath("none.avi");
    QTest::newRow("file without a path") << QStringLiteral("file:");
    // The test body writes this file, while none.avi from the row above is never created.
    QTest::newRow("file that is no video") << QStringLiteral("file:") + m_dir.filePath("junk.avi");
}

// Nothing was captured, so nothing is released: the failure is the answer.
void tst_Capture::missingCameraAnswersOnceWithoutRelease()
{
    QFETCH(QString, source);
    QFile junk(m_dir.filePath("junk.avi"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("no video here");
    junk.close();
    open(source);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count("failed"), 1, 20000);
    // An empty frame comes before the failure, and no size is reported because nothing was opened.
    QCOMPARE(m_recorder->events, (QStringList{"empty", "failed"}));
    QVERIFY(!m_recorder->failures.first().isEmpty());

    // The worker is ready for the next try, which opens and releases once,
    // at its end.
    open(video("ten.avi", 10, QSize(1280, 720)));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count("size"), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events.last(), QStringLiteral("release"), 10000);
    // The recorder has kept the events of both tries, so a release sent by the failed one would
    // make this 2.
    QCOMPARE(m_recorder->count("release"), 1);
}

void tst_Capture::fileIsPlayedToTheEndThenNoSignal()
{
    open(video("ten.avi", 10, QSize(1280, 720)));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count("release"), 1, 10000);
    QStringList expected{"size 1280x720"};
    for (int i = 0; i < 10; ++i)
        expected << "frame 1280x720";
    // After the last real frame come the 800 x 600 no-signal picture, the failure and, at the very
    // end, the release.
    expected << "frame 800x600" << "failed" << "release";
    QCOMPARE(m_recorder->events, expected);
    // Every frame is the camera's own, in order.
    for (int i = 0; i < 10; ++i) {
        const cv::Mat &frame = m_recorder->frames.at(i);
        QCOMPARE(frame.type(), CV_8UC3);
        // Blue at the centre of the picture rises by 20 per frame. The tolerance of 4 allows for
        // losses in the video encoding and still keeps neighbours apart: frame 3 may be 56 to 64,
        // frame 4 starts at 76.
        QVERIFY(std::abs(frame.at<cv::Vec3b>(360, 640)[0] - 20 * i) <= 4);
    }
    QFile picture(QStringLiteral(":/layer/images/noSignal.jpg"));
    QVERIFY(picture.open(QIODevice::ReadOnly));
    const QByteArray bytes = picture.readAll();
    // OpenCV cannot open a Qt resource path, so the bytes are read by Qt and decoded from memory.
    const cv::Mat noSignal = cv::imdecode(std::vector<uchar>(bytes.cbegin(), bytes.cend()), cv::IMREAD_COLOR);
    QVERIFY(!noSignal.empty());
    // A largest difference of 0 means that the two pictures agree in every pixel.
    QCOMPARE(cv::norm(m_recorder->frames.last(), noSignal, cv::NORM_INF), 0.0);
}

void tst_Capture::imageSequencePlaysAsACamera()
{
    for (int i = 0; i < 3; ++i)
        QVERIFY(cv::imwrite(m_dir.filePath(QStringLiteral("shot_%1.png").arg(i, 3, 10, QLatin1Char('0'))).toStdString(),
                            cv::Mat(48, 64, CV_8UC1, cv::Scalar(50 * i))));
    // The files are named shot_000.png to shot_002.png, which is what the %03d pattern counts
    // through.
    open(QStringLiteral("file:") + m_dir.filePath("shot_%03d.png"));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count("release"), 1, 10000);
    QCOMPARE(m_recorder->events,
             (QStringList{"size 64x48", "frame 64x48", "frame 64x48", "frame 64x48", "frame 800x600", "failed",
                          "release"}));
    // The files have one grey channel, but frames must arrive with three. The third was written
    // with 50 * 2 = 100, and PNG keeps that value exactly.
    QCOMPARE(m_recorder->frames.at(2).type(), CV_8UC3);
    QCOMPARE(m_recorder->frames.at(2).at<cv::Vec3b>(0, 0), cv::Vec3b(100, 100, 100));
}

void tst_Capture::stopWhileCapturingEndsAfterAtMostOneFrame()
{
    int framesAtStop = 0;
    m_recorder->onFrame = [this, &framesAtStop](int frames) {
        if (frames == 3) {
            framesAtStop = frames;
            m_worker->cameraStop();
        }
    };
    open(video("long.avi", 300, QSize(320, 240)));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count("release"), 1, 10000);
    QCOMPARE(framesAtStop, 3);
    // One frame may already be on its way when the stop is requested, so 3 or 4 are accepted.
    QVERIFY(m_recorder->frames.size() <= framesAtStop + 1);
    QCOMPARE(m_recorder->count("failed"), 0);
    QCOMPARE(m_recorder->events.last(), QStringLiteral("release"));
}

void tst_Capture::stopDuringTheOpenEndsTheCapture()
{
    // The size report goes out between the open and the loop: a stop there
    // is a stop during the open.
    connect(m_worker, &CameraThread::frameSize, m_worker, &CameraThread::cameraStop, Qt::DirectConnection);
    open(video("long.avi", 300, QSize(320, 240)));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count("release"), 1, 10000);
    QCOMPARE(m_recorder->events, (QStringList{"size 320x240", "release"}));
}

void tst_Capture::secondOpenWhileCapturingIsIgnored()
{
    const QString source = video("ten.avi", 10, QSize(1280, 720));
    open(source);
    open(source);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count("release"), 1, 10000);
    // Gives a second capture time to show up, in case the repeated request was run after the first
    // one had ended.
    QTest::qWait(200);
    QCOMPARE(m_recorder->count("size"), 1);
    QCOMPARE(m_recorder->count("release"), 1);
    // The 10 frames of the video and the no-signal picture.
    QCOMPARE(m_recorder->frames.size(), 11);
}

void tst_Capture::pictureSettingsReachTheRunningLoop()
{
    // The setting is sent after frame 2 as a queued call, so it takes effect only if the worker
    // handles its events between frames. Stopping at frame 20 leaves time for that.
    m_recorder->onFrame = [this](int frames) {
        if (frames == 2)
            QMetaObject::invokeMethod(m_worker, "setSaturation", Qt::QueuedConnection, Q_ARG(int, -100));
        if (frames == 20)
            m_worker->cameraStop();
    };
    open(video("long.avi", 300, QSize(320, 240)));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count("release"), 1, 10000);
    const cv::Vec3b first = m_recorder->frames.first().at<cv::Vec3b>(120, 160);
    const cv::Vec3b last = m_recorder->frames.last().at<cv::Vec3b>(120, 160);
    // Channels are in the order blue, green, red: the first frame is clearly red, and at
    // saturation -100 the last one must be grey, with all three nearly equal.
    QVERIFY(first[2] - first[0] > 100);
    QVERIFY(std::abs(last[2] - last[0]) <= 2 && std::abs(last[1] - last[0]) <= 2);
}

void tst_Capture::ownerShutsDownWhileCaptureRuns()
{
    open(video("long.avi", 300, QSize(320, 240)));
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->frames.size() >= 2, 10000);
    // stopWorker() sets m_thread to null itself, so this separate pointer, which clears when its
    // object is destroyed, shows that the thread was really deleted.
    QPointer<QThread> thread = m_thread;
    stopWorker();
    QVERIFY(!thread);
    // The stop ended the loop: the capture was let go without the loss that
    // a recording played to its end reports.
    QTRY_COMPARE(m_recorder->count("release"), 1);
    QCOMPARE(m_recorder->count("failed"), 0);
}

int runCaptureTests(int argc, char **argv)
{
    tst_Capture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_capture.moc"
