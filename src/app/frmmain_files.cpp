// Job files: the open dialogs, the recent-file list, Save as, drops onto the
// window and the work area, DXF and SVG drawings made into jobs, and the
// extents scanner of the working job file.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "appdirs.h"
#include "dxfjob.h"
#include "dxfparmeter.h"
#include "filedialogfilter.h"
#include "globalerrortips.h"
#include "grblsettingsmirror.h"
#include "layermainwindow.h"
#include "parametersettings.h"
#include "previewthread.h"
#include "regularfile.h"
#include "svgmain.h"
#include "wholefilewriter.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

using FileDialogFilter::withUpperCasePatterns;

namespace {

constexpr int kRecentFilesKept = 5;

QString folderOf(const QString &path)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]+"));
    const int cut = path.lastIndexOf(separators);
    return cut < 0 ? path : path.left(cut);
}

QByteArray utf8Lines(const QList<QString> &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

// A dropped file beside the working job, as the scanner reads it; a file that
// is no regular one is left alone.
void copyToWorkingJob(const QString &path)
{
    QFile source;
    QString error;
    QDir().mkpath(AppDirs::workingDir());
    if (!openRegularFile(source, path).isOpen()
        || !WholeFileWriter::write(AppDirs::tempJobPath(), source.readAll(), &error)) {
        qCDebug(lcFenlow) << "temp.nc copy failed" << path << error;
        return;
    }
    qCDebug(lcFenlow) << "temp.nc copied from" << path;
}

} // namespace

void frmMain::initFileCommands()
{
    connect(ui->graphicsView, &myGraphicsView::analogTriggerDrop, this, &frmMain::receiveAnalogTriggerDrop);
    connect(m_layerWindow, &layerMainWindow::loadFile, this, &frmMain::loadGcodeLines);
    connect(m_previewThread, &preViewThread::calcVertexComplete, this, &frmMain::slotVertexComplete,
            Qt::QueuedConnection);
    connect(
        m_previewThread, &preViewThread::openFailed, this,
        [this](const QString &message) {
            auto *box = new QMessageBox(QMessageBox::Critical, windowTitle(), message, QMessageBox::Ok, this);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        },
        Qt::QueuedConnection);
    connect(this, &frmMain::pVThreadStopThread, m_previewThread, &preViewThread::stopThread,
            Qt::DirectConnection);
}

// Open dialogs

void frmMain::on_actFileOpen_nc_triggered()
{
    openFileOfKind(0);
}

void frmMain::on_actionOpen_dxf_triggered()
{
    openFileOfKind(1);
}

void frmMain::on_actionOpen_svg_triggered()
{
    openFileOfKind(2);
}

void frmMain::on_cmdFileOpen_clicked()
{
    openFileOfKind(3);
}

void frmMain::openFileOfKind(int kind)
{
    QString caption;
    QString filter;
    switch (kind) {
    case 0:
        caption = tr("Open NC file");
        // The menu's own DXF entry is hidden: a drawing is opened here too.
        filter = tr("GCode file (*.nc *.ncc *.ngc *.tap *.txt)") + QStringLiteral(";;") + tr("CAD file (*.dxf)");
        break;
    case 1:
        caption = tr("Open DXF file");
        filter = tr("CAD file (*.dxf)");
        break;
    case 2:
        caption = tr("Open SVG file");
        filter = tr("SVG file (*.svg)");
        break;
    case 3:
        caption = tr("Open file");
        filter = tr("whole file (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)");
        break;
    default:
        return;
    }
    const QString path = QFileDialog::getOpenFileName(this, caption, m_lastFolder, withUpperCasePatterns(filter));
    openChosenFile(kind, path);
}

void frmMain::openChosenFile(int kind, const QString &path)
{
    if (path.isEmpty())
        return;
    if (kind == 2) {
        m_layerWindow->addSvgItem(path, 6);
        if (ui->tabWidget->currentIndex() != 1)
            ui->tabWidget->setCurrentIndex(1);
        loadLayoutJob(path);
        return;
    }
    setLastFolder(folderOf(path));
    addRecentFile(path);
    rebuildRecentMenu();
    openFileBySuffix(path);
}

