// The calibration panel: building it, sliding it in and out, its pages and
// the values the editor window and the main window keep.
#include "distortioncalibrationwidget.h"

#include "ui_distortioncalibrationwidget.h"

#include "calibrationdialogs.h"
#include "calibrationpanelhost.h"
#include "cameragraphcispixitem.h"
#include "cameragraphicsscene.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int captureLockMs = 500;
constexpr int slideMs = 300;

} // namespace

DistortionCalibrationWidget::DistortionCalibrationWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DistortionCalibrationWidget)
    , dialogs(std::make_unique<CalibrationDialogs>())
{
    // Creates the widgets that the rest of the constructor uses, so it has to come first.
    ui->setupUi(this);
    ui->pushButton_lowPreView->installEventFilter(this);
    ui->pushButton_hightPreView->installEventFilter(this);
    ui->toolButton->hide();
    for (cameraGraphicsView *view : {ui->graphicsView, ui->graphicsView_low, ui->graphicsView_hight})
        view->setAlignment(Qt::AlignCenter);

    // The lock is connected before the photo is taken, so a second press
    // cannot slip in between.
    takePhotoTimer = new QTimer(this);
    // One press switches the photo button off for 500 ms, and the timeout switches it on again.
    takePhotoTimer->setSingleShot(true);
    takePhotoTimer->setInterval(captureLockMs);
    connect(ui->toolButton_takePhoto, &QToolButton::clicked, this, [this] {
        takePhotoTimer->start();
        ui->toolButton_takePhoto->setEnabled(false);
    });
    connect(takePhotoTimer, &QTimer::timeout, this, [this] {
        ui->toolButton_takePhoto->setEnabled(true);
        takePhotoTimer->stop();
    });

    // Animates the panel's own geometry property, so a slide moves the whole widget.
    ejectAnimation = new QPropertyAnimation(this, "geometry", this);
    scene = new CameraGraphicsScene(this);
    // Made without a parent; addItem hands it to the scene, which deletes it.
    pixItem = new cameragraphcisPixItem;
    scene->addItem(pixItem);
    for (cameraGraphicsView *view : {ui->graphicsView, ui->graphicsView_low, ui->graphicsView_hight}) {
        // The three pages' views share one scene, so a single picture item serves them all and has
        // to be told which page is open.
        view->setScene(scene);
        connect(view, &cameraGraphicsView::laserMoveToTopLeft, this, &DistortionCalibrationWidget::laserMoveToTopLeft);
    }
    setUpThumbnailColumn();
    // Under the lens page's buttons: how well the last lens calibration fits.
    reprojectionLabel = new QLabel(ui->tab);
    reprojectionLabel->setObjectName(QStringLiteral("label_reprojectionError"));
    reprojectionLabel->setAlignment(Qt::AlignCenter);
    ui->gridLayout_2->addWidget(reprojectionLabel, 2, 0, 1, 3);
    // Connects the tab widget to pixItem, so the item must exist by now.
    connectControls();

    auto *steps = new QButtonGroup(this);
    steps->setExclusive(true);
    const QList<QPushButton *> stepButtons{ui->pushButton, ui->pushButton_1, ui->pushButton_2};
    // The button's id is its page number, so idClicked can drive setCurrentIndex directly:
    // pushButton_2 has id 2 and opens page 2.
    for (int page = 0; page < stepButtons.size(); ++page) {
        stepButtons[page]->setCheckable(true);
        steps->addButton(stepButtons[page], page);
    }
    connect(steps, &QButtonGroup::idClicked, ui->tabWidget, &QTabWidget::setCurrentIndex);
    // Checking a button in code does not send idClicked, so the page is set by hand as well.
    ui->pushButton_1->setChecked(true);
    ui->tabWidget->setCurrentIndex(1);
    // currentChanged stays silent if page 1 was already the current one, so the item is told
    // directly.
    pixItem->changeTab(1);
    // Each of these buttons stays off until the save button of its own height page is pressed.
    ui->toolButton_abnormalCalibration_low->setEnabled(false);
    ui->toolButton_abnormalCalibration_hight->setEnabled(false);
    ui->doubleSpinBox_lowMM->setMinimumHeight(50);
    ui->doubleSpinBox_hightMM->setMinimumHeight(50);
    // Hidden until setDistortionIsShow(true), which is why the panel starts on page 1 and not on
    // the lens page.
    ui->pushButton->setVisible(distortionIsShow);
}

DistortionCalibrationWidget::~DistortionCalibrationWidget()
{
    // Frees just the struct of pointers; the widgets are children of the panel and go with it. The
    // destructor stands here because the header knows CalibrationDialogs by name alone, and the
    // unique_ptr needs the full type to delete it.
    delete ui;
}

void DistortionCalibrationWidget::connectControls()
{
    using Panel = DistortionCalibrationWidget;
    connect(ui->pushButton_back, &QPushButton::clicked, this, &Panel::toggleEject);
    connect(ui->toolButton_takePhoto, &QToolButton::clicked, this, &Panel::handleTakePhoto);
    connect(ui->toolButton_ok, &QToolButton::clicked, this, &Panel::handleOk);
    // Both height pages share one handler, as they share carvingRectangles below, so the handler
    // itself has to work out which page is meant.
    connect(ui->toolButton_abnormalCalibration_low, &QToolButton::clicked, this, &Panel::handleAbnormalCalibration2);
    connect(ui->toolButton_abnormalCalibration_hight, &QToolButton::clicked, this,
            &Panel::handleAbnormalCalibration2);
    connect(ui->toolButton, &QToolButton::clicked, this, &Panel::imageExport);
    connect(ui->tabWidget, &QTabWidget::currentChanged, pixItem, &cameragraphcisPixItem::changeTab);
    // The button is the context object, so the connection ends with it.
    connect(ui->btn_saveCameraLowArgs, &QPushButton::clicked, ui->toolButton_abnormalCalibration_low,
            [this] { ui->toolButton_abnormalCalibration_low->setEnabled(true); });
    connect(ui->btn_saveCameraHightArgs, &QPushButton::clicked, ui->toolButton_abnormalCalibration_hight,
            [this] { ui->toolButton_abnormalCalibration_hight->setEnabled(true); });
    connect(ui->pushButton_lowEngraving, &QPushButton::clicked, this, &Panel::carvingRectangles);
    connect(ui->pushButton_hightEngraving, &QPushButton::clicked, this, &Panel::carvingRectangles);
}

