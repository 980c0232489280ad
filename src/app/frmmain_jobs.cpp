// The job: loading a list of lines or a job file as the program, and the
// slots and accessors around the loads.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "appdirs.h"
#include "globalerrortips.h"
#include "jobfile.h"
#include "layermainwindow.h"
#include "myprogress.h"
#include "ncgraphicsitem.h"

#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QThread>
#include <QTextCodec>
#include <QTimer>

#include <memory>

namespace {

// A large file takes a while to read: the window keeps painting and its
// timers keep running meanwhile, while the user's input waits for the job.
JobFileText readJobFileResponsively(const QString &path)
{
    JobFileText text;
    const std::unique_ptr<QThread> reader(QThread::create([&text, path] { text = readJobFileAsJob(path); }));
    QEventLoop loop;
    QObject::connect(reader.get(), &QThread::finished, &loop, &QEventLoop::quit);
    reader->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    reader->wait();
    return text;
}

} // namespace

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
    const bool parsed = replaceProgram(lines);
    // A load the user cancelled sends the card nothing.
    if (parsed)
        uploadToSdCard(lines);
    refreshControlStates();
}

void frmMain::loadData(const QList<QString> &lines)
{
    loadGcodeLines(lines);
    m_jobProgress->setValue(0);
}

void frmMain::openGcodeFile(const QString &path)
{
    if (loadRefusedWhileSending())
        return;
    ui->tabWidget->setCurrentIndex(0);
    const JobFileText file = readJobFileResponsively(path);
    switch (file.status) {
    case JobFileText::Read:
        break;
    case JobFileText::Missing:
        reportUnopenedJob(tr("Cannot open \"%1\": there is no such file.").arg(path));
        return;
    case JobFileText::NotAFile:
        reportUnopenedJob(tr("Cannot open \"%1\": it is not a regular file.").arg(path));
        return;
    case JobFileText::Unreadable:
        reportUnopenedJob(tr("Cannot open \"%1\": %2").arg(path, file.reason));
        return;
    case JobFileText::Binary:
        reportUnopenedJob(tr("\"%1\" is not a G-code file: it holds binary data.").arg(path));
        return;
    case JobFileText::NotAJob:
        reportUnopenedJob(notAJobMessage(path, file.verdict));
        return;
    }
    m_currentFileName = path;
    replaceProgram(file.lines);
    refreshControlStates();
}

// The one road by which the program changes: the work area draws it and the
// rows label counts it in the same step.
bool frmMain::replaceProgram(const QList<QString> &lines)
{
    clearProgramLines();
    const bool parsed = gcodeWriteByMyGraphicsItem(lines);
    showLoadedJob(parsed, lines.size());
    return parsed;
}

// The converters hand their job over in the working file; the title and the
// recent list name the drawing the user opened, not that file.
void frmMain::loadConvertedJob(const QString &drawing)
{
    openGcodeFile(AppDirs::tempJobPath());
    if (m_currentFileName == AppDirs::tempJobPath()) {
        m_currentFileName = drawing;
        refreshControlStates();
    }
    m_jobProgress->setValue(0);
}

// A drawing placed on the layout becomes the job that Send would stream from
// there, shown and named at once.
void frmMain::loadLayoutJob(const QString &drawing)
{
    if (m_commandQueue.sending())
        return;
    replaceProgram(m_layerWindow->savePicToGcode());
    m_currentFileName = drawing;
    refreshControlStates();
}

// Neither a large file nor a failure holds up the start: the window shows first.
void frmMain::openCommandLineJob()
{
    if (!m_commandLineJob.isNamed())
        return;
    if (m_commandLineJob.nameUnreadable()) {
        reportUnopenedJob(tr("无法打开“%1”：文件名中有不属于本系统编码的字节（%2: %3），无法按此名称找到文件。请给文件改名后再打开。")
                              .arg(m_commandLineJob.shownName(), QString::fromLatin1(QTextCodec::codecForLocale()->name()),
                                   m_commandLineJob.undecodedBytesText()));
        return;
    }
    openGcodeFile(m_commandLineJob.path);
}

QString frmMain::notAJobMessage(const QString &path, const JobText::Verdict &verdict) const
{
    switch (verdict.kind) {
    case JobText::Verdict::NoGcodeLine:
        return tr("“%1”不是 G 代码文件：其中没有一行是 G 代码。").arg(path);
    case JobText::Verdict::LineTooLong:
        return tr("“%1”无法发送到机器：第 %2 行的字符数超过机器行缓冲区所能容纳的 %3 个（不计空白和注释）。")
            .arg(path)
            .arg(verdict.line)
            .arg(JobText::kFirmwareLineBuffer - 1);
    case JobText::Verdict::ForeignCharacters:
        return tr("“%1”不是为本机加密的作业：解密后第 %2 行含有 G 代码中不会出现的字符。它可能是未加密的作业（请用“打开”），或是用其他密钥加密的。")
            .arg(path)
            .arg(verdict.line);
    case JobText::Verdict::Job:
        break;
    }
    return QString();
}

// Deciphered into a list of its own: a file that gives no job leaves the
// loaded one in place.
bool frmMain::decipheredJobRefused(const QString &path, const DecipheredJob &job)
{
    if (!job.opened)
        return true;
    if (!job.complete) {
        reportUnopenedJob(tr("“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。").arg(path));
        return true;
    }
    const JobText::Verdict verdict = JobText::checkDeciphered(job.lines);
    if (verdict.isJob())
        return false;
    reportUnopenedJob(notAJobMessage(path, verdict));
    return true;
}

void frmMain::loadNC(const QString &path)
{
    openGcodeFile(path);
    addRecentFile(path);
    rebuildRecentMenu();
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

// The rows label counts what is loaded: a cancelled load leaves nothing.
void frmMain::showLoadedJob(bool parsed, int lineCount)
{
    if (parsed) {
        m_ncItem->setDirty(true);
        m_ncItem->update();
        fitViewToItems();
    }
    m_rowsLabel->setText(tr("rows %1").arg(parsed ? lineCount : 0));
}

// The program stays as it was. The box waits for the event loop and holds
// nothing up while it shows.
void frmMain::reportUnopenedJob(const QString &message)
{
    qCWarning(lcFenlow) << message;
    QTimer::singleShot(0, this, [this, message] {
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Open job file"), message, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
}

void frmMain::clearJob()
{
    clearProgramLines();
    m_ncItem->update();
    m_rowsLabel->setText(tr("rows %1").arg(0));
}