void frmMain::openFileBySuffix(const QString &path)
{
    const QString suffix = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
    if (suffix.contains(QLatin1String("dxf"), Qt::CaseInsensitive))
        openDxfFile(path);
    else if (suffix.contains(QLatin1String("svg"), Qt::CaseInsensitive))
        openSvgFile(path);
    else
        openGcodeFile(path);
}

void frmMain::on_cmdFileOpenPicture_clicked()
{
    m_layerWindow->setVisible(m_layerWindow->isHidden());
    m_layerWindow->updateAttribute(nullptr);
}

void frmMain::openQFileDialog()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("打开"), m_lastFolder, tr("All files (*.*);;图像文件 (*.png *.jpg *.bmp *.jpeg)"));
    if (!path.isEmpty())
        setLastFolder(folderOf(path));
}

// The recent-file list

void frmMain::addRecentFile(const QString &path)
{
    m_recentFiles.removeAll(path);
    m_recentFiles.append(path);
    while (m_recentFiles.size() > kRecentFilesKept)
        m_recentFiles.removeFirst();
}

void frmMain::rebuildRecentMenu()
{
    QMenu *menu = ui->mnuRecent;
    for (QAction *action : menu->actions()) {
        if (action->text().isEmpty())
            break;
        menu->removeAction(action);
        delete action;
    }
    for (const QString &path : qAsConst(m_recentFiles)) {
        // The path itself is the entry; an "&" in it is no shortcut mark.
        auto *action = new QAction(QString(path).replace(QLatin1Char('&'), QLatin1String("&&")), this);
        action->setData(path);
        connect(action, &QAction::triggered, this, &frmMain::onActRecentFileTriggered);
        menu->insertAction(menu->actions().value(0), action);
    }
    refreshControlStates();
}

void frmMain::onActRecentFileTriggered()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        openFileBySuffix(action->data().toString());
}

void frmMain::on_actRecentClear_triggered()
{
    m_recentFiles.clear();
    rebuildRecentMenu();
}

// Save as

void frmMain::on_actFileSaveAs_triggered()
{
    if (ui->tabWidget->currentIndex() == 0) {
        GlobalErrorTips::instance(this)->showTips(tr("该模式不支持生成文件"));
        return;
    }
    if (m_layerWindow->layoutItemCount() == 0) {
        GlobalErrorTips::instance(this)->showTips(tr("没有数据"));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(this, tr("Save file as"), m_lastFolder + QStringLiteral("/kemba.nc"),
                                                      withUpperCasePatterns(tr("G-Code files (*.nc)")));
    saveAsChosenPath(path);
}

void frmMain::saveAsChosenPath(const QString &path)
{
    if (path.isEmpty() || !saveGcodeToFile(path))
        return;
    m_currentFileName = path;
    addRecentFile(path);
    rebuildRecentMenu();
    refreshControlStates();
}

// The old file stays whole until the new one is complete.
bool frmMain::saveGcodeToFile(const QString &path)
{
    if (ui->tabWidget->currentIndex() == 1) {
        if (loadRefusedWhileSending())
            return false;
        replaceProgram(m_layerWindow->savePicToGcode());
    }
    if (programLines().isEmpty()) {
        GlobalErrorTips::instance(this)->showTips(tr("没有数据"));
        return false;
    }
    QString error;
    if (!WholeFileWriter::write(path, utf8Lines(programLines()), &error)) {
        qCWarning(lcFenlow) << path << error;
        GlobalErrorTips::instance(this)->showTips(tr("The targetFile is open failed."));
        return false;
    }
    qCDebug(lcFenlow) << "save targetFile ok";
    return true;
}

// Drops

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_commandQueue.sending()) {
        event->ignore();
        return;
    }
    const QMimeData *data = event->mimeData();
    if (data->hasFormat(QStringLiteral("text/plain"))
        || (data->hasFormat(QStringLiteral("text/uri-list")) && data->urls().size() == 1))
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent *event)
{
    receiveAnalogTriggerDrop(event);
}

