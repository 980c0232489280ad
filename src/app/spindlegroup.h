#pragma once

#include <QObject>

class QGroupBox;
class SliderBox;
class StyledToolButton;

// The laser-power group of the control column. Its laser button shows
// whether the laser burns: vivid when on, pale when off. Its title, while
// the laser is on, shows the power: the slider's, or that of a beam the
// program switched on itself, so that a burning laser is never unmarked.
class SpindleGroup : public QObject
{
public:
    SpindleGroup(StyledToolButton *button, QGroupBox *group, SliderBox *slider, QObject *parent);

    void showState(bool on);
    void retitle();
    // The beam as the commands written to the machine left it, whoever sent
    // them: shown as one the user switched on would be; only a click sends.
    void followBeam(bool on, double power);
    // The user took the laser over: the title shows the slider again.
    void forgetFollowedBeam() { m_followedBeamPower = -1; }

private:
    StyledToolButton *m_button;
    QGroupBox *m_group;
    SliderBox *m_slider;
    float m_followedBeamPower = -1;   // the S value of a beam the program switched on, or -1
};
