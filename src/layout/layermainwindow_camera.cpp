// The camera side of the layout editor: the camera list and its open
// button, the picture settings, the frames that become the canvas
// background, the work-piece height and the calibration answers.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "camerathread.h"
#include "distortioncalibrationwidget.h"
#include "fenlowlog.h"
#include "globalerrortips.h"
#include "grblsettingsmirror.h"
#include "layergraphicsscene.h"
#include "pointlisttext.h"
#include "utils.h"
#include "workareapicture.h"

#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QThread>

void layerMainWindow::refreshCameraList()
{
    ui->comboBox_camera->clear();
    ui->comboBox_camera->setView(new QListView(ui->comboBox_camera));
    cameraList = cameraLister.availableCameras();
    for (const CameraLister::Camera &camera : qAsConst(cameraList))
        ui->comboBox_camera->addItem(camera.description);
    showCameraMessage(cameraList.isEmpty() ? noCameraMessage() : QString());
}

void layerMainWindow::toggleCameraOpen()
{
    if (cameraClosed) {
        const int index = ui->comboBox_camera->currentIndex();
        if (index < 0 || index >= cameraList.size()) {
            showCameraMessage(noCameraMessage());
        } else {
            showCameraMessage(QString());
            // The entry's own device number: the list skips nodes that are
            // no camera, so its index is not one.
            const CameraLister::Camera camera = cameraList.at(index);
            if (camera.isFile())
                QMetaObject::invokeMethod(captureWorker, [worker = captureWorker, source = camera.source] {
                    worker->openCameraSource(source);
                });
            else
                emit openCamera(camera.device);
            cameraClosed = false;
        }
    } else {
        if (distortionCalibrationWidget->getEjectStatus())
            distortionCalibrationWidget->toggleEject();
        captureWorker->cameraStop();
        scene->invalidate(scene->sceneRect(), QGraphicsScene::BackgroundLayer);
        cameraClosed = true;
    }
    setCameraOpenState(!cameraClosed);
    scene->setShowBackground(!cameraClosed);
}

// A camera that could not be opened or was lost: say so, and the button is
// closed again.
void layerMainWindow::showCaptureFailure(const QString &message)
{
    GlobalErrorTips::instance(this)->showTips(message);
    showCameraMessage(message);
    cameraClosed = true;
    setCameraOpenState(false);
    scene->setShowBackground(false);
}

// An empty message hides the line.
void layerMainWindow::showCameraMessage(const QString &message)
{
    noCameraShown = !message.isEmpty() && message == noCameraMessage();
    cameraMessageLabel->setText(message);
    cameraMessageLabel->setVisible(!message.isEmpty());
}

QString layerMainWindow::noCameraMessage()
{
    return tr("未找到摄像头，请连接摄像头后点击刷新");
}

void layerMainWindow::setCameraOpenState(bool open)
{
    ui->pushButton_camera_open->setChecked(open);
    ui->pushButton_camera_open->setIcon(QIcon(open ? QStringLiteral(":/layer/images/camera_open.png")
                                                   : QStringLiteral(":/layer/images/camera_close.png")));
    ui->pushButton_camera_reflash->setEnabled(!open);
    ui->comboBox_camera->setEnabled(!open);
    ui->pushButton_distortionCalibration->hide();
    ui->widget_highSet->hide();
    ui->widget_cameraParameter->hide();
}

void layerMainWindow::toggleCameraSettings(bool checked)
{
    if (checked) {
        // A camera plugged in since the last look shows at once; the list
        // of an open camera stays as it is.
        if (cameraClosed)
            refreshCameraList();
        ui->widget_cameraSet->show();
    } else {
        if (distortionCalibrationWidget->getEjectStatus())
            distortionCalibrationWidget->toggleEject();
        ui->widget_cameraSet->hide();
    }
    scene->clearSelection();
    updateAttribute(nullptr);
}

void layerMainWindow::hideCameraSettings()
{
    ui->toolButton_camera->setChecked(false);
    ui->widget_cameraSet->hide();
}

