#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

// The program area of the main window: the work and edit tabs over the job
// strip over the option panel, which slides open over them and closed to
// its least height again. The window's layouts do not place these: the area
// places them after every resize it gets.
class ProgramArea : public QObject
{
public:
    struct Widgets
    {
        QWidget *area;
        QWidget *tabs;
        QWidget *jobStrip;
        QWidget *optionPanel;
        QAbstractButton *panelButton;
    };

    ProgramArea(const Widgets &widgets, QObject *parent);

    // An open panel that filled the area fills it again when asked to.
    void layOut(bool keepOpenPanelFull);
    void slidePanel(bool open);

    // The option panel's height when closed; the library tab keeps it as its least height.
    static constexpr int kPanelClosedHeight = 200;

private:
    Widgets m_widgets;
};
