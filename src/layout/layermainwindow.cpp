// The layout editor window: building it, wiring its controls, its canvas
// and its camera workers, the save shortcut, language changes and shutdown.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "camerathread.h"
#include "canvasgeometry.h"
#include "coordinatetoolswidget.h"
#include "distortioncalibrationwidget.h"
#include "fenlowlog.h"
#include "layergraphicsitem.h"
#include "layergraphicsscene.h"
#include "forminfo.h"
#include "layergraphicsview.h"
#include "layouthost.h"
#include "linesegmentokwidget.h"

#include <QFontDatabase>
#include <QGraphicsEllipseItem>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QThread>

#include <algorithm>

namespace {

// How long shutdown waits for a worker to finish what it is doing.
constexpr unsigned long workerStopWaitMs = 5000;
const QColor laserMarkerColour(244, 94, 0, 255);

// Waits for the thread to end; true when it did. A worker still busy after
// the wait is left running rather than deleted under its own feet.
bool stopThread(QThread *thread, const char *name)
{
    // quit() only asks the thread's event loop to end. A slot already running is not cut short, so
    // the wait below covers the rest of that slot, up to workerStopWaitMs.
    thread->quit();
    if (thread->wait(workerStopWaitMs))
        return true;
    qCWarning(lcFenlow) << name << "did not stop in time; left running";
    return false;
}

} // namespace

// The order of the steps matters. The calibration panel must exist before startCalibrationWorker
// connects to it. The scene and view must exist before the canvas rectangle, the marker and the
// floating panels, and before connectPropertyPanel, which wires a button straight to the view. A
// null host is accepted; createSceneAndView then leaves out the cursor position connection.
layerMainWindow::layerMainWindow(QWidget *parent, LayoutHost *host)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , host(host)
{
    setObjectName(QStringLiteral("mainWidget"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);

    // Besides building the widgets, setupUi connects slots by name: the on_..._clicked slots of
    // the item tools have no connect call here and depend on a button with the matching object
    // name. Renaming just one of the two breaks the link without a compile error.
    ui->setupUi(this);
    // The window filters its own events, which is why eventFilter tests for watched == this.
    installEventFilter(this);
    ui->toolButton_gradient->hide();
    // Runs before the slider and spin box connections made further down, so the starting values
    // set here do not reach those handlers.
    applyRangeOverrides();
    hideCameraWidgets();

    startCaptureWorker();
    connect(ui->pushButton_default, &QPushButton::clicked, this, &layerMainWindow::resetCameraPicture);
    distortionCalibrationWidget = new DistortionCalibrationWidget(this);
    connect(distortionCalibrationWidget, &DistortionCalibrationWidget::updateDoubleSpinBox_MMToolTip, this,
            &layerMainWindow::setHeightSpinBoxRange);
    connect(distortionCalibrationWidget, &DistortionCalibrationWidget::distortionCalibrationWidgetOpen, this,
            [this](bool open) { calibrationPanelOpen = open; });
    startCalibrationWorker();
    connectCameraControls();

    createSceneAndView();
    applyCanvasRect();
    createLaserMarker();
    placePanelsOverView();

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("widget"));
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(view);
    // setCentralWidget schedules an earlier central widget for deletion. A panel sitting in the
    // form's own one survives only if it is moved to the view before control returns to the event
    // loop, as placePanelsOverView and setUpToolButtons do within this constructor.
    setCentralWidget(central);

    setUpToolButtons();
    fillFontList();
    lineSegmentOKWidget = new LineSegmentOKWidget(this);
    lineSegmentOKWidget->hide();
    connect(lineSegmentOKWidget, &LineSegmentOKWidget::btn_ok_clicked, this, &layerMainWindow::finishLineSegment,
            Qt::DirectConnection);
    setUpComboBoxes();
    connectPropertyPanel();
    connectPanelEditing();
    connectPreviewControls();
    updateUndoRedoButtons();
}

