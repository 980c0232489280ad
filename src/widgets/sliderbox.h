#pragma once

#include <QWidget>

class QTimer;
namespace Ui {
class SliderBox;
}

// A titled slider with a number box (the spindle and laser power control).
// The slider moves in steps of `ratio` number units. While the title box is
// checked, a slider change is reported by valueChanged() once it has rested
// for 250 ms, so a drag sends one command, not a stream of them.
class SliderBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSettleMs = 250;

    explicit SliderBox(QWidget *parent = nullptr);
    ~SliderBox() override;

    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool checkable);
    bool isChecked() const;
    void setChecked(bool checked);
    void setTitle(const QString &title);

    int ratio() const { return m_ratio; }
    void setRatio(int ratio);
    int minimum() const { return m_minimum; }
    void setMinimum(int minimum);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    int value() const;
    void setValue(int value);
    int sliderPosition() const;
    void setSliderPosition(int position);

signals:
    void valueUserChanged();
    void valueChanged();
    void toggled(bool checked);

private slots:
    void on_sliValue_actionTriggered(int action);
    void on_sliValue_valueChanged(int value);
    void on_txtValue_editingFinished();
    void on_chkTitle_toggled(bool checked);
    void onTimerValueChanged();

private:
    void setNumberColor(const QColor &color);

    Ui::SliderBox *ui;
    bool m_checkable = true;
    int m_ratio = 1;
    int m_minimum = 0;
    int m_maximum = 10000;
    QTimer *m_timer;
};
