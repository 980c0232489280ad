#pragma once

#include <QStringList>

// What the calibration panel needs of the editor window it lives in: the
// window locks its work-piece height box while the panel is open and sends
// the panel's head moves to the machine, ending at the park position.
class CalibrationPanelHost
{
public:
    virtual ~CalibrationPanelHost() = default;

    virtual void setHeightSpinBoxEnabled(bool enabled) = 0;
    virtual void sendToSafePosition(const QStringList &lines) = 0;
};
