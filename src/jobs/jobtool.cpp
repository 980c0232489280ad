/*
 * Runs the lines in order through one GcodeReader, then compares the tool they call for with the
 * mounted one.
 */
#include "jobtool.h"

#include "gcodereader.h"

namespace JobTool {

WorkMode::Tool of(const QList<QString> &lines)
{
    GcodeReader reader;
    bool cuts = false;
    for (const QString &line : lines) {
        const GcodeMove move = reader.read(line);
        if (move.kind == GcodeMove::None)
            continue;
        // A burning move settles the answer at once; a lowered knife is only noted, since a later
        // move may still burn.
        if (reader.laserPower(move) > 0)
            return WorkMode::Tool::Laser;
        cuts = cuts || reader.knifeDown();
    }
    return cuts ? WorkMode::Tool::Knife : WorkMode::Tool::None;
}

bool needsOtherTool(const QList<QString> &lines, int workMode)
{
    const WorkMode::Tool mounted = WorkMode::tool(workMode);
    if (mounted == WorkMode::Tool::None)
        return false;
    const WorkMode::Tool needed = of(lines);
    return needed != WorkMode::Tool::None && needed != mounted;
}

} // namespace JobTool
