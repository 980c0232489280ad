#include "controlstates.h"

#include <initializer_list>

namespace ControlStates {
namespace {

using Names = std::initializer_list<const char *>;

// Controls that change what the machine does or what the program is: while a
// program streams (or an SD job runs) they stay disabled, so nothing loads
// another program, zeroes the axes or switches the mode under the job.
const Names kJobGuarded = {
    "cmdHome", "cmdTouch", "cmdZeroXY", "cmdZeroZ", "cmdRestoreOrigin", "cmdSafePosition",
    "cmdFileOpen", "cmdFileOpenPicture", "actFileNew", "actFileOpen_nc", "actionOpen_dxf",
    "actionOpen_svg", "actionMachineSeeting"};
// Controls that only act on the laser or free the machine: usable alongside a job.
const Names kJobCompanions = {"cmdUnlock", "cmdSpindle", "toolBtn_laser"};

void set(Result &result, Names names, bool enabled)
{
    for (const char *name : names)
        result.enabled.insert(QString::fromLatin1(name), enabled);
}

void set(Result &result, const char *name, bool enabled)
{
    result.enabled.insert(QString::fromLatin1(name), enabled);
}

// Wi-Fi: jobs run from the SD card, so only the card job matters.
void wifiBranch(const Input &in, Result &result)
{
    const bool S = in.sdJobRunning;
    set(result, {"grpState", "grpControl", "widgetSpindle", "cmdCommandSend"}, true);
    set(result, {"widgetUserCommands", "widgetJog", "groupBox_3", "widget_preView"}, !S);
    set(result, "cboCommand", !in.keyboardControl);
    set(result, {"grpSpindle_2", "grpJog"}, !S);
    set(result, kJobGuarded, !S);
    set(result, kJobCompanions, !S);
    set(result, {"cmdFilePause", "btn_sdCardPause", "cmdFileAbort", "btn_sdCardStop"}, S);
    set(result, {"mnuRecent", "btn_sdCardEngraving", "cmdFileReset"}, !S);
    if (in.tab == WorkTab)
        set(result, "cmdFilePreView", in.programLines > 1 && !S);
    else if (in.tab == EditTab)
        set(result, "cmdFilePreView", in.layoutHasSelection && !S);
    set(result, "cmdFileSend", false);
    // The job library loads programs and switches the mode.
    set(result, "widget_2", !S);
    result.jobRunning = S;
}

void serialBranch(const Input &in, Result &result)
{
    const bool P = in.portOpen;
    const bool T = in.sending;
    const bool L = in.commandListMode;
    const int N = in.programLines;
    set(result, {"grpState", "grpControl", "widgetSpindle", "cmdCommandSend"}, P);
    set(result, {"widgetUserCommands", "widgetJog", "groupBox_3", "widget_preView"}, P && !(T && L));
    set(result, "cboCommand", P && !in.keyboardControl);
    set(result, {"grpSpindle_2", "grpJog"}, !T && !L);
    set(result, kJobGuarded, !T);
    set(result, kJobCompanions, !(T && L));
    set(result, {"cmdFilePause", "btn_sdCardPause"}, T || L);
    set(result, {"cmdFileAbort", "btn_sdCardStop"}, T);
    set(result, "mnuRecent", !T && in.hasRecentFiles);
    set(result, "cmdFileReset", !T && !L && N > 1 && in.tab == WorkTab);

    if (in.tab == WorkTab) {
        set(result, "cmdFilePreView", P && N > 1 && !T);
        set(result, "cmdFileSend", P && !T && !L && N > 1 && in.machineIdle);
        set(result, "actFileSaveAs", N > 1);
        set(result, "widget_2", !T);
    } else if (in.tab == EditTab) {
        set(result, "cmdFilePreView", P && in.layoutHasSelection && !T);
        set(result, "tab_2", !T);
        if (in.layoutExists) {
            set(result, "cmdFileSend", P && !T && !L && in.machineIdle && in.layoutItems > 1);
            set(result, "actFileSaveAs", in.layoutItems > 1);
            set(result, "widget_2", !T && !in.distortionPanelOpen);
        }
    }
    result.notConnected = !P;
    result.jobRunning = T;
}

} // namespace

Result compute(const Input &input)
{
    Result result;
    if (input.wifiConnected)
        wifiBranch(input, result);
    else
        serialBranch(input, result);
    return result;
}

bool previewButtonEnabled(const Input &input, bool *apply)
{
    *apply = input.tab == WorkTab || input.tab == EditTab;
    if (!input.portOpen && !input.wifiConnected)
        return false;
    Input link = input;
    link.wifiConnected = !input.portOpen;
    return compute(link).enabled.value(QStringLiteral("cmdFilePreView"), false);
}

QString windowTitle(const QString &currentFileName, const QString &applicationName)
{
    if (currentFileName.isEmpty())
        return applicationName;
    return currentFileName.mid(currentFileName.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral(" - ")
           + applicationName;
}

} // namespace ControlStates