// The workers are stopped first, while the widgets and members their signals lead to still exist.
// Deleting ui frees just the struct of pointers; the widgets, the scene and the view are children
// of the window and go with the QObject tree afterwards.
layerMainWindow::~layerMainWindow()
{
    stopWorkers();
    delete ui;
    qCDebug(lcFenlow) << "layerMainWindow析构完毕";
}

// The capture loop returns once its run flag is clear; the interruption also
// ends an open that is still queued. Only stopped workers are deleted.
void layerMainWindow::stopWorkers()
{
    // Called directly from this thread, not through a queued connection: while the capture loop
    // holds its thread, a queued call would wait for the very loop it is meant to end.
    captureWorker->cameraStop();
    captureThread->requestInterruption();
    // The two waits follow one another, so with both workers busy shutdown can take up to 5000 +
    // 5000 ms, that is ten seconds.
    const bool captureStopped = stopThread(captureThread, "capture thread");
    const bool calibrationStopped = stopThread(calibrationThread, "calibration thread");
    if (captureStopped) {
        // The worker has no parent, so nothing else frees it. Deleting it from this thread is
        // allowed because its own thread has already ended.
        delete captureWorker;
        delete captureThread;
    }
    if (calibrationStopped) {
        delete calibrationWorker;
        delete calibrationThread;
    }
}

// Each limit is set before its value, because Qt clamps a value to the range in force at that
// moment: against a maximum of 99, a run speed of 6000 would end as 99.
void layerMainWindow::applyRangeOverrides()
{
    ui->brightness->setRange(-100, 100);
    ui->brightness->setValue(0);
    ui->spinBox_brightness->setRange(-100, 100);
    ui->spinBox_brightness->setValue(0);
    // The slider holds whole numbers, so its range is ten times that of the spin box: 10 to 50
    // stands beside 1.0 to 5.0. The 0 set next is clamped to 10, which matches the spin box's 1.0.
    ui->horizontalSlider_contrastRatio->setRange(10, 50);
    ui->horizontalSlider_contrastRatio->setValue(0);
    ui->doubleSpinBox_contrastRatio->setRange(1.0, 5.0);
    ui->doubleSpinBox_contrastRatio->setValue(1.0);
    // Only the maximum changes here and for laserPower; the minimum stays as the form has it.
    ui->runSpeed->setMaximum(11999);
    ui->runSpeed->setValue(6000);
    ui->laserPower->setMaximum(100);
    ui->laserPower->setValue(80);
    ui->horizontalSlider_brightness->setRange(-255, 255);
    ui->horizontalSlider_brightness->setValue(0);
    ui->horizontalSlider_contrast->setRange(-100, 200);
    ui->horizontalSlider_contrast->setValue(100);
    ui->horizontalSlider_saturation->setRange(-100, 100);
    ui->horizontalSlider_saturation->setValue(0);
}

void layerMainWindow::hideCameraWidgets()
{
    ui->widget_cameraSet->hide();
    ui->pushButton_distortionCalibration->hide();
    ui->widget_highSet->hide();
    ui->widget_cameraParameter->hide();
    ui->pushButton_camera_open->setCheckable(true);
    ui->pushButton_camera_open->setChecked(false);
    ui->pushButton_camera_open->raise();
    // Under the camera row: what keeps the camera from opening.
    cameraMessageLabel = new QLabel(ui->widget_cameraSet);
    cameraMessageLabel->setObjectName(QStringLiteral("label_cameraMessage"));
    cameraMessageLabel->setWordWrap(true);
    cameraMessageLabel->hide();
    // rowCount() is one past the last row index, so the label gets a new row at the bottom: in a
    // grid of three rows, 0 to 2, it lands in row 3.
    ui->gridLayout_cameraSet->addWidget(cameraMessageLabel, ui->gridLayout_cameraSet->rowCount(), 0);
}

