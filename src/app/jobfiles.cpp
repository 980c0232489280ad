/*
 * Turns chosen, dropped or command-line files into the window's program and keeps the names that
 * go with it. G-code goes straight to frmMain::openGcodeFile(), while DXF and SVG files are first
 * converted into the working job file, which loadConvertedJob() opens under the drawing's name.
 * Drawings placed on the layout take another way: savePicToGcode() yields the lines and
 * replaceProgram() takes them. The dialog methods pass their path to a second method that treats
 * an empty path as cancelled. The enciphered list is a subset of the recent list, so the two
 * change together.
 */
#include "jobfiles.h"

#include "fenlowlog.h"
#include "frmmain.h"

#include "appdirs.h"
#include "drawingfile.h"
#include "dxfinput.h"
#include "dxfjob.h"
#include "dxfparmeter.h"
#include "filedialogfilter.h"
#include "jobrefusals.h"
#include "globalerrortips.h"
#include "grblsettingsmirror.h"
#include "layermainwindow.h"
#include "mygraphicsview.h"
#include "myprogress.h"
#include "parametersettings.h"
#include "previewthread.h"
#include "regularfile.h"
#include "svgjobdialog.h"
#include "svgmain.h"
#include "wholefilewriter.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTabWidget>
#include <QUrl>

using FileDialogFilter::withUpperCasePatterns;

namespace {

constexpr int kRecentFilesKept = 5;

// Cuts at the last separator of either kind: "jobs/a.nc" is cut at 4 and gives "jobs". A path
// without a separator comes back whole.
QString folderOf(const QString &path)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]+"));
    const int cut = path.lastIndexOf(separators);
    return cut < 0 ? path : path.left(cut);
}

// Every line gets its newline, the last one too: "G0", "M5" become "G0\nM5\n". An empty list gives
// no bytes.
QByteArray utf8Lines(const QList<QString> &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

// A dropped job beside the working job, as the scanner reads it; a file that
// is no regular one, or larger than a job file may be, is left alone.
void copyToWorkingJob(const QString &path)
{
    QFile source;
    QString error;
    QDir().mkpath(AppDirs::workingDir());
    // The order matters: the size is asked of an opened file, and readAll() runs only once the
    // size is known to be within the limit, since it takes the whole file into memory.
    if (!openRegularFile(source, path).isOpen() || source.size() > JobLimits::MaximumBytes
        || !WholeFileWriter::write(AppDirs::tempJobPath(), source.readAll(), &error)) {
        // Only the writer is given the error string, so a file refused for its kind or size is
        // logged with an empty one. The caller is not told: the dropped job is open already and
        // stays so.
        qCDebug(lcFenlow) << "temp.nc copy failed" << path << error;
        return;
    }
    qCDebug(lcFenlow) << "temp.nc copied from" << path;
}

} // namespace

// The window is the QObject parent and deletes this object. The parts are kept as plain pointers
// and are not owned here.
JobFiles::JobFiles(frmMain &window, const Parts &parts) : QObject(&window), m_window(window), m_parts(parts)
{
    connect(parts.view, &myGraphicsView::analogTriggerDrop, &window, &frmMain::receiveAnalogTriggerDrop);
    connect(parts.layoutEditor, &layerMainWindow::loadFile, &window, &frmMain::loadGcodeLines);
    // Queued, so the slot runs in this object's thread: takeScannedExtents() waits for the scanner
    // to end, which the scanner's own thread could not do.
    connect(parts.scanner, &preViewThread::calcVertexComplete, this, &JobFiles::takeScannedExtents,
            Qt::QueuedConnection);
    connect(
        parts.scanner, &preViewThread::openFailed, this,
        [this](const QString &message) {
            // Widgets may only be made in the GUI thread, hence the queued connection below.
            // open() returns at once, so the box lives on the heap and deletes itself when closed.
            auto *box = new QMessageBox(QMessageBox::Critical, m_window.windowTitle(), message, QMessageBox::Ok,
                                        &m_window);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        },
        Qt::QueuedConnection);
    // Direct, so stopThread() has run by the time the emit returns. Queued to this thread, it
    // would sit undelivered while takeScannedExtents() blocks in wait().
    connect(&window, &frmMain::pVThreadStopThread, parts.scanner, &preViewThread::stopThread, Qt::DirectConnection);
}

