#pragma once

#include <QDialog>

namespace Ui {
class svgInputInfo;
}

// Asks for the size of an SVG drawing on the machine, the speed and the
// laser power of its job.
class svgInputInfo : public QDialog
{
    Q_OBJECT

public:
    explicit svgInputInfo(QWidget *parent = nullptr);
    ~svgInputInfo() override;

    double getWidth() const { return width; }
    double getHeight() const { return height; }
    int getSpeed() const { return speed; }
    int getPower() const { return power; }
    bool getRatio() const { return keepRatio; }

private slots:
    void on_doubleSpinBox_w_valueChanged(double value);
    void on_doubleSpinBox_h_valueChanged(double value);
    void on_spinBox_speed_valueChanged(int value);
    void on_spinBox_power_valueChanged(int value);
    void on_checkBox_ratio_stateChanged(int state);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui::svgInputInfo *ui;
    double width = 100.0;
    double height = 100.0;
    int speed = 6000;
    int power = 1000;
    bool keepRatio = true;
};
