#pragma once

#include <QComboBox>

// A drop-down of preset values (jog step, jog feed, preview speed). While not
// editable only Up, Down and Scroll Lock reach it, so the application's jog
// keys are not eaten; a value typed while editable is kept after a separator.
class ComboBoxKey : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBoxKey(QWidget *parent = nullptr);

    void setEditable(bool editable);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool passesKey(const QKeyEvent *event) const;
    void keepTypedValue();
};
