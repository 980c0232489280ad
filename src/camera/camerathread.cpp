// The capture half of the camera worker: opening the camera, the capture
// loop, the picture settings and the matrices shared with the window.
#include "camerathread.h"

#include "capturesource.h"
#include "fenlowlog.h"
#include "frameadjust.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

#include <opencv2/imgcodecs.hpp>

namespace {

const QSize requestedFrameSize(1280, 720);
constexpr double requestedFrameRate = 30.0;
const QSize noSignalSize(800, 600);

// The picture shown when the camera stops delivering: the program's own
// no-signal picture, or a black one of its size should the resources be
// missing, so the window never mistakes it for a failed open.
cv::Mat noSignalPicture()
{
    QFile file(QStringLiteral(":/layer/images/noSignal.jpg"));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    cv::Mat picture;
    if (!bytes.isEmpty())
        picture = cv::imdecode(cv::Mat(1, bytes.size(), CV_8UC1, const_cast<char *>(bytes.constData())),
                               cv::IMREAD_COLOR);
    if (picture.empty())
        picture = cv::Mat::zeros(noSignalSize.height(), noSignalSize.width(), CV_8UC3);
    return picture;
}

} // namespace

CameraThread::CameraThread(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<cv::Mat>("cv::Mat");
    qRegisterMetaType<QVector<QPointF>>("QVector<QPointF>");
    qRegisterMetaType<LensCalibration::Verdict>();
}

bool CameraThread::isSet(const cv::Mat &matrix)
{
    return !matrix.empty() && matrix.channels() == 1 && cv::countNonZero(matrix) > 0;
}

cv::Mat CameraThread::getCameraMatrix() const
{
    QMutexLocker lock(&m_mutex);
    return m_cameraMatrix.clone();
}

cv::Mat CameraThread::getDistCoeffs() const
{
    QMutexLocker lock(&m_mutex);
    return m_distCoeffs.clone();
}

cv::Mat CameraThread::getHomographyMatrix() const
{
    QMutexLocker lock(&m_mutex);
    return m_homography.clone();
}

void CameraThread::setCameraMatrix(const cv::Mat &matrix)
{
    const cv::Mat own = matrix.clone();
    QMutexLocker lock(&m_mutex);
    m_cameraMatrix = own;
}

void CameraThread::setDistCoeffs(const cv::Mat &coefficients)
{
    const cv::Mat own = coefficients.clone();
    QMutexLocker lock(&m_mutex);
    m_distCoeffs = own;
}

void CameraThread::setHomographyMatrix(const cv::Mat &homography)
{
    const cv::Mat own = homography.clone();
    QMutexLocker lock(&m_mutex);
    m_homography = own;
}

double CameraThread::getReprojectionError() const
{
    QMutexLocker lock(&m_mutex);
    return m_reprojectionError;
}

void CameraThread::setReprojectionError(double pixels)
{
    QMutexLocker lock(&m_mutex);
    m_reprojectionError = pixels;
}

void CameraThread::setContrast(int value)
{
    QMutexLocker lock(&m_mutex);
    m_contrastGain = value / 100.0;
}

void CameraThread::setBrightness(int value)
{
    QMutexLocker lock(&m_mutex);
    m_brightnessOffset = value;
}

void CameraThread::setSaturation(int value)
{
    QMutexLocker lock(&m_mutex);
    m_saturationChange = value;
}

CameraThread::PictureSettings CameraThread::pictureSettings() const
{
    QMutexLocker lock(&m_mutex);
    return {m_contrastGain, m_brightnessOffset, m_saturationChange};
}

void CameraThread::cameraStop()
{
    m_run = false;
}

// The owner may also ask the worker's thread to stop (requestInterruption)
// before quitting it: that ends a loop even if its open was still queued.
bool CameraThread::shouldRun() const
{
    return m_run.load() && !QThread::currentThread()->isInterruptionRequested();
}

void CameraThread::openCamera(int device)
{
    openCameraSource(CaptureSource::device(device));
}

void CameraThread::openCameraSource(const QString &source)
{
    // The loop below serves queued calls, a second open among them; running
    // it would nest a second loop on the same camera.
    if (m_capturing) {
        qCDebug(lcFenlow) << "camera already capturing, open of" << source << "ignored";
        return;
    }
    m_capturing = true;
    // Set before the open, which can take seconds: a stop during it must not
    // be overwritten afterwards.
    m_run = true;
    m_inFlight.clear();
    if (openAndAnnounce(source))
        captureLoop(CaptureSource::isFile(source));
    m_capturing = false;
}

