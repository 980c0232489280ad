#pragma once

#include <QSpinBox>

// A whole-number field of the layout editor with the program's grey selection.
class MySpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit MySpinBox(QWidget *parent = nullptr);
};
