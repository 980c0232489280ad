#pragma once

#include "calibrationpanelhost.h"
#include "camerabackground.h"
#include "cameralister.h"
#include "layoutdialogs.h"
#include "layoutwindowinterface.h"
#include "powerspeedmatrix.h"
#include "simulationwindows.h"
#include "togcodeimage.h"
#include "utils.h"

#include <QButtonGroup>
#include <QList>
#include <QMainWindow>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <QVector>

#include <opencv2/core.hpp>

#include <functional>
#include <memory>

class CameraThread;
class DistortionCalibrationWidget;
class formInfo;
class LayoutHost;
class LineSegmentOKWidget;
class QGraphicsEllipseItem;
class QLabel;
class QThread;
class layerGraphicsItemCircular;
class layerGraphicsItemPic;
class layerGraphicsItemRect;
class layerGraphicsItemTriangle;
class layerGraphicsSVGItem;
class layerGraphicsScene;
class layerGraphicsView;
class layerGraphicsSVGItem;
struct TextItemInfo;

namespace Ui {
class MainWindow;
}

// The engraving layout editor: a canvas standing for the machine bed, with
// the tool column, the action bar and the property panel floating over it,
// the camera picture under it and the calibration panel above it. The main
// window keeps one in its edit tab for the life of the program. Two camera
// workers run on threads of their own: one captures, one calibrates.
class layerMainWindow : public QMainWindow, public LayoutWindowInterface, public CalibrationPanelHost
{
    Q_OBJECT

public:
    // The host is the main window the editor serves; without one the editor
    // shows no cursor position, keeps no folder and previews nothing.
    explicit layerMainWindow(QWidget *parent = nullptr, LayoutHost *host = nullptr);
    ~layerMainWindow() override;

    // Language change: the form, the calibration panel and the pen tool's panel.
    void retranslateAll();
    DistortionCalibrationWidget *getDistortionCalibrationWidget() const { return distortionCalibrationWidget; }
    CameraThread *getCaptureWorker() const { return captureWorker; }
    CameraThread *getCalibrationWorker() const { return calibrationWorker; }
    layerGraphicsView *getView() const { return view; }
    layerGraphicsScene *getScene() const override { return scene; }
    bool hasSelectedItem() const;
    // The drawn items of the layout (the scene's guides and handles not counted).
    int layoutItemCount() const;
    // Mirrors the calibration panel: true while it is slid in.
    bool calibrationPanelOpen = false;
    void setHeightSpinBoxEnabled(bool enabled) override;
    void sendToSafePosition(const QStringList &lines) override { emit sendMoreQStringBackToSafePos(lines); }

    // G-code of the whole layout; empty when there is nothing to engrave.
    QList<QString> savePicToGcode();
    // True when the last savePicToGcode made no job of the items on the
    // canvas: the user cancelled it, or it was refused with a message.
    bool jobWithheld() const { return m_jobWithheld; }
    bool execPreview();
    void resetToSelectMode();

    // The canvas's window: undo history, tools, panel values, files, machine.
    void pushCommand(ItemCommand *command) override;
    void updateUndoRedoButtons() override;
    int getToolState() const override { return toolState; }
    void setToolState(int tool) override { toolState = tool; }
    void setToolCaption(const QString &caption) override;
    bool isPositionMode() const override;
    QColor getCurrentColor() const override;
    double getCurrentPenWidth() const override;
    int getFillModeIndex() const override;
    void scalePic(layerGraphicsItemPic *item) override;
    void addPicItem(const QString &path) override;
    void addSvgItem(const QString &path, int kind) override;
    void emitSendCmd(const QString &command) override { emit sendCmd(command); }
    // Switches the tools that would leave a pen drawing unfinished.
    void setToolButtonsEnabled(bool enabled);

