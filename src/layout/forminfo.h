#pragma once

#include "powerspeedmatrix.h"

#include <QButtonGroup>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;
class layerMainWindow;

namespace Ui {
class formInfo;
}

// The power and speed test-matrix form. It lives hidden in the layout view,
// slides in from the left edge and out again, and its OK button has the
// editor window build the grid. Every input is mirrored in a plain field,
// kept current as the user edits.
class formInfo : public QWidget
{
    Q_OBJECT

public:
    explicit formInfo(QWidget *parent = nullptr);
    ~formInfo() override;

    // The panel keeps its size and sits on the bottom edge of its parent; it
    // slides between x = -width (out of sight) and x = 0.
    void slideIn(QWidget *widget, int milliseconds);
    void slideOut(QWidget *widget, int milliseconds);
    void retranslate();
    // The editor window whose canvas the OK button fills; without one the
    // button only hides the panel.
    void setEditor(layerMainWindow *window);

    // The grid's shape, powers and speeds as the fields hold them.
    PowerSpeedMatrix::Settings matrixSettings() const;

    int rows = 0;
    int cols = 0;
    int minPower = 0;
    int maxPower = 0;
    int minSpeed = 0;
    int maxSpeed = 0;
    int textSpeed = 0;
    int textPower = 0;
    bool fill = true;

private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();

protected:
    void enterEvent(QEvent *event) override;

private:
    void mirrorInputs();
    void slide(QWidget *widget, int milliseconds, int fromX, int toX);

    Ui::formInfo *ui;
    QButtonGroup modeGroup;
    QPointer<QPropertyAnimation> animation;
    QPointer<layerMainWindow> editor;
};
