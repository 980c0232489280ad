#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include "layoutwindowinterface.h"

class DistortionCalibrationWidget;
class QGraphicsEllipseItem;
class QGraphicsItem;
class QPushButton;
class layerGraphicsScene;
class layerGraphicsView;

// The engraving layout editor: a canvas standing for the machine bed, placed
// in the main window's edit tab.
class layerMainWindow : public QMainWindow, public LayoutWindowInterface
{
    Q_OBJECT

public:
    explicit layerMainWindow(QWidget *parent = nullptr);

    void retranslateAll();
    DistortionCalibrationWidget *getDistortionCalibrationWidget() const { return m_calibration; }
    layerGraphicsView *getView() const { return m_view; }
    layerGraphicsScene *getScene() const { return m_scene; }
    bool hasSelectedItem() const;
    bool calibrationPanelOpen = false;

    // G-code of the whole layout; empty when there is nothing to engrave.
    QList<QString> savePicToGcode();
    bool execPreview();
    void updateAttribute(QGraphicsItem *item = nullptr);
    void resetToSelectMode();
    void pushCommand(ItemCommand *command) override;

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

signals:
    void sendCmd(QString command);
    void sendMoreQStringBackToSafePos(QStringList commands);
    void preViewBtnEnable(bool enabled);
    void updateStatusBar(QString text);
    void changeCanvas(double width, double height, int origin);

private:
    layerGraphicsScene *m_scene = nullptr;
    layerGraphicsView *m_view = nullptr;
    DistortionCalibrationWidget *m_calibration = nullptr;
    QPushButton *m_positionButton = nullptr;
    QGraphicsEllipseItem *m_laserMarker = nullptr;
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
};
