/*
 * Puts test travel values into the process-wide settings mirror as parsed reply text, and counts
 * the process's threads by the directories in /proc.
 */
#include "windowfixture.h"

#include "grblreplies.h"
#include "grblsettingsmirror.h"

#include <QDir>

FakeMainWindow::FakeMainWindow()
{
    setObjectName(QStringLiteral("frmMain"));
}

namespace {

void storeTravel(double x, double y)
{
    GrblSettingsMirror &settings = GrblSettingsMirror::instance();
    // $130 and $131 are Grbl's maximum travel in X and Y.
    settings.store(SettingReply::parse(QStringLiteral("$130=%1").arg(x)));
    settings.store(SettingReply::parse(QStringLiteral("$131=%1").arg(y)));
}

} // namespace

TravelGuard::TravelGuard(double x, double y)
{
    storeTravel(x, y);
}

TravelGuard::~TravelGuard()
{
    storeTravel(200, 200);
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