void layerMainWindow::startCaptureWorker()
{
    // Neither thread nor worker gets a parent. A QObject with a parent cannot be moved to another
    // thread, and a thread owned by the window would be deleted with it even when stopThread had
    // to leave it running.
    captureThread = new QThread;
    captureWorker = new CameraThread;
    captureWorker->moveToThread(captureThread);
    captureThread->start(QThread::InheritPriority);
    // A queued signal stores copies of its arguments, which needs a registered type. Frames
    // emitted on the capture thread cross to this one that way. Copying a cv::Mat copies its
    // header and shares the pixel buffer.
    qRegisterMetaType<cv::Mat>("cv::Mat");
    // Emitting openCamera from the window's thread only posts the request; the slot runs on the
    // capture thread, so opening a device does not block the window.
    connect(this, &layerMainWindow::openCamera, captureWorker, &CameraThread::openCamera);
    connect(captureWorker, &CameraThread::captureRelease, this, &layerMainWindow::captureRelease,
            Qt::QueuedConnection);
    connect(captureWorker, &CameraThread::frameSize, this, &layerMainWindow::frameSize, Qt::QueuedConnection);
    connect(captureWorker, &CameraThread::frameCaptured, this, &layerMainWindow::frameCaptured);
    connect(captureWorker, &CameraThread::captureFailed, this, &layerMainWindow::showCaptureFailure);
    // The three picture sliders are queued, so their setters run on the capture thread when it
    // processes events, not in the middle of the worker's code.
    connect(ui->horizontalSlider_contrast, &QSlider::valueChanged, captureWorker, &CameraThread::setContrast,
            Qt::QueuedConnection);
    connect(ui->horizontalSlider_brightness, &QSlider::valueChanged, captureWorker, &CameraThread::setBrightness,
            Qt::QueuedConnection);
    connect(ui->horizontalSlider_saturation, &QSlider::valueChanged, captureWorker, &CameraThread::setSaturation,
            Qt::QueuedConnection);
}

// Uses a second CameraThread object on its own thread, so a long calibration does not hold up
// capture. Requests go from panel to worker and results come back as signals; both directions
// cross threads and are therefore queued. The panel must already exist.
void layerMainWindow::startCalibrationWorker()
{
    calibrationThread = new QThread;
    calibrationWorker = new CameraThread;
    calibrationWorker->moveToThread(calibrationThread);
    calibrationThread->start(QThread::InheritPriority);
    using Panel = DistortionCalibrationWidget;
    using Worker = CameraThread;
    const Panel *panel = distortionCalibrationWidget;
    connect(panel, &Panel::extract_Corner_Points, calibrationWorker,
            qOverload<const QImage &, int, int>(&Worker::extract_Corner_Points));
    connect(panel, &Panel::detectCircleGridPoints, calibrationWorker, &Worker::detectCircleGridPoints);
    connect(calibrationWorker, &Worker::findChessboardCornersFailed, panel, &Panel::findChessboardCornersFailed);
    connect(calibrationWorker, &Worker::findChessboardCornersSuccess, panel, &Panel::findChessboardCornersSuccess);
    connect(calibrationWorker, &Worker::nextPhotoRectOrChessboard, panel, &Panel::nextPhotoRectOrChessboard);
    connect(panel, &Panel::changeEngravingSize, calibrationWorker, &Worker::changeEngravingSize);
    connect(panel, &Panel::calibration, calibrationWorker, &Worker::calibration);
    connect(panel, &Panel::abnormalCalibration, calibrationWorker, &Worker::abnormalCalibration);
    // Registered before the panel can emit, so that a queued call is able to carry a list of
    // points.
    qRegisterMetaType<QVector<QPointF>>("QVector<QPointF>");
    connect(panel, &Panel::abnormalCalibration2, calibrationWorker, &Worker::abnormalCalibration2);
    // Signal joined to signal: the panel's lines leave through the window's own signal, the same
    // one sendToSafePosition emits.
    connect(panel, &Panel::signalEngraving, this, &layerMainWindow::sendMoreQStringBackToSafePos);
    connect(calibrationWorker, &Worker::calibrationSuccess, panel, &Panel::calibrationSuccess, Qt::QueuedConnection);
    connect(calibrationWorker, &Worker::lensCalibrationChecked, panel, &Panel::lensCalibrationChecked);
    connect(calibrationWorker, &Worker::photoUnreadable, panel, &Panel::photoUnreadable);
    connect(calibrationWorker, &Worker::calibrationFailed, this, &layerMainWindow::showCalibrationFailed,
            Qt::QueuedConnection);
}