void layerMainWindow::resetCameraPicture()
{
    ui->horizontalSlider_brightness->setValue(0);
    ui->horizontalSlider_contrast->setValue(100);
    ui->horizontalSlider_saturation->setValue(0);
}

// The frame becomes the calibration panel's live picture and the canvas
// background: corrected for the lens when the lens is calibrated, warped onto
// the work area when the perspective is.
void layerMainWindow::frameCaptured(cv::Mat imageMat)
{
    if (imageMat.empty()) {
        qCDebug(lcFenlow) << "摄像头打开失败";
        return;
    }
    try {
        const cv::Mat undistorted = cameraBackground.undistorted(imageMat, calibrationWorker->getCameraMatrix(),
                                                                 calibrationWorker->getDistCoeffs());
        Utils *utils = Utils::getInstance();
        distortionCalibrationWidget->frameCaptured(utils->ChangeToQIamge(imageMat), utils->ChangeToQIamge(undistorted));
        const cv::Mat picture = CameraBackground::workAreaPicture(imageMat, undistorted,
                                                                  calibrationWorker->getHomographyMatrix());
        const GrblSettingsMirror &settings = GrblSettingsMirror::instance();
        scene->setBackgroundImage(CameraBackground::canvasPart(picture, scene->sceneRect().size(),
                                                               QSizeF(settings.travelX(), settings.travelY())));
        scene->invalidate(scene->sceneRect(), QGraphicsScene::BackgroundLayer);
    } catch (const cv::Exception &error) {
        qCWarning(lcFenlow) << "Error in async callback: " << error.what();
    }
}

// A camera that does not give the size asked for still fills what it sees of
// the work area; the user is told once, when it opens.
void layerMainWindow::frameSize(QSize size)
{
    cameraWidth = size.width();
    cameraHeight = size.height();
    if (size != QSize(WorkAreaPicture::width, WorkAreaPicture::height))
        GlobalErrorTips::instance(this)->showTips(
            tr("摄像头的画面为 %1 × %2，不是 %3 × %4")
                .arg(size.width())
                .arg(size.height())
                .arg(WorkAreaPicture::width)
                .arg(WorkAreaPicture::height));
    ui->pushButton_distortionCalibration->show();
    ui->widget_highSet->show();
    ui->widget_cameraParameter->show();
}

void layerMainWindow::captureRelease()
{
    qCDebug(lcFenlow) << "thread=" << QThread::currentThread();
}

void layerMainWindow::setHeightSpinBoxRange(const QString &text)
{
    ui->doubleSpinBox_MM->setToolTip(QStringLiteral("0-") + text + QStringLiteral("mm"));
    ui->doubleSpinBox_MM->setRange(0, distortionCalibrationWidget->getHighMM());
}

// The perspective for a work piece this high, from the corners calibrated at
// the low and the high height. Without both sets of corners (the settings
// load the height before the corners) the perspective stays as it is.
void layerMainWindow::changeCameraFindMM(double height)
{
    const double high = distortionCalibrationWidget->getHighMM();
    ui->doubleSpinBox_MM->setRange(0, high);
    ui->doubleSpinBox_MM->setToolTip(QStringLiteral("0-%1").arg(QString::number(high, 'g', 6)));
    cameraFindMM = height;
    const QVector<QPointF> found = PointListText::findPoints(
        distortionCalibrationWidget->getLowPoints(), distortionCalibrationWidget->getHighPoints(),
        distortionCalibrationWidget->getLowMM(), high, height);
    if (found.size() != 4)
        return;
    findPoints = found;
    calibrationWorker->abnormalCalibration2(findPoints);
}

void layerMainWindow::showCalibrationFailed()
{
    QMessageBox box;
    box.setText(tr("校准失败"));
    box.exec();
}

void layerMainWindow::handle_distortionCalibration()
{
    distortionCalibrationWidget->toggleEject();
}

void layerMainWindow::handle_distortionCalibration2()
{
    distortionCalibrationWidget->toggleEject();
}
