#pragma once

#include <QWidget>

namespace Ui {
class ParameterSettingAdjustment;
}

// The hover adjuster beside a row of the parameter panel: a slider, a number
// box and the unit. It keeps no value of its own; what the user sets goes out
// through changeValue().
class ParameterSettingAdjustment : public QWidget
{
    Q_OBJECT

public:
    explicit ParameterSettingAdjustment(QWidget *parent = nullptr);
    ~ParameterSettingAdjustment() override;

    void setRange(int minimum, int maximum);
    void setValue(double value);
    void setUnit(const QString &unit);
    void retranslate();

signals:
    void stopTimer();
    void changeValue(double value);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void onSliderMoved(int value);
    void onNumberEditingFinished();

    Ui::ParameterSettingAdjustment *ui;
};
