#pragma once

#include <QDialog>

namespace Ui {
class EngravingSize;
}

// Asks for the size of the calibration rectangle, in whole millimetres, at
// most the work area.
class EngravingSize : public QDialog
{
    Q_OBJECT

public:
    explicit EngravingSize(QWidget *parent = nullptr);
    ~EngravingSize() override;

    void setWidth(int width);
    void setHeight(int height);
    int getWidth() const;
    int getHeight() const;
    void setWidthMaximum(int maximum);
    void setHeightMaximum(int maximum);

private:
    Ui::EngravingSize *ui;
};
