#pragma once

#include <QDialog>
#include <QMenu>

namespace Ui {
class UIRotateSlider;
}

// A slider and a spin box for an angle of -360 to 360 degrees; reports
// every new angle once, whichever control set it.
class CDlgRotateSlider : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgRotateSlider(QWidget *parent);
    ~CDlgRotateSlider() override;

signals:
    void RotatevalueChanged(int nValue);

private slots:
    void OnvalueChanged(int value);
    void OnSpinvalueChanged(int value);

private:
    Ui::UIRotateSlider *ui;
    int m_value = 0;
};

// The rotate popup: carries the slider dialog and turns its angles into
// steps, each the change since the step before, sent to the receiver's
// OnRotate(int, bool). Closing sends the final step that finishes the turn.
class CMenuRotate : public QMenu
{
    Q_OBJECT

public:
    explicit CMenuRotate(QObject *receiver);
    ~CMenuRotate() override;

    CDlgRotateSlider *slider() const { return m_slider; }

signals:
    void valueChanged(int nValue, bool bFinish);

public slots:
    void OnValueChange(int nValue);

private:
    int m_value = 0;
    int m_lastEmitted = 0;
    CDlgRotateSlider *m_slider;
};
