#pragma once

#include <QSlider>

// A horizontal slider that also carries a marker value (the value the machine
// reports, beside the one the user sets).
class Slider : public QSlider
{
    Q_OBJECT

public:
    explicit Slider(QWidget *parent = nullptr);

    int currentValue() const { return m_currentValue; }
    void setCurrentValue(int value);

private:
    int m_currentValue = 250;
};