// Open dialogs

void JobFiles::openFileOfKind(int kind)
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
    // An unknown kind shows no dialog and changes nothing.
    default:
        return;
    }
    const QString path =
        QFileDialog::getOpenFileName(&m_window, caption, m_window.lastFolder(), withUpperCasePatterns(filter));
    openChosenFile(kind, path);
}

void JobFiles::openChosenFile(int kind, const QString &path)
{
    if (path.isEmpty())
        return;
    // Only kind 2 puts an SVG on the layout. For the other kinds the suffix decides, so an .svg
    // picked through kind 3 is converted by openSvgFile() instead.
    if (kind == 2) {
        placeOnLayout(path, [&path](layerMainWindow &layout) { layout.addSvgItem(path, 6); });
        return;
    }
    // The folder is remembered even when the file is then refused; the recent list takes the path
    // only after a successful load.
    m_window.setLastFolder(folderOf(path));
    if (openFileBySuffix(path))
        addAndShowRecentFile(path);
}

bool JobFiles::openFileBySuffix(const QString &path)
{
    // The text after the last dot, compared without regard to case: "part.DXF" gives "DXF" and
    // goes to openDxfFile(). What is neither DXF nor SVG is tried as G-code.
    const QString suffix = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
    if (suffix.contains(QLatin1String("dxf"), Qt::CaseInsensitive))
        return openDxfFile(path);
    if (suffix.contains(QLatin1String("svg"), Qt::CaseInsensitive))
        return openSvgFile(path);
    return m_window.openGcodeFile(path);
}

void JobFiles::openRecentFile(const QString &path)
{
    // The mark decides before the suffix does. A plain entry is not added again here, so opening
    // it does not move it in the list.
    if (m_encipheredRecentFiles.contains(path))
        m_window.soltDoubleClickFile(path);
    else
        openFileBySuffix(path);
}

void JobFiles::openAnyFileForFolder()
{
    // Nothing is loaded: of the chosen file only its folder is used, as the start of later
    // dialogs.
    const QString path = QFileDialog::getOpenFileName(
        &m_window, tr("打开"), m_window.lastFolder(), tr("All files (*.*);;图像文件 (*.png *.jpg *.bmp *.jpeg)"));
    if (!path.isEmpty())
        m_window.setLastFolder(folderOf(path));
}

// The recent-file list

void JobFiles::setRecentFiles(const QStringList &paths, const QStringList &enciphered)
{
    // The list is taken as given; trimming to kRecentFilesKept happens in addRecentFile().
    // Enciphered paths that are not in the list are dropped, which keeps them a subset.
    m_recentFiles = paths;
    m_encipheredRecentFiles.clear();
    for (const QString &path : enciphered)
        if (paths.contains(path))
            m_encipheredRecentFiles.append(path);
}

void JobFiles::addRecentFile(const QString &path, JobFileForm form)
{
    // Removing first avoids duplicates and moves a known path to the end, where the newest stands:
    // a, b, c with a added again becomes b, c, a. The enciphered mark is set anew too, so a path
    // now added as plain loses it.
    m_recentFiles.removeAll(path);
    m_recentFiles.append(path);
    m_encipheredRecentFiles.removeAll(path);
    if (form == JobFileForm::Enciphered)
        m_encipheredRecentFiles.append(path);
    // The oldest stands first. With a to e listed, adding f makes six, so a is taken off and its
    // enciphered mark goes with it.
    while (m_recentFiles.size() > kRecentFilesKept)
        m_encipheredRecentFiles.removeAll(m_recentFiles.takeFirst());
}

void JobFiles::addAndShowRecentFile(const QString &path, JobFileForm form)
{
    addRecentFile(path, form);
    m_window.rebuildRecentMenu();
}

