/*
 * Builds the outline preview by scanning the job from its head to the first "M5" or the end.
 * Commented lines become live moves without their laser power, and a counter tracks how many moves
 * stand at the end of the list. If at least four do, the last four are taken as the edges and
 * appended once more per repeat.
 */
#include "framepreview.h"

#include <QRegularExpression>

namespace FramePreview {
namespace {

constexpr int kEdges = 4;

bool has(const QString &line, const char *word)
{
    return line.contains(QLatin1String(word), Qt::CaseInsensitive);
}

// The command of a commented line, without its laser power ("S" word).
QString uncommentedMove(const QString &line)
{
    // Without a ";" lastIndexOf gives -1, so the cut starts at 0 and keeps the whole line.
    QString move = line.mid(line.lastIndexOf(QLatin1Char(';')) + 1);
    if (has(move, "S"))
        move.remove(QRegularExpression(QStringLiteral("S\\d*")));
    return move;
}

} // namespace

Result previewList(const QList<QString> &programLines, int previewSpeed, int repeats)
{
    QStringList entries;
    int trailingMoves = 0;   // commented moves at the end of the list: the frame's edges
    for (const QString &line : programLines) {
        const bool commented = line.contains(QLatin1Char(';'));
        if (has(line, "G1") && !commented)
            return {};
        if (has(line, "M5"))
            break;
        if (has(line, "M3") || has(line, "M4")) {
            entries << QStringLiteral(";");
            trailingMoves = 0;
        } else if (commented && line.contains(QLatin1String(";engrave_start"))) {
            entries << QStringLiteral(";");
            trailingMoves = 0;
        } else if (commented && uncommentedMove(line).trimmed().isEmpty()) {
            continue;   // a bare ";" separates the header; it is nothing to send
        } else if (commented) {
            entries << uncommentedMove(line);
            ++trailingMoves;
            if (has(line, "S0") && has(line, "G1")) {
                entries << QStringLiteral("F%1").arg(previewSpeed);
                // The move to the first corner is no edge, so counting starts anew after it.
                trailingMoves = 0;
            }
        } else {
            entries << line;
            trailingMoves = 0;
        }
    }
    if (trailingMoves < kEdges)
        return {};

    // Copied before the loop grows the list; with repeats at 2, eight entries are added and the
    // frame is traced three times.
    const QStringList edges = entries.mid(entries.size() - kEdges);
    for (int round = 0; round < repeats; ++round)
        entries << edges;
    return {true, entries};
}

} // namespace FramePreview