void layerMainWindow::connectCameraControls()
{
    connect(ui->toolButton_camera, &QToolButton::clicked, this, &layerMainWindow::toggleCameraSettings);
    connect(ui->pushButton_camera_reflash, &QPushButton::clicked, this, &layerMainWindow::refreshCameraList,
            Qt::DirectConnection);
    connect(ui->pushButton_camera_open, &QPushButton::clicked, this, &layerMainWindow::toggleCameraOpen,
            Qt::DirectConnection);
}

void layerMainWindow::createSceneAndView()
{
    scene = new layerGraphicsScene(this);
    scene->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    if (host)
        connect(scene, &layerGraphicsScene::updateMousePos, this,
                [this](const QPointF &scenePos) { host->updateMousePos(scenePos); });
    connect(scene, &layerGraphicsScene::updateAttribute, this, &layerMainWindow::updateAttribute);
    connect(scene, &layerGraphicsScene::hideCameraOperation, this, &layerMainWindow::hideCameraSettings);

    view = new layerGraphicsView(this);
    view->setObjectName(QStringLiteral("workingView"));
    view->setMouseTracking(true);
    view->setFrameShape(QFrame::NoFrame);
    // A view does not take ownership of its scene; the scene stays a child of the window.
    view->setScene(scene);
    connect(view, &layerGraphicsView::updateAttribute, this, &layerMainWindow::updateAttribute);
    view->getTestMatrixForm()->setEditor(this);
}

// The whole bed in view, clear of the panels over the canvas. Only a view
// of its real size can fit it: a hidden one is fitted again when shown, and
// one the user has not zoomed again when the window changes size.
void layerMainWindow::fitCanvasIntoView()
{
    const QRectF canvas = scene->sceneRect();
    const double scale = CanvasGeometry::fitScale(canvas.size(), view->viewport()->size(), openCanvasArea());
    view->setTransform(CanvasGeometry::withScale(view->transform(), scale));
    view->setViewScale(scale);
    view->centerOn(canvas.center());
    fittedScale = scale;
    // isVisible() is also false while a parent is still hidden, so a fit made before the window is
    // shown leaves the flag set.
    canvasFitPending = !view->isVisible();
}

// QRect::right() and bottom() name the last pixel inside, hence the + 1 and - 1. In a 1000 by 700
// viewport, with a tool column over x 0 to 59, an action bar over y 0 to 39 and the property panel
// starting at x 800, left becomes 60, top 40 and right 799: an area of 740 by 660. If the panels
// leave no room, right falls below left and the rectangle is invalid.
QRect layerMainWindow::openCanvasArea() const
{
    const QWidget *viewport = view->viewport();
    // The panels are children of the view, not of its viewport, so their corners go through global
    // coordinates to become comparable.
    const auto onViewport = [viewport](const QWidget *panel) {
        return QRect(viewport->mapFromGlobal(panel->mapToGlobal(QPoint(0, 0))), panel->size());
    };
    QRect open = viewport->rect();
    open.setLeft(std::max(open.left(), onViewport(ui->widget_toolbar).right() + 1));
    open.setTop(std::max(open.top(), onViewport(ui->widget_actionbar).bottom() + 1));
    open.setRight(std::min(open.right(), onViewport(ui->scrollArea).left() - 1));
    return open;
}

void layerMainWindow::createLaserMarker()
{
    // The ellipse is centred on the item's own origin, so the position given to the marker is the
    // position of its centre.
    laserMarker = new QGraphicsEllipseItem(-1, -1, 2, 2);
    laserMarker->setPen(QPen(laserMarkerColour));
    laserMarker->setBrush(QBrush(laserMarkerColour, Qt::SolidPattern));
    laserMarker->setZValue(100);
    laserMarker->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    // The scene takes ownership of the marker; laserMarker is just a pointer to it.
    scene->addItem(laserMarker);
}