    // Canvas geometry: the machine's travel and work offset, as the link
    // reports them, make the canvas; a travel of 0 or below is ignored.
    void setCanvasWidth(double width);
    void setCanvasHeight(double height);
    void setMachinePosX(double value) { machinePosX = value; }
    void setMachinePosY(double value) { machinePosY = value; }
    void setWorkPosX(double value) { workPosX = value; }
    void setWorkPosY(double value) { workPosY = value; }
    void setLiveWorkPosY(double value) { liveWorkPosY = value; }
    void setMaxRunSpeed(int speed);
    void setPositionButtonEnabled(bool enabled);
    QGraphicsEllipseItem *getLaserMarker() const { return laserMarker; }

    // Camera set, kept per machine model in the settings file.
    double getCameraLowMM() const;
    double getCameraHighMM() const;
    void setCameraLowMM(double mm);
    void setCameraHighMM(double mm);
    double getCameraFindMM() const { return cameraFindMM; }
    void setCameraFindMM(double mm);
    QStringList getCameraLowPoints() const;
    QStringList getCameraHighPoints() const;
    QStringList getCameraFindPoints() const;
    void setCameraLowPoints(const QStringList &points);
    void setCameraHighPoints(const QStringList &points);
    void setCameraFindPoints(const QStringList &points);
    double getCameraWidth() const { return cameraWidth; }
    double getCameraHeight() const { return cameraHeight; }
    void setCameraWidth(double width) { cameraWidth = width; }
    void setCameraHeight(double height) { cameraHeight = height; }
    // Camera key set, matrices: the calibration worker's matrices as text.
    QString getCameraMatrixText() const;
    QString getDistCoeffsText() const;
    QString getHomographyText() const;
    void setCameraMatrixText(const QString &text);
    void setDistCoeffsText(const QString &text);
    void setHomographyText(const QString &text);
    // The reprojection error (pixels) of the lens calibration in use, kept
    // beside its matrices and shown in the calibration panel; -1 unknown.
    double getCameraReprojectionError() const;
    void setCameraReprojectionError(double pixels);
    // Camera key set, point lists: the two directions of their text.
    static QStringList pointsToStringList(const QVector<QPointF> &points);
    static QVector<QPointF> stringListToPoints(const QStringList &texts);

    // The modal questions (colour, files, clearing); tests answer them.
    void setDialogs(std::unique_ptr<LayoutDialogs> replacement) { dialogs = std::move(replacement); }

    // The cameras the camera list offers; tests list their own.
    void setCameraLister(const CameraLister &lister) { cameraLister = lister; }

    // Layout job: the raster entries of the last generation, and the
    // generator run with its progress dialog and canvas question.
    QVector<ToGcodeImage> toGcodeImageList;
    bool simulationOpen = false;
    QList<QString> saveGcode(QVector<ToGcodeImage> entries);
    QImage toGcodePic(layerGraphicsItemCircular *item);
    QImage toGcodePic(layerGraphicsItemRect *item);
    QImage toGcodePic(layerGraphicsItemTriangle *item);
    QImage toGcodePic(layerGraphicsItemPic *item);

    // Code items: the QR code and Code 128 pictures of a text (null when the
    // text cannot be encoded), and the QR code's SVG file, written whole or
    // not at all.
    static QImage createQRCodeImage(const QString &text);
    static bool saveQRCodeSvg(const QString &text, const QString &path);
    static QImage createCode128Image(const QString &text);

    // Frame preview, simulation button and power/speed test grid
    // (layermainwindow_preview.cpp).
    // Makes a simulation window for the editor with the job already handed
    // to it, not yet shown; tests put a stand-in in.
    using SimulationWindowFactory = std::function<QWidget *(QWidget *parent, const QStringList &lines)>;
    void setSimulationWindowFactory(SimulationWindowFactory factory) { simulationWindowFactory = std::move(factory); }
    void openSimulation();
    void createPowerSpeedMatrix(formInfo *form);
private:
    void connectPreviewControls();
    layerGraphicsSVGItem *createMatrixLabel(const PowerSpeedMatrix::Label &label, const QFont &font,
                                            const formInfo &form);
    SimulationWindowFactory simulationWindowFactory;
    SimulationWindows simulationWindows;
public:
    // End of frame preview, simulation button and test grid.

public slots:
    void changeCanvasW();
    void changeCanvasH();
    void updateAttribute(layerGraphicsItem *item = nullptr) override;
    void handleUndo();
    void handleRedo();
    QImage addMask(QImage sourceImage, int accuracy);

