#pragma once

#include <QHash>
#include <QString>

// Which of the main window's controls are enabled, worked out from the link
// and job state alone. The window applies the result by object name, so the
// whole rule can be checked without a window.
namespace ControlStates {

enum Tab : int { WorkTab = 0, EditTab = 1 };

struct Input
{
    bool wifiConnected = false;     // the Wi-Fi link is up
    bool sdJobRunning = false;      // a job runs from the machine's SD card
    bool sending = false;           // a program is being streamed
    bool commandListMode = false;   // a command list is being worked off
    bool portOpen = false;          // the serial port is open
    int programLines = 0;
    bool keyboardControl = false;   // chkKeyboardControl is checked
    bool machineIdle = false;       // the last reported state is Idle
    int tab = WorkTab;              // the page of tabWidget
    bool layoutExists = false;      // the layout editor and its scene exist
    bool layoutHasSelection = false;
    int layoutItems = 0;            // items in the layout scene
    bool distortionPanelOpen = false;
    bool hasRecentFiles = false;
};

struct Result
{
    // Enabled state by object name (widgets, actions, menus); a control that
    // is not named is left as it is.
    QHash<QString, bool> enabled;
    bool notConnected = false;  // txtStatus shows "Not connected"
    bool jobRunning = false;    // a job runs: keyboard control and progress are left alone
};

Result compute(const Input &input);

// The rule for the preview button alone, as the layout editor asks for it:
// the serial rule when the port is open, else the Wi-Fi rule. Returns false in
// *apply when the button is to be left alone (a page other than the two tabs).
bool previewButtonEnabled(const Input &input, bool *apply);

// "a.nc - Fenlow" for "/jobs/a.nc", or the application name alone.
QString windowTitle(const QString &currentFileName, const QString &applicationName);

} // namespace ControlStates