void JobFiles::takeEncipheredJob(const QString &path)
{
    m_currentFileName = path;
    addAndShowRecentFile(path, JobFileForm::Enciphered);
}

void JobFiles::clearRecentFiles()
{
    m_recentFiles.clear();
    m_encipheredRecentFiles.clear();
    m_window.rebuildRecentMenu();
}

// Save as

void JobFiles::saveAs()
{
    if (m_parts.tabs->currentIndex() == 0) {
        GlobalErrorTips::instance(&m_window)->showTips(tr("该模式不支持生成文件"));
        return;
    }
    if (m_parts.layoutEditor->layoutItemCount() == 0) {
        GlobalErrorTips::instance(&m_window)->showTips(tr("没有数据"));
        return;
    }
    const QString path =
        QFileDialog::getSaveFileName(&m_window, tr("Save file as"), m_window.lastFolder() + QStringLiteral("/kemba.nc"),
                                     withUpperCasePatterns(tr("G-Code files (*.nc)")));
    saveAsChosenPath(path);
}

void JobFiles::saveAsChosenPath(const QString &path)
{
    // A cancelled dialog or a failed save leaves the names and the recent list as they were.
    if (path.isEmpty() || !saveGcodeToFile(path))
        return;
    m_currentFileName = path;
    // Saved from the layout page, the file also becomes the layout's name, so the next
    // showLayoutJob() shows it and not the drawing placed earlier.
    if (m_parts.tabs->currentIndex() == 1)
        m_layoutName = path;
    addAndShowRecentFile(path);
    m_window.refreshControlStates();
}

// The old file stays whole until the new one is complete.
bool JobFiles::saveGcodeToFile(const QString &path)
{
    if (m_parts.tabs->currentIndex() == 1) {
        // Asked before anything is generated, because replaceProgram() below would swap the
        // program under a running job.
        if (static_cast<WorkAreaHost &>(m_window).loadRefusedWhileSending())
            return false;
        const QList<QString> layout = m_parts.layoutEditor->savePicToGcode();
        // Refused or cancelled: said so, and the program stays.
        if (m_parts.layoutEditor->jobWithheld())
            return false;
        // The program changes before the file is written, so it stays the layout's even when the
        // write fails.
        m_window.replaceProgram(layout);
    }
    // Fetched after the replacement, so the layout page saves the lines just generated, while
    // another page saves the program as it stands.
    const QList<QString> &lines = m_window.programLines();
    if (lines.isEmpty()) {
        GlobalErrorTips::instance(&m_window)->showTips(tr("没有数据"));
        return false;
    }
    QString error;
    if (!WholeFileWriter::write(path, utf8Lines(lines), &error)) {
        qCWarning(lcFenlow) << path << error;
        GlobalErrorTips::instance(&m_window)->showTips(tr("The targetFile is open failed."));
        return false;
    }
    qCDebug(lcFenlow) << "save targetFile ok";
    return true;
}

// Drops

void JobFiles::acceptDrag(QDragEnterEvent *event) const
{
    if (m_window.connection().queue().sending()) {
        event->ignore();
        return;
    }
    const QMimeData *data = event->mimeData();
    // Either plain text or exactly one URL will do. Whether that URL is a local file is looked at
    // only in takeDrop(), which can still turn the drop down.
    if (data->hasFormat(QStringLiteral("text/plain"))
        || (data->hasFormat(QStringLiteral("text/uri-list")) && data->urls().size() == 1))
        event->acceptProposedAction();
}

