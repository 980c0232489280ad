#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The laser outline preview of a loaded job, traced from the commented frame
// that the job producers put at the head of a job (";engrave_start", set-up
// lines, ";G1 X.. Y.. S0" to the first corner, four ";G1 X.. Y.. S.." edges,
// ";M5"). The moves are sent without their laser power, so the laser follows
// whatever state the machine has.
namespace FramePreview {

// How often the four edges are traced again after the first round.
constexpr int kSerialRepeats = 500;
constexpr int kWifiRepeats = 2;

struct Result
{
    bool ok = false;        // false: the job carries no usable frame ("No preview information.")
    QStringList commands;
};

// The commands that trace the frame (repeats + 1) times at the preview speed.
Result previewList(const QList<QString> &programLines, int previewSpeed, int repeats);

} // namespace FramePreview
