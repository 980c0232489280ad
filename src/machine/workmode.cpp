/*
 * Holds what differs between work modes as plain lookups by mode number: tool, label, machine
 * settings and visible controls. Nothing is stored, and each lookup also has an answer for numbers
 * that are no mode.
 */
#include "workmode.h"

#include <QtGlobal>

namespace WorkMode {

Tool tool(int mode)
{
    switch (mode) {
    case FilmCutting:
        return Tool::Knife;
    case GlueRemoval:
    case Custom:
        return Tool::Laser;
    default:
        return Tool::None;
    }
}

const char *labelSource(int mode)
{
    switch (mode) {
    case Choose:
        // The macro only marks the text for translation and yields it unchanged, so the caller
        // must translate it in the same context, frmMain.
        return QT_TRANSLATE_NOOP("frmMain", "选择模式");
    case FilmCutting:
        return QT_TRANSLATE_NOOP("frmMain", "切膜模式");
    case GlueRemoval:
        return QT_TRANSLATE_NOOP("frmMain", "除胶模式");
    case Custom:
        return QT_TRANSLATE_NOOP("frmMain", "自定义模式");
    default:
        return "";
    }
}

QStringList motionSettings(int mode)
{
    // Every other number, Choose included, gets the second set, which has no M5.
    if (mode == FilmCutting)
        return {QStringLiteral("M5"), QStringLiteral("$100=20"), QStringLiteral("$101=31.44"),
                QStringLiteral("$23=3"), QStringLiteral("$27=1.3")};
    return {QStringLiteral("$100=20"), QStringLiteral("$101=20"), QStringLiteral("$23=7"),
            QStringLiteral("$27=11.5")};
}

Controls controls(int mode)
{
    Controls c;
    switch (mode) {
    case Custom:
        c.known = c.zeroButtons = c.clampButtons = c.zJog = c.jogGroup = c.jobGroup = true;
        // Custom alone keeps the loaded program and selects tab 1; the other modes leave both at
        // their defaults.
        c.keepProgram = true;
        c.tabPage = 1;
        break;
    case FilmCutting:
        c.known = c.fileButtons = c.cuttingGroup = c.jobGroup = true;
        break;
    case GlueRemoval:
        c.known = c.clampButtons = c.zJog = c.jogGroup = c.jobGroup = true;
        break;
    case Choose:
        c.known = c.laserOff = true;
        break;
    default:
        break;
    }
    return c;
}

} // namespace WorkMode
