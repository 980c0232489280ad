#pragma once

#include "utils.h"

#include <QMainWindow>
#include <QStringList>

class CMainFrame;

namespace Ui {
class SVG2NCMainWindow;
}

// The conversion service for SVG art: an editor frame beside a column of
// conversion parameters. Callers make one without parent, never show it,
// convert once and let it go, so every conversion starts from one empty
// document.
class SVG2NCMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit SVG2NCMainWindow(QWidget *parent = nullptr);
    ~SVG2NCMainWindow() override;

    // The art fitted to width by height document pixels at (0, 0), mirrored,
    // turned by angle degrees about its centre and converted at the origin
    // (millimetres, truncated); a negative power gives the knife job.
    QStringList convertWithParameters(const QString &path, double originX, double originY, double width,
                                      double height, bool mirrorH, bool mirrorV, int angle, int pixPmm,
                                      int power, int speed, VERTEX &extents, bool first);
    // An SVG file fitted to width by height document pixels as a knife job
    // at the origin; nothing for a file that is no SVG.
    QStringList theWholeProcess(const QString &path, int width, int height);

    CMainFrame *frame() const { return m_frame; }

private slots:
    void on_pushButton_Import_clicked();
    void on_pushButton_Export_clicked();
    void on_spinBox_PixPmm_valueChanged(int value);
    void on_spinBox_Angle_valueChanged(int value);
    void on_doubleSpinBox_Width_editingFinished();
    void on_doubleSpinBox_Height_editingFinished();

private:
    double canvasWidth() const;
    double canvasHeight() const;
    void setCanvasRow(const QString &name, const QString &value);
    void refitArt();

    Ui::SVG2NCMainWindow *ui;
    QString m_svgPath;
    CMainFrame *m_frame = nullptr;
    int m_angle = 0;
};
