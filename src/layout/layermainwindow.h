#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <QVector>

#include "layoutwindowinterface.h"
#include "togcodeimage.h"
#include "utils.h"

class DistortionCalibrationWidget;
class QAbstractButton;
class QGraphicsEllipseItem;
class QLabel;
class QPushButton;
class layerGraphicsItemCircular;
class layerGraphicsItemPic;
class layerGraphicsItemRect;
class layerGraphicsItemTriangle;
class layerGraphicsScene;
class layerGraphicsView;

// The engraving layout editor: a canvas standing for the machine bed, placed
// in the main window's edit tab. For now a frame around the canvas: the
// canvas tools, the property panel and the picture pipeline are still to come.
class layerMainWindow : public QMainWindow, public LayoutWindowInterface
{
    Q_OBJECT

public:
    explicit layerMainWindow(QWidget *parent = nullptr);

    void retranslateAll();
    DistortionCalibrationWidget *getDistortionCalibrationWidget() const { return m_calibration; }
    layerGraphicsView *getView() const { return m_view; }
    layerGraphicsScene *getScene() const override { return m_scene; }
    bool hasSelectedItem() const;
    bool calibrationPanelOpen = false;

    // G-code of the whole layout; empty when there is nothing to engrave.
    QList<QString> savePicToGcode();
    bool execPreview();
    void updateAttribute(layerGraphicsItem *item = nullptr) override;
    void resetToSelectMode();

    // The canvas's window: undo history, tools, panel values, files, machine.
    void pushCommand(ItemCommand *command) override;
    void updateUndoRedoButtons() override;
    void handleUndo();
    void handleRedo();
    int getToolState() const override { return toolState; }
    void setToolState(int tool) override { toolState = tool; }
    void setToolCaption(const QString &caption) override;
    bool isPositionMode() const override;
    QColor getCurrentColor() const override { return Qt::black; }
    double getCurrentPenWidth() const override { return 1.0; }
    int getFillModeIndex() const override { return 0; }
    void scalePic(layerGraphicsItemPic *item) override;
    void addPicItem(const QString &path) override;
    void addSvgItem(const QString &path, int kind) override;
    void emitSendCmd(const QString &command) override { emit sendCmd(command); }

    // Machine position and work area, as the link reports them.
    void setMachinePosX(double value) { m_machinePosX = value; }
    void setMachinePosY(double value) { m_machinePosY = value; }
    void setWorkPosX(double value) { m_workPosX = value; }
    void setWorkPosY(double value) { m_workPosY = value; }
    void changeCanvasW();
    void setCanvasWidth(double width);
    void setCanvasHeight(double height);
    void setLiveWorkPosY(double value) { m_liveWorkPosY = value; }
    void setMaxRunSpeed(double speed);
    int maxRunSpeed() const { return m_maxRunSpeed; }
    QGraphicsEllipseItem *getLaserMarker() const { return m_laserMarker; }
    void setPositionButtonEnabled(bool enabled);

    // Copies of the work area's status labels, shown beside the canvas.
    QLabel *getPowerLabel() const { return m_powerLabel; }
    QLabel *getSpeedLabel() const { return m_speedLabel; }
    QLabel *getStateLabel() const { return m_stateLabel; }
    QLabel *getMachinePosLabel() const { return m_machinePosLabel; }
    QLabel *getWorkPosLabel() const { return m_workPosLabel; }
    void setStatusTextsVisible(bool visible);

    // Camera set, kept per machine model in the settings file.
    double getCameraLowMM() const;
    double getCameraHighMM() const;
    void setCameraLowMM(double mm);
    void setCameraHighMM(double mm);
    double getCameraFindMM() const { return m_cameraFindMM; }
    void setCameraFindMM(double mm) { m_cameraFindMM = mm; }
    QStringList getCameraLowPoints() const;
    QStringList getCameraHighPoints() const;
    QStringList getCameraFindPoints() const;
    void setCameraLowPoints(const QStringList &points);
    void setCameraHighPoints(const QStringList &points);
    void setCameraFindPoints(const QStringList &points);
    double getCameraWidth() const { return m_cameraWidth; }
    double getCameraHeight() const { return m_cameraHeight; }
    void setCameraWidth(double width) { m_cameraWidth = width; }
    void setCameraHeight(double height) { m_cameraHeight = height; }
    QString getCameraMatrixText() const { return m_cameraMatrixText; }
    QString getDistCoeffsText() const { return m_distCoeffsText; }
    QString getHomographyText() const { return m_homographyText; }
    void setCameraMatrixText(const QString &text) { m_cameraMatrixText = text; }
    void setDistCoeffsText(const QString &text) { m_distCoeffsText = text; }
    void setHomographyText(const QString &text) { m_homographyText = text; }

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

public slots:
    QImage addMask(QImage sourceImage, int accuracy);

signals:
    void sendCmd(QString command);
    void sendMoreQStringBackToSafePos(QStringList commands);
    void preViewBtnEnable(bool enabled);
    void updateStatusBar(QString text);
    void changeCanvas(double width, double height, ECoordinateSystem origin);
    // Generated G-code for the main window to load as its job.
    void loadFile(QList<QString> lines);

private:
    void changePosition(bool checked);

    layerGraphicsScene *m_scene = nullptr;
    layerGraphicsView *m_view = nullptr;
    DistortionCalibrationWidget *m_calibration = nullptr;
    QPushButton *m_positionButton = nullptr;
    QAbstractButton *m_undoButton = nullptr;
    QAbstractButton *m_redoButton = nullptr;
    QGraphicsEllipseItem *m_laserMarker = nullptr;
    QLabel *m_powerLabel = nullptr;
    QLabel *m_speedLabel = nullptr;
    QLabel *m_stateLabel = nullptr;
    QLabel *m_machinePosLabel = nullptr;
    QLabel *m_workPosLabel = nullptr;
    double m_machinePosX = 0;
    double m_machinePosY = 0;
    double m_workPosX = 0;
    double m_workPosY = 0;
    double m_liveWorkPosY = 0;
    double m_canvasWidth = 200;
    double m_canvasHeight = 200;
    int m_maxRunSpeed = 0;
    double m_cameraFindMM = 0;
    QList<QPointF> m_findPoints;
    double m_cameraWidth = 1280;
    double m_cameraHeight = 720;
    QString m_cameraMatrixText;
    QString m_distCoeffsText;
    QString m_homographyText;
    QUndoStack undoStack;
    int toolState = ToolSelect;
};