void JobFiles::takeDrop(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    const QList<QUrl> urls = data->urls();
    // A link to elsewhere is no job; its text would load as a one-line program.
    if (!urls.isEmpty() && !urls.first().isLocalFile()) {
        event->ignore();
        return;
    }
    // Asked again at the drop, since a job may have started after acceptDrag() looked.
    if (static_cast<WorkAreaHost &>(m_window).loadRefusedWhileSending()) {
        event->ignore();
        return;
    }
    if (!urls.isEmpty()) {
        // Copied once it is known to be a job: what is no job is never read whole.
        const QString path = urls.first().toLocalFile();
        if (m_window.openGcodeFile(path)) {
            copyToWorkingJob(path);
            addAndShowRecentFile(path);
        }
        return;
    }
    // Text is read as a job file is, and refused as one would be.
    JobFileText text = readJobTextAsJob(data->text());
    if (text.status != JobFileText::Read) {
        JobRefusals::tell(&m_window, JobRefusals::message(tr("the dropped text"), text, JobFileForm::Plain));
        return;
    }
    // Dropped text comes from no file, so the title must not go on naming the previous one.
    m_currentFileName.clear();
    m_window.loadGcodeLines(text.lines);
}

// DXF and SVG drawings into jobs

bool JobFiles::openDxfFile(const QString &path)
{
    // Known to be no drawing before its speed and power are asked for.
    QFile drawing;
    QString error;
    if (!DrawingFile::open(drawing, path, DxfInput::MaximumFileBytes, &error)) {
        tellUnreadableDxf(path, error);
        return false;
    }
    // Opened only as a test: the conversion below is given the path, not this handle.
    drawing.close();
    // The local array keeps constData() valid during the call; convertDxfToGcode() turns the bytes
    // back into a path with decodeName().
    const QByteArray name = QFile::encodeName(path);
    dxfParmeter dialog;
    dialog.retranslate();
    dialog.showDrawing(path);   // after the translated captions, which name no file
    // The dialog has only OK: closed any way, it converts with what it shows.
    dialog.exec();
    // The right side runs only after a successful conversion, so a failed one never loads what an
    // earlier job left in the working file.
    return convertDxfToGcode(name.constData(), dialog.getSpeed(), dialog.getPower()) && loadConvertedJob(path);
}

bool JobFiles::convertDxfToGcode(const char *path, int speed, int power)
{
    QDir().mkpath(AppDirs::workingDir());
    DxfJob::Settings settings;
    settings.speed = speed;
    settings.power = power;
    settings.outlinePower = GrblSettingsMirror::instance().laserPower(m_parts.panel->previewLaserPower());
    settings.travel = {GrblSettingsMirror::instance().travelX(), GrblSettingsMirror::instance().travelY()};
    // Two targets are named, and only the second, the working job file, is opened by
    // loadConvertedJob().
    DxfJob job(AppDirs::workingDir() + QStringLiteral("/tempFile.nc"), AppDirs::tempJobPath());
    const QString file = QFile::decodeName(path);
    GlobalErrorTips *tips = GlobalErrorTips::instance(&m_window);
    switch (job.convert(file, settings)) {
    case DxfJob::Written:
        return true;
    case DxfJob::OutOfRange:
        tips->showTips(job.errorString());
        return false;
    // Still possible after the test in openDxfFile(), which only opens the file; this method is
    // also public and can be called without that test.
    case DxfJob::Unreadable:
        tellUnreadableDxf(file, job.errorString());
        return false;
    case DxfJob::RawUnwritable:
    case DxfJob::JobUnwritable:
        qCWarning(lcFenlow) << "DXF job not written:" << job.errorString();
        tips->showTips(tr("tempPreView open failed"));
        return false;
    }
    // Reached only for a result that none of the cases names; it counts as not written.
    return false;
}

void JobFiles::tellUnreadableDxf(const QString &path, const QString &reason)
{
    qCWarning(lcFenlow) << path << reason;
    GlobalErrorTips::instance(&m_window)->showTips(tr("Cannot read the DXF file \"%1\": %2").arg(path, reason));
}