// The thumbnails stand in a column that only scrolls up and down, above a
// spacer that keeps them at the top.
void DistortionCalibrationWidget::setUpThumbnailColumn()
{
    // Needs no parent here: setWidget below gives it to the scroll area.
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    // The spacer takes the spare height and must stay last, so thumbnails are inserted before it
    // and not appended.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    ui->scrollArea->setWidget(column);
    // Lets the column follow the scroll area's size, without which the spacer would have nothing
    // to fill.
    ui->scrollArea->setWidgetResizable(true);
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QVBoxLayout *DistortionCalibrationWidget::thumbnailLayout() const
{
    // The cast holds because setUpThumbnailColumn installs a QVBoxLayout; before that call there
    // is no widget to ask.
    return static_cast<QVBoxLayout *>(ui->scrollArea->widget()->layout());
}

void DistortionCalibrationWidget::setDialogs(std::unique_ptr<CalibrationDialogs> replacement)
{
    // The dialogs held until now are destroyed here, so do not call this while one of them is
    // open.
    dialogs = std::move(replacement);
}

CalibrationPanelHost *DistortionCalibrationWidget::host() const
{
    // Null when the panel has no parent or the parent is no such host, so callers check the
    // result.
    return dynamic_cast<CalibrationPanelHost *>(parentWidget());
}

// Open, the panel lies over the canvas view; closed, it waits just above it.
// The view's own rectangle starts at the window's origin, where the window
// also puts the panel when it lays itself out.
void DistortionCalibrationWidget::toggleEject()
{
    // ejectStatus still holds the state before the toggle: opening passes false and locks the
    // height box, closing passes true and frees it.
    if (CalibrationPanelHost *window = host())
        window->setHeightSpinBoxEnabled(ejectStatus);
    const QRect open(QPoint(0, 0), size());
    // A panel 600 pixels high waits at y = -600, just out of sight.
    const QRect closed = open.translated(0, -height());
    // A press in mid-slide starts the new slide from the fully open or closed place, not from
    // where the panel was.
    ejectAnimation->stop();
    ejectAnimation->setDuration(slideMs);
    ejectAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    ejectAnimation->setStartValue(ejectStatus ? open : closed);
    ejectAnimation->setEndValue(ejectStatus ? closed : open);
    ejectAnimation->start();
    ejectStatus = !ejectStatus;
    if (!ejectStatus)
        raise();
    emit distortionCalibrationWidgetOpen(ejectStatus);
}

void DistortionCalibrationWidget::setDistortionIsShow(bool show)
{
    distortionIsShow = show;
    ui->pushButton->setVisible(show);
}

void DistortionCalibrationWidget::setEngravingSize(const QSize &size)
{
    engravingSize = size;
    // Sent even when the size is unchanged, so the worker's copy follows this one.
    emit changeEngravingSize(engravingSize);
}

void DistortionCalibrationWidget::setLowMM(double mm)
{
    // The member keeps the exact value, while the spin box clamps and rounds what it shows to its
    // own range and decimals.
    lowMM = mm;
    ui->doubleSpinBox_lowMM->setValue(mm);
}

void DistortionCalibrationWidget::setHighMM(double mm)
{
    highMM = mm;
    ui->doubleSpinBox_hightMM->setValue(mm);
}

QVector<QPointF> DistortionCalibrationWidget::getLowPoints() const
{
    // The corners live in the picture item alone; the panel keeps no second copy that could fall
    // out of step.
    return pixItem->getLowPoints();
}

QVector<QPointF> DistortionCalibrationWidget::getHighPoints() const
{
    return pixItem->getHighPoints();
}

void DistortionCalibrationWidget::setLowPoints(const QVector<QPointF> &points)
{
    pixItem->setLowPoints(points);
}

void DistortionCalibrationWidget::setHighPoints(const QVector<QPointF> &points)
{
    pixItem->setHighPoints(points);
}

// The count on the export button goes with the old texts.
void DistortionCalibrationWidget::retranslate()
{
    ui->retranslateUi(this);
    for (cameraGraphicsView *view : {ui->graphicsView, ui->graphicsView_low, ui->graphicsView_hight})
        view->retranslateUi();
    // The error label is made in the constructor and not in the form, so retranslateUi does not
    // reach it and its text is set again here.
    showReprojectionError();
}

// The lens page shows the frame as it came, the height pages as corrected
// for the lens: the corners are clicked in the corrected picture.
void DistortionCalibrationWidget::frameCaptured(const QImage &raw, const QImage &undistorted)
{
    // Both pictures are kept whichever page is open, because the getters hand out either one.
    currentImage = raw;
    undistortedImage = undistorted;
    // Page 0 is the lens page; pages 1 and 2 are the two heights.
    pixItem->setPixmap(QPixmap::fromImage(ui->tabWidget->currentIndex() == 0 ? raw : undistorted));
}
