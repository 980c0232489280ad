// The job preview: one pass over a job's lines makes them the program and
// draws their moves into the work area's job item.
#include "frmmain.h"

#include "fenlowlog.h"

#include "ncgraphicsitem.h"
#include "previewlinereader.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <limits>
#include <memory>

namespace {

// Longer jobs are read under a progress dialog that lets the user abort.
constexpr int kLinesWithoutDialog = 2000;
// Pending events are handled every so many counted lines.
constexpr int kLinesPerEventPass = 2000;

// The extents of every move in scene form (Y negated); none for a job
// without moves.
VERTEX sceneExtents(const GcodeBounds &bounds)
{
    if (bounds.isEmpty())
        return {-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    return {bounds.maxX(), -bounds.minY(), bounds.minX(), -bounds.maxY()};
}

} // namespace

bool frmMain::gcodeWriteByMyGraphicsItem(const QList<QString> &lines)
{
    if (lines.isEmpty()) {
        qCDebug(lcFenlow) << "data = NULL";
        return false;
    }
    std::unique_ptr<QProgressDialog> progress;
    if (lines.size() > kLinesWithoutDialog) {
        progress = std::make_unique<QProgressDialog>(tr("loading..."), tr("Abort"), 0, lines.size(), this);
        progress->setObjectName(QStringLiteral("loadDataProgress"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setStyleSheet(QStringLiteral("font: 11pt '微软雅黑' ; "));
        progress->show();
    }

    // The lines go to the program unchanged and in order: it shares them.
    m_commandQueue.setProgramLines(lines);
    m_ncItem->reserveSegments(lines.size());
    PreviewLineReader reader;
    GcodeBounds extents;
    int counted = 0;
    for (const QString &line : lines) {
        const PreviewLine read = reader.read(line);
        if (!read.counted)
            continue;
        if (read.hasSegment) {
            m_ncItem->appendSegment(read.segment);
            extents.addMove(reader.lastMove());
        }
        if (++counted % kLinesPerEventPass != 0 || !progress || !progress->isVisible())
            continue;
        progress->setValue(counted);
        QCoreApplication::processEvents();
        if (progress->wasCanceled()) {
            clearProgramLines();
            m_ncItem->clearSegments();
            return false;
        }
    }
    m_ncItem->setExtents(sceneExtents(extents));
    return true;
}
