#include "programpicture.h"

#include "machineconnection.h"
#include "ncgraphicsitem.h"
#include "previewlinereader.h"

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

ProgramPicture::ProgramPicture(MachineConnection &connection, ncGraphicsItem *item, QWidget *window)
    : QObject(window), m_connection(connection), m_item(item), m_window(window)
{
    connect(&connection, &MachineConnection::programChanged, this, &ProgramPicture::draw);
}

void ProgramPicture::draw()
{
    m_item->clearSegments();
    // A copy: a cancelled drawing replaces the program it reads.
    const QStringList lines = m_connection.programLines();
    if (lines.isEmpty())
        return;
    std::unique_ptr<QProgressDialog> progress;
    if (lines.size() > kLinesWithoutDialog) {
        progress = std::make_unique<QProgressDialog>(tr("loading..."), tr("Abort"), 0, lines.size(), m_window);
        progress->setObjectName(QStringLiteral("loadDataProgress"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setStyleSheet(QStringLiteral("font: 11pt '微软雅黑' ; "));
        progress->show();
    }

    // Room for one segment per line that may move, not for every blank line.
    m_item->reserveSegments(PreviewLineReader::movingLinesAtMost(lines));
    const auto keepGoing = [&progress](int counted) {
        if (!progress || !progress->isVisible())
            return true;
        progress->setValue(counted);
        QCoreApplication::processEvents();
        return !progress->wasCanceled();
    };
    PreviewLineReader reader;
    GcodeBounds extents;
    if (!reader.readAll(
            lines, kLinesPerEventPass, [this](const ncSegment &segment) { m_item->appendSegment(segment); },
            keepGoing, extents)) {
        m_connection.setProgram(QStringList());
        return;
    }
    m_item->setExtents(sceneExtents(extents));
}