// Opens the source and reports its frame size. False when there is nothing
// to capture, with the capture already ended.
bool CameraThread::openAndAnnounce(const QString &source)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    qCDebug(lcFenlow) << "time start";
    bool opened = false;
    try {
        opened = CaptureSource::open(m_capture, source);
    } catch (const cv::Exception &error) {
        qCWarning(lcFenlow) << "Error in async callback: " << error.what();
    }
    qCDebug(lcFenlow) << "open camera elapsed time:" << stopwatch.elapsed() / 1000.0;
    if (!opened) {
        // Nothing was captured: the half-open device is let go, but no
        // captureRelease is sent, as no capture ever began.
        m_capture.release();
        emit frameCaptured(cv::Mat());
        emit captureFailed(tr("无法打开摄像头"));
        return false;
    }
    if (!shouldRun()) {
        endCapture(QString());
        return false;
    }
    qCDebug(lcFenlow) << "camera open success";
    m_capture.set(cv::CAP_PROP_FOURCC, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'));
    m_capture.set(cv::CAP_PROP_FPS, requestedFrameRate);
    m_capture.set(cv::CAP_PROP_FRAME_WIDTH, requestedFrameSize.width());
    m_capture.set(cv::CAP_PROP_FRAME_HEIGHT, requestedFrameSize.height());
    emit frameSize(QSize(int(m_capture.get(cv::CAP_PROP_FRAME_WIDTH)),
                         int(m_capture.get(cv::CAP_PROP_FRAME_HEIGHT))));
    qCDebug(lcFenlow) << "send camera W+H elapsed time:" << stopwatch.elapsed() / 1000.0;
    return true;
}

// A camera delivers at its own rate and a frame that finds the previous one
// still on its way is dropped. A file is a recording: played at its rate,
// every frame waits for its turn.
void CameraThread::captureLoop(bool paced)
{
    const double interval = paced ? 1000.0 / CaptureSource::fileFrameRate(m_capture) : 0.0;
    QElapsedTimer clock;
    clock.start();
    double due = 0.0;
    bool lost = false;
    cv::Mat frame;
    while (shouldRun()) {
        if (paced && !waitForTurn(clock, due))
            break;
        due += interval;
        bool read = false;
        try {
            read = m_capture.read(frame) && !frame.empty();
        } catch (const cv::Exception &error) {
            qCWarning(lcFenlow) << "Error in async callback: " << error.what();
        }
        if (!read) {
            qCDebug(lcFenlow) << "capture read failed";
            emitNoSignal();
            m_run = false;
            lost = true;
            break;
        }
        if (!m_inFlight.pending())
            emitAdjusted(frame);
        serveQueuedCalls();
    }
    endCapture(lost ? tr("摄像头已断开") : QString());
}

// False when a stop arrived while waiting.
bool CameraThread::waitForTurn(const QElapsedTimer &clock, double due)
{
    while (m_inFlight.pending() || double(clock.elapsed()) < due) {
        QThread::msleep(1);
        serveQueuedCalls();
        if (!shouldRun())
            return false;
    }
    return true;
}

void CameraThread::emitAdjusted(const cv::Mat &frame)
{
    const PictureSettings settings = pictureSettings();
    try {
        // The saturation step always makes a new matrix, so what leaves here
        // never shares the pixels that the next read overwrites.
        cv::Mat adjusted = FrameAdjust::saturation(FrameAdjust::toBgr8(frame), settings.saturationChange);
        FrameAdjust::contrastBrightness(adjusted, settings.contrastGain, settings.brightnessOffset);
        m_inFlight.track(adjusted);
        emit frameCaptured(adjusted);
    } catch (const cv::Exception &error) {
        qCWarning(lcFenlow) << "Error in async callback: " << error.what();
    }
}

void CameraThread::emitNoSignal()
{
    emit frameCaptured(noSignalPicture());
}

// Queued calls to the worker (the setters, a stop, a second open) reach it
// only here while the loop holds its thread. Calls queued before the loop
// began are sent explicitly: the event dispatcher, already inside their
// dispatch, would only look at calls queued since.
void CameraThread::serveQueuedCalls()
{
    QThread::msleep(0);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CameraThread::endCapture(const QString &failure)
{
    qCDebug(lcFenlow) << "capture.release";
    m_capture.release();
    m_inFlight.clear();
    if (!failure.isEmpty())
        emit captureFailed(failure);
    emit captureRelease();
}