void layerMainWindow::placePanelsOverView()
{
    ui->scrollArea->setParent(view);
    ui->scrollArea->setExpanded(false);
    // stackUnder works only between siblings, so the scroll area has to be moved into the view
    // first.
    view->getCoordinateToolsWidget()->stackUnder(ui->scrollArea);
}

void layerMainWindow::setUpToolButtons()
{
    // The shapes and the tools form two separate exclusive groups: choosing a rectangle does not
    // uncheck the shape tool, and each group keeps its own checked button.
    shapeButtonGroup = new QButtonGroup(this);
    shapeButtonGroup->setExclusive(true);
    for (QAbstractButton *button : {ui->toolButtonRectangle, ui->toolButtonTriangle, ui->toolButtonCircular}) {
        shapeButtonGroup->addButton(button);
        button->setCheckable(true);
    }
    toolButtonGroup.setExclusive(true);
    for (QAbstractButton *button : {ui->toolButtonShape, ui->toolButtonLineSegment, ui->toolButtonCursor,
                                    ui->toolButtonPic, ui->toolButtonText, ui->toolButtonVector,
                                    ui->toolButtonQRCode}) {
        toolButtonGroup.addButton(button);
        button->setCheckable(true);
    }
    ui->toolButtonCursor->setChecked(true);

    // Parented to the view, the panels float over the canvas instead of taking up layout space.
    // setParent moves a widget to (0, 0) of its new parent, so they have to be positioned
    // afterwards.
    for (QWidget *panel : {ui->widget_actionbar, ui->widget_toolbar, ui->widget_vector})
        panel->setParent(view);
    ui->widget_vector->hide();
    connect(ui->toolButtonShape, &QToolButton::clicked, this, &layerMainWindow::openShapeFlyout);
    connect(ui->toolButton_clear, &QToolButton::clicked, this, &layerMainWindow::handle_clear);
    ui->widget_argsSet->hide();
    ui->widget_outputSet->hide();
    ui->widget_flip->setParent(view);
    ui->widget_flip->hide();
    connect(ui->toolButton_flip, &QToolButton::clicked, this, &layerMainWindow::toggleFlipPanel);
}

void layerMainWindow::fillFontList()
{
    ui->typeface->setView(new QListView(ui->typeface));
    for (const QString &family : QFontDatabase().families())
        ui->typeface->addItem(family);
    // Selects the last family added: with 120 families that is index 119. With no fonts the box
    // stays without a selection.
    if (ui->typeface->count() > 0)
        ui->typeface->setCurrentIndex(ui->typeface->count() - 1);
}

void layerMainWindow::setUpComboBoxes()
{
    // Auto-exclusion works among buttons with the same parent widget, so moving one of these
    // elsewhere in the form would take it out of the set.
    for (QAbstractButton *button : {ui->toolBtnBw, ui->toolBtnGray, ui->toolBtnOutLine, ui->toolBtnOriginGray})
        button->setAutoExclusive(true);
    ui->doubleSpinBox_angle->setRange(-360, 360);

    ui->comboBox_fillMode->clear();
    ui->comboBox_fillMode->setView(new QListView(ui->comboBox_fillMode));
    // The handlers work with the index, not the text, so the order of these entries carries
    // meaning; the same goes for the alignment texts.
    ui->comboBox_fillMode->addItems({tr("线条"), tr("全填充"), tr("自定义填充")});
    ui->comboBox_align->clear();
    ui->comboBox_align->setView(new QListView(ui->comboBox_align));
    ui->comboBox_align->addItems(alignmentTexts());
}

// The form holds no alignment items, so its own retranslation passes them by.
QStringList layerMainWindow::alignmentTexts()
{
    return {tr("左对齐"), tr("居中对齐"), tr("右对齐")};
}

void layerMainWindow::retranslateAlignment()
{
    const QStringList texts = alignmentTexts();
    // Texts are replaced in place rather than cleared and added again, which keeps the user's
    // chosen index. The two bounds stop at the shorter of list and box.
    for (int i = 0; i < texts.size() && i < ui->comboBox_align->count(); ++i)
        ui->comboBox_align->setItemText(i, texts.at(i));
}

