#pragma once

#include <QDoubleSpinBox>

// A number field of the layout editor with the program's grey selection.
class MyDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit MyDoubleSpinBox(QWidget *parent = nullptr);
};
