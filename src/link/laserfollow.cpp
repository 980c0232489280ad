/*
 * Turns machine reports into commands that switch the laser on or off to suit the preview power.
 * To avoid repeats, follow compares the lines from wanted with those it last returned.
 */
#include "laserfollow.h"

#include "gcodenumber.h"

namespace {

bool laserMode(int workMode)
{
    return workMode != -1 && workMode != 0;
}

} // namespace

QStringList LaserFollow::wanted(const Report &report)
{
    const bool reportedOff = report.reportedPower == QLatin1String("0");
    if (!reportedOff && (report.previewPower == 0 || !laserMode(report.workMode)))
        return {QStringLiteral("M5")};
    if (reportedOff && laserMode(report.workMode) && report.previewPower != 0)
        return {QStringLiteral("M3 S") + GcodeNumber::shortest(report.previewPower),
                QStringLiteral("G1 F1000")};
    // Only on and off are matched: with "500" reported and a preview of 300 in a laser mode,
    // nothing is asked.
    return {};
}

QStringList LaserFollow::follow(const Report &report)
{
    if (!report.idle || report.sending) {
        // Forgetting here lets the same request go out again once the machine is idle.
        reset();
        return {};
    }
    if (report.reportedPower != m_lastPower) {
        // A new power on the machine is a new situation: ask again if needed.
        m_asked.clear();
        m_lastPower = report.reportedPower;
    }
    const QStringList lines = wanted(report);
    if (lines.isEmpty() || lines == m_asked)
        return {};
    m_asked = lines;
    return lines;
}

void LaserFollow::reset()
{
    m_asked.clear();
    m_lastPower.clear();
}