// For brightness and contrast, dragging a slider only updates the number beside it; the picture is
// changed on release. sliderMoved and sliderReleased come from user action, not from setValue, so
// a slider moved to follow its spin box does not send the change back.
void layerMainWindow::connectPropertyPanel()
{
    // Must be checkable, since clicked passes the checked state on to setItemKeepRatio and a plain
    // button would always report false. toolButton_position needs the same for changePosition.
    ui->toolButton_lock->setCheckable(true);
    ui->toolButton_lock->setChecked(false);
    connect(ui->toolButton_lock, &QToolButton::clicked, this, &layerMainWindow::setItemKeepRatio);
    connect(ui->brightness, &QSlider::sliderReleased, this, &layerMainWindow::changeBrightness);
    connect(ui->brightness, &QSlider::sliderMoved, this, &layerMainWindow::syncBrightnessSpinBox);
    connect(ui->spinBox_brightness, qOverload<int>(&QSpinBox::valueChanged), this,
            &layerMainWindow::syncBrightnessSlider);
    connect(ui->horizontalSlider_contrastRatio, &QSlider::sliderReleased, this,
            &layerMainWindow::changeContrastRatio);
    connect(ui->horizontalSlider_contrastRatio, &QSlider::sliderMoved, this,
            &layerMainWindow::syncContrastRatioSpinBox);
    connect(ui->doubleSpinBox_contrastRatio, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &layerMainWindow::syncContrastRatioSlider);
    connect(ui->accuracy, &QSlider::sliderReleased, this, &layerMainWindow::changeAccuracy);
    connect(ui->toolButton_position, &QToolButton::clicked, this, &layerMainWindow::changePosition);
    connect(ui->toolButton_undo, &QToolButton::clicked, this, &layerMainWindow::handleUndo);
    connect(ui->toolButton_redo, &QToolButton::clicked, this, &layerMainWindow::handleRedo);
    connect(ui->pushButton_distortionCalibration, &QPushButton::clicked, this,
            &layerMainWindow::handle_distortionCalibration);
    connect(ui->toolButton_gradient, &QToolButton::clicked, view, &layerGraphicsView::toggleTestMatrixForm);

    ui->toolButton_position->setCheckable(true);
    ui->toolButton_position->setChecked(false);
    ui->comboBox_qrCode->setView(new QListView(ui->comboBox_qrCode));
    connect(ui->doubleSpinBox_MM, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &layerMainWindow::changeCameraFindMM);
}

bool layerMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must equal Control exactly, so Ctrl+Shift+S does not match. The event is
        // not consumed: it goes on to the base class and the normal key handling after the signal.
        if (key->key() == Qt::Key_S && key->modifiers() == Qt::ControlModifier)
            emit fileSaveAs();
    }
    return QMainWindow::eventFilter(watched, event);
}

void layerMainWindow::retranslateAll()
{
    // The form's texts come first; the parts filled or built in code then renew their own.
    ui->retranslateUi(this);
    retranslateAlignment();
    distortionCalibrationWidget->retranslate();
    lineSegmentOKWidget->retranslate();
    view->retranslate();
    // The label holds text already translated, so the message is fetched again in the new
    // language. Only the no-camera message is renewed; any other message stays as shown.
    if (noCameraShown)
        showCameraMessage(noCameraMessage());
}

void layerMainWindow::setHeightSpinBoxEnabled(bool enabled)
{
    ui->doubleSpinBox_MM->setEnabled(enabled);
}

bool layerMainWindow::hasSelectedItem() const
{
    return !scene->selectedItems().isEmpty();
}

// Tells layout items from the rest by type: with the laser marker and three layout items in the
// scene the count is 3, because the marker is a plain ellipse and fails the cast. items() also
// lists child items, so nested layout items count too. Without a scene the result is 0.
int layerMainWindow::layoutItemCount() const
{
    int count = 0;
    if (scene)
        for (QGraphicsItem *item : scene->items())
            count += dynamic_cast<layerGraphicsItem *>(item) ? 1 : 0;
    return count;
}