    // Picture adjustments of the property panel, run when a slider is let go.
    void changeBrightness();
    void changeContrastRatio();
    void changeAccuracy();
    void changePosition(bool checked);

    // Property panel: what its boxes, buttons and sliders do to the selected
    // items. Geometry edits go through the undo stack, the rest takes effect
    // at once.
    void changeCoordinateX();
    void changeCoordinateY();
    void changeCoordinateW();
    void changeCoordinateH();
    void changeRotateAngle();
    void changeEqualProportion(bool on);
    void changeColor();
    void changePenWidthF(const QString &text);
    void changeFillMode(int index);
    void changeItemPosToCenter();
    void changeItemPosToOrigin();
    void changeLeftRightFlip();
    void changeUpDownFlip();
    void changeInvertColor();
    void changeBlackWhite();
    void changeLine2lineGray();
    void changeOutline();
    void changeGrayScale();
    void changeTextEdit();
    void changeTypeFace(const QString &family);
    void changeAlign(int index);
    void changeqrCode();
    void changeEngravingMethod(int method);
    void whetherOverscan(int state);
    void changeOverscanMM(int value);
    void changeRunSpeed(int value);
    void changeLaserPower(int value);
    void changeLaserPowerMin(int value);
    void changePaintCounts(int value);

public:
    // Writes the text into the item's file and shows it again; a text that
    // measures nothing leaves item and file as they were.
    void renderTextItem(TextItemInfo info, layerGraphicsSVGItem *item);

private:
    void connectPanelEditing();
    layerGraphicsItem *firstSelectedItem() const;
    QVector<layerGraphicsItem *> selectedLayoutItems() const;
    // The item the panel is being filled from: while it is set, the values
    // the panel writes back go into that item only, so showing one item of a
    // selection never copies its settings over the others.
    layerGraphicsItem *itemBeingShown = nullptr;
    layerGraphicsSVGItem *firstSelectedSvgItem(int kind) const;
    void showSections(const layerGraphicsItem *item);
    void showValues(layerGraphicsItem *item);
    void showPictureValues(layerGraphicsItemPic *item);
    void showShapeValues(const layerGraphicsItem *item);
    void showOutputValues(const layerGraphicsItem *item);
    void setPictureMode(int mode);
    void reapplyPictureMode(int mode);
    bool moveFirstSelected();
    bool resizeFirstSelected(bool widthTyped);
    void storeTextInfo(layerGraphicsSVGItem *item, const TextItemInfo &info);
    QSize writeCodeFile(const QString &path, const QString &text, int type);
    void pullLowestPowerDown();
    static QString highestPowerCaption();
    static QString lowestPowerCaption();

public slots:
    // End of the property panel.

    // Camera: the list, the open button, the frames and the calibration.
    void refreshCameraList();
    void toggleCameraOpen();
    void toggleCameraSettings(bool checked);
    void hideCameraSettings();
    void resetCameraPicture();
    void setCameraOpenState(bool open);
    void frameCaptured(cv::Mat imageMat);
    void frameSize(QSize size);
    void captureRelease();
    void changeCameraFindMM(double height);
    void setHeightSpinBoxRange(const QString &text);
    void showCalibrationFailed();
    void handle_distortionCalibration();
    // Camera background: the panel's second way in slides it the same way.
    void handle_distortionCalibration2();

    // The pen drawing's OK button: the strokes become one polyline item.
    void finishLineSegment();

