// The job: loading a list of lines or a job file as the program, and the
// slots and accessors around the loads.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "appdirs.h"
#include "globalerrortips.h"
#include "jobfile.h"
#include "jobfiles.h"
#include "jobrefusals.h"
#include "layermainwindow.h"
#include "myprogress.h"
#include "ncgraphicsitem.h"
#include "sdcarddrawer.h"
#include "statusbarview.h"

#include <QLabel>

bool frmMain::hasGcodeSuffix(const QString &path)
{
    for (const char *suffix : {".txt", ".nc", ".ncc", ".ngc", ".tap"})
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

void frmMain::loadGcodeLines(const QList<QString> &lines)
{
    if (loadRefusedWhileSending())
        return;
    const QString tooLong = JobRefusals::tooManyLines(lines.size());
    if (!tooLong.isEmpty()) {
        JobRefusals::tell(this, tooLong);
        return;
    }
    const bool parsed = replaceProgram(lines);
    // A load the user cancelled sends the card nothing.
    if (parsed && m_wifiConnected)
        m_sdCardDrawer->uploadJob(lines, m_machineType);
    refreshControlStates();
}

// The program goes to the connection; the job item follows it (programpicture.h).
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

void frmMain::loadData(const QList<QString> &lines)
{
    loadGcodeLines(lines);
    m_jobProgress->setValue(0);
}

bool frmMain::openGcodeFile(const QString &path)
{
    if (loadRefusedWhileSending())
        return false;
    ui->tabWidget->setCurrentIndex(0);
    const std::optional<QList<QString>> lines = JobRefusals::open(this, path, JobFileForm::Plain);
    if (!lines)
        return false;
    m_jobFiles->setCurrentFileName(path);
    replaceProgram(*lines);
    refreshControlStates();
    return true;
}

bool frmMain::replaceProgram(const QList<QString> &lines)
{
    clearProgramLines();
    const bool parsed = gcodeWriteByMyGraphicsItem(lines);
    if (parsed) {
        m_ncItem->setDirty(true);
        m_ncItem->update();
        fitViewToItems();
    }
    m_statusBar->showRows(parsed ? lines.size() : 0);
    return parsed;
}

void frmMain::loadNC(const QString &path)
{
    if (openGcodeFile(path)) {
        addRecentFile(path);
        rebuildRecentMenu();
    }
    m_jobProgress->setValue(0);
}

void frmMain::loadTempNC()
{
    loadNC(AppDirs::tempJobPath());
}

void frmMain::clearProgramLines()
{
    m_connection.setProgram(QStringList());
}

// The loads replace the program that the link streams and move its next
// line back to the start: under a running job that would cut it short.
bool frmMain::loadRefusedWhileSending()
{
    if (!m_commandQueue.sending())
        return false;
    GlobalErrorTips::instance(this)->showTips(tr("A job is being sent: no other job can be loaded until it ends."));
    return true;
}