void frmMain::receiveAnalogTriggerDrop(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    const QList<QUrl> urls = data->urls();
    // A link to elsewhere is no job; its text would load as a one-line program.
    if (!urls.isEmpty() && !urls.first().isLocalFile()) {
        event->ignore();
        return;
    }
    if (loadRefusedWhileSending()) {
        event->ignore();
        return;
    }
    if (!urls.isEmpty()) {
        const QString path = urls.first().toLocalFile();
        copyToWorkingJob(path);
        addRecentFile(path);
        rebuildRecentMenu();
        openGcodeFile(path);
        return;
    }
    m_currentFileName.clear();
    loadGcodeLines(data->text().split(QLatin1Char('\n')));
}

// DXF and SVG drawings into jobs

void frmMain::openDxfFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    dxfParmeter dialog;
    dialog.retranslate();
    dialog.setWindowTitle(path);   // after the translated captions, which name no file
    // The dialog has only OK: closed any way, it converts with what it shows.
    dialog.exec();
    if (convertDxfToGcode(name.constData(), dialog.getSpeed(), dialog.getPower()))
        loadConvertedJob(path);
}

bool frmMain::convertDxfToGcode(const char *path, const int &speed, const int &power)
{
    QDir().mkpath(AppDirs::workingDir());
    DxfJob::Settings settings;
    settings.speed = speed;
    settings.power = power;
    settings.outlinePower = GrblSettingsMirror::instance().laserPower(m_parameterSettings->previewLaserPower());
    settings.travel = {GrblSettingsMirror::instance().travelX(), GrblSettingsMirror::instance().travelY()};
    DxfJob job(AppDirs::workingDir() + QStringLiteral("/tempFile.nc"), AppDirs::tempJobPath());
    const QString file = QFile::decodeName(path);
    switch (job.convert(file, settings)) {
    case DxfJob::Written:
        return true;
    case DxfJob::OutOfRange:
        GlobalErrorTips::instance(this)->showTips(job.errorString());
        return false;
    case DxfJob::Unreadable:
        qCWarning(lcFenlow) << file << job.errorString();
        GlobalErrorTips::instance(this)->showTips(tr("Cannot read the DXF file \"%1\": %2").arg(file, job.errorString()));
        return false;
    case DxfJob::RawUnwritable:
    case DxfJob::JobUnwritable:
        qCWarning(lcFenlow) << "DXF job not written:" << job.errorString();
        GlobalErrorTips::instance(this)->showTips(tr("tempPreView open failed"));
        return false;
    }
    return false;
}

void frmMain::openSvgFile(const QString &path)
{
    auto *converter = new SvgMain(this);
    const GrblSettingsMirror &machine = GrblSettingsMirror::instance();
    const QStringList lines = converter->convertFileInteractive(path, {machine.travelX(), machine.travelY()});
    converter->deleteLater();
    if (lines.isEmpty())
        return;
    QDir().mkpath(AppDirs::workingDir());
    QString error;
    if (!WholeFileWriter::write(AppDirs::tempJobPath(), utf8Lines(lines), &error)) {
        qCWarning(lcFenlow) << "SVG job not written:" << error;
        GlobalErrorTips::instance(this)->showTips(tr("tempPreView open failed"));
        return;
    }
    loadConvertedJob(path);
}

// The extents scanner

void frmMain::slotVertexComplete(float Xmin, float Xmax, float Ymin, float Ymax)
{
    m_scanned = {Xmin, Xmax, Ymin, Ymax};
    if (m_previewThread->isRunning()) {
        emit pVThreadStopThread();
        m_previewThread->wait();
    }
}