bool JobFiles::openSvgFile(const QString &path)
{
    auto *converter = new SvgMain(&m_window);
    const GrblSettingsMirror &machine = GrblSettingsMirror::instance();
    const QStringList lines =
        convertSvgFileInteractively(&m_window, *converter, path, {machine.travelX(), machine.travelY()});
    // The lines are held by value, so the converter is no longer needed. Without this it would
    // live as long as the window, its parent.
    converter->deleteLater();
    // No lines means no job: returning here leaves the working file and the program untouched.
    if (lines.isEmpty())
        return false;
    QDir().mkpath(AppDirs::workingDir());
    QString error;
    if (!WholeFileWriter::write(AppDirs::tempJobPath(), utf8Lines(lines), &error)) {
        qCWarning(lcFenlow) << "SVG job not written:" << error;
        GlobalErrorTips::instance(&m_window)->showTips(tr("tempPreView open failed"));
        return false;
    }
    return loadConvertedJob(path);
}

// The converters hand their job over in the working file; the title and the
// recent list name the drawing the user opened, not that file.
bool JobFiles::loadConvertedJob(const QString &drawing)
{
    const bool opened = m_window.openGcodeFile(AppDirs::tempJobPath());
    // The name changes only after the load succeeded, and the refresh comes last so that it sees
    // the new name.
    if (opened) {
        m_currentFileName = drawing;
        m_window.refreshControlStates();
    }
    m_parts.strip->setValue(0);
    return opened;
}

void JobFiles::placeOnLayout(const QString &drawing, const std::function<void(layerMainWindow &)> &add)
{
    // A drawing the layout refused (and said why) changes nothing: the job,
    // its name and the page shown stay.
    const int items = m_parts.layoutEditor->layoutItemCount();
    const int page = m_parts.tabs->currentIndex();
    m_parts.tabs->setCurrentIndex(1);
    add(*m_parts.layoutEditor);
    // The item count is the only sign of success: with 2 items before, 2 after means refused and
    // the old page returns, 3 means placed. So `add` must finish its work before it returns.
    if (m_parts.layoutEditor->layoutItemCount() == items) {
        m_parts.tabs->setCurrentIndex(page);
        return;
    }
    loadLayoutJob(drawing);
}

void JobFiles::loadLayoutJob(const QString &drawing)
{
    // Set first, because showLayoutJob() copies it into the current name. If a job is being sent,
    // that method stops early, but the name is kept for its next call.
    m_layoutName = drawing;
    showLayoutJob();
}

bool JobFiles::showLayoutJob()
{
    if (m_parts.tabs->currentIndex() != 1)
        m_parts.tabs->setCurrentIndex(1);
    // The page has been switched by now, but the program being sent is left alone.
    if (m_window.connection().queue().sending())
        return false;
    const QList<QString> layout = m_parts.layoutEditor->savePicToGcode();
    // Tells about the savePicToGcode() call just made, so it is asked after that call and before
    // its result is used.
    if (m_parts.layoutEditor->jobWithheld())
        return false;
    m_window.replaceProgram(layout);
    // An empty layout empties the program and clears the title, and still counts as shown.
    m_currentFileName = layout.isEmpty() ? QString() : m_layoutName;
    m_window.refreshControlStates();
    return true;
}

// The extents scanner

void JobFiles::takeScannedExtents(float minX, float maxX, float minY, float maxY)
{
    m_scanned = {minX, maxX, minY, maxY};
    // The scanner has ended when this returns. wait() has no time limit and blocks this thread, so
    // the scanner must not wait for this thread in turn.
    if (m_parts.scanner->isRunning()) {
        emit m_window.pVThreadStopThread();
        m_parts.scanner->wait();
    }
}

// Neither a large file nor a failure holds up the start: the window shows first.
void JobFiles::openCommandLineJob(const CommandLineJob &job)
{
    if (!job.isNamed())
        return;
    // Comes before the load, since a name that could not be decoded finds no file. The message
    // gives the system codec and the bytes in question, and the program stays as it was.
    if (job.nameUnreadable()) {
        JobRefusals::tell(
            &m_window,
            tr("无法打开“%1”：文件名中有不属于本系统编码的字节（%2: %3），无法按此名称找到文件。请给文件改名后再打开。")
                .arg(job.shownName(), QString::fromLatin1(QTextCodec::codecForLocale()->name()),
                     job.undecodedBytesText()));
        return;
    }
    m_window.openGcodeFile(job.path);
}