    // Item creation tools: shapes and the pen are drawn on the canvas; text
    // and code items are drawn from numbered files of their own in the
    // working folder; pictures and SVG files come from the user's files.
public slots:
    void handle_clear();
private slots:
    void on_toolButtonRectangle_clicked();
    void on_toolButtonTriangle_clicked();
    void on_toolButtonCircular_clicked();
    void on_toolButtonLineSegment_clicked();
    void on_toolButtonPic_clicked();
    void on_toolButtonVector_clicked();
    void on_toolButtonText_clicked();
    void on_toolButtonQRCode_clicked();
protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
private:
    void startShapeTool(int tool, const QString &caption);
    // End of the item creation tools.
public:

signals:
    void fileSaveAs();
    void updateStatusBar(QString text);
    void preViewBtnEnable(bool enabled);
    void sendCmd(QString command);
    void sendMoreQStringBackToSafePos(QStringList commands);
    void loadFile(QList<QString> lines);
    void changeCanvas(double w, double h, ECoordinateSystem type);
    void openCamera(int device);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyRangeOverrides();
    void hideCameraWidgets();
    void startCaptureWorker();
    void startCalibrationWorker();
    void connectCameraControls();
    void createSceneAndView();
    void fitCanvasIntoView();
    // The part of the canvas view that no panel floating over it covers.
    QRect openCanvasArea() const;
    void createLaserMarker();
    void placePanelsOverView();
    void setUpToolButtons();
    void fillFontList();
    void setUpComboBoxes();
    static QStringList alignmentTexts();
    void retranslateAlignment();
    void connectPropertyPanel();
    void stopWorkers();

    void applyCanvasRect();
    void placeFloatingPanels();
    void placeCalibrationPanel();
    void slidePropertyPanel();
    void openShapeFlyout();
    void toggleFlipPanel();
    void setItemKeepRatio(bool checked);
    void syncBrightnessSpinBox(int value);
    void syncBrightnessSlider(int value);
    void syncContrastRatioSpinBox(int value);
    void syncContrastRatioSlider(double value);
    void showCaptureFailure(const QString &message);
    void showCameraMessage(const QString &message);
    static QString noCameraMessage();
    layerGraphicsItemPic *firstSelectedPicture() const;

    Ui::MainWindow *ui;
    QUndoStack undoStack;
    LineSegmentOKWidget *lineSegmentOKWidget = nullptr;
    int toolState = ToolSelect;
    QButtonGroup toolButtonGroup;
    QButtonGroup *shapeButtonGroup = nullptr;
    layerGraphicsScene *scene = nullptr;
    layerGraphicsView *view = nullptr;
    LayoutHost *host = nullptr;
    bool m_jobWithheld = false;

    // Canvas geometry and machine data.
    double canvasWidth = 200;
    double canvasHeight = 200;
    double machinePosX = 0;
    double machinePosY = 0;
    double workPosX = 0;
    double workPosY = 0;
    double liveWorkPosY = 0;
    bool canvasFitPending = true;
    double fittedScale = 0;
    QGraphicsEllipseItem *laserMarker = nullptr;

    // Camera.
    QThread *captureThread = nullptr;
    CameraThread *captureWorker = nullptr;
    QThread *calibrationThread = nullptr;
    CameraThread *calibrationWorker = nullptr;
    DistortionCalibrationWidget *distortionCalibrationWidget = nullptr;
    CameraLister cameraLister;
    std::unique_ptr<LayoutDialogs> dialogs = std::make_unique<LayoutDialogs>();
    QList<CameraLister::Camera> cameraList;
    bool cameraClosed = true;
    QLabel *cameraMessageLabel = nullptr;
    bool noCameraShown = false;   // the message says no camera was found (it follows the language)
    CameraBackground cameraBackground;
    double cameraWidth = 1280;
    double cameraHeight = 720;
    double cameraFindMM = 0;
    QVector<QPointF> findPoints;
};
