// The job preview: a job's lines become the program, and every change of the
// program draws its moves into the work area's job item in one pass.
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

// The program goes to the connection; the job item follows it (drawProgram).
// A drawing the user cancels empties the program with it.
bool frmMain::gcodeWriteByMyGraphicsItem(const QList<QString> &lines)
{
    if (lines.isEmpty()) {
        qCDebug(lcFenlow) << "data = NULL";
        return false;
    }
    m_connection.setProgram(lines);
    return !m_commandQueue.programLines().isEmpty();
}

// Every change of the program redraws the job item from it, so the picture
// always shows what Send would stream.
void frmMain::drawProgram()
{
    m_ncItem->clearSegments();
    // A copy: a cancelled drawing replaces the program it reads.
    const QStringList lines = m_commandQueue.programLines();
    if (lines.isEmpty())
        return;
    std::unique_ptr<QProgressDialog> progress;
    if (lines.size() > kLinesWithoutDialog) {
        progress = std::make_unique<QProgressDialog>(tr("loading..."), tr("Abort"), 0, lines.size(), this);
        progress->setObjectName(QStringLiteral("loadDataProgress"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setStyleSheet(QStringLiteral("font: 11pt '微软雅黑' ; "));
        progress->show();
    }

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
            return;
        }
    }
    m_ncItem->setExtents(sceneExtents(extents));
}
