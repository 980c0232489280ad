#pragma once

#include <QDialog>

namespace Ui {
class dxfParmeter;
}

// Asks for the speed and the laser power of a DXF drawing's job.
class dxfParmeter : public QDialog
{
    Q_OBJECT

public:
    explicit dxfParmeter(QWidget *parent = nullptr);
    ~dxfParmeter() override;

    // Applies the texts of the current language; both edits read "1000" again.
    void retranslate();
    // Names the drawing: its file name as the title, the whole path as the tool tip.
    void showDrawing(const QString &path);
    int getSpeed() const { return speed; }
    int getPower() const { return power; }

private:
    static constexpr int kTitleBarButtons = 110;   // room the window manager's icon and buttons take

    Ui::dxfParmeter *ui;
    int speed = 1000;
    int power = 1000;
};
