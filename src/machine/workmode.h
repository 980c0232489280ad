#pragma once

#include <QStringList>

// What the user works on; stored under "MainPageMode".
namespace WorkMode {

enum : int {
    Choose = -1,      // no mode yet: the library's root page
    FilmCutting = 0,  // the knife cuts protective film
    GlueRemoval = 1,  // the laser burns off glue
    Custom = 2,       // the user's own layouts in the layout editor
};

// The tool a mode works with, which the user mounts when switching to it.
enum class Tool { None, Laser, Knife };
Tool tool(int mode);

// The label shown for a mode: a source text for the main window's tr().
// Empty for a value that is no mode.
const char *labelSource(int mode);

// The GRBL motion settings a mode needs (steps per millimetre, homing
// direction and pull-off), sent when the mode is switched on a serial link.
QStringList motionSettings(int mode);

// Which controls of the main window a mode shows, top row first.
struct Controls
{
    bool known = false;          // false: a value that is no mode changes no control
    bool fileButtons = false;    // file buttons of the work-area view
    bool cuttingGroup = false;   // film hand-back group
    bool zeroButtons = false;
    bool clampButtons = false;   // the value handed to the clamp-button rule
    bool zJog = false;           // the value handed to the Z-jog rule
    bool jogGroup = false;
    bool jobGroup = false;       // preview, send, pause, abort
    bool laserOff = false;       // a raw "M5" goes to the machine
    bool keepProgram = false;    // otherwise the loaded program is cleared
    int tabPage = 0;
};

Controls controls(int mode);

} // namespace WorkMode
