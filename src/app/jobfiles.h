#pragma once

#include "jobfile.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class CommandLineJob;
class QDragEnterEvent;
class QDropEvent;
class QTabWidget;
class frmMain;
class layerMainWindow;
class parameterSettings;
class myGraphicsView;
class myProgress;
class preViewThread;

// The job files of the main window: the open dialogs, the recent-file list,
// Save as, files dropped on the window or the work area, DXF and SVG
// drawings made into jobs, the file named on the command line, the name of
// the loaded file and the extents scanner of the working job file. Each dialog ends in the steps that
// follow a chosen path, which run without it. The jobs load by the
// window's own roads, which keep its rules (no load while a job is sent).
class JobFiles : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(frmMain)

public:
    struct Parts
    {
        QTabWidget *tabs;
        myGraphicsView *view;   // takes drops too
        layerMainWindow *layoutEditor;
        const parameterSettings *panel;
        preViewThread *scanner;
        myProgress *strip;
    };
    // The extents of the working job file as its scanner last found them.
    struct ScannedExtents
    {
        float minX = 0;
        float maxX = 0;
        float minY = 0;
        float maxY = 0;
    };

    JobFiles(frmMain &window, const Parts &parts);

    // The file the title names; empty for none.
    QString currentFileName() const { return m_currentFileName; }
    void setCurrentFileName(const QString &path) { m_currentFileName = path; }
    const QStringList &recentFiles() const { return m_recentFiles; }
    // Of them, the enciphered jobs, which open deciphered again.
    const QStringList &encipheredRecentFiles() const { return m_encipheredRecentFiles; }
    void setRecentFiles(const QStringList &paths, const QStringList &enciphered = QStringList());
    const ScannedExtents &scannedExtents() const { return m_scanned; }

    // kind 0 to 3: program or drawing, DXF, SVG, any file.
    // Only a file that became the job, or a drawing on the layout, is listed
    // among the recent files.
    void openFileOfKind(int kind);
    void openChosenFile(int kind, const QString &path);
    // True when the file became the job.
    bool openFileBySuffix(const QString &path);
    // A recent entry opens by the road it was opened by.
    void openRecentFile(const QString &path);
    void openAnyFileForFolder();
    void addRecentFile(const QString &path, JobFileForm form = JobFileForm::Plain);
    // An enciphered job became the job: the title names it and the recent
    // list holds it.
    void takeEncipheredJob(const QString &path);
    void clearRecentFiles();
    void saveAs();
    void saveAsChosenPath(const QString &path);
    bool saveGcodeToFile(const QString &path);
    void acceptDrag(QDragEnterEvent *event) const;
    void takeDrop(QDropEvent *event);
    // Each true when the drawing's job became the job.
    bool openDxfFile(const QString &path);
    // False when no job was written: the program then stays as it was.
    bool convertDxfToGcode(const char *path, int speed, int power);
    bool openSvgFile(const QString &path);
    void takeScannedExtents(float minX, float maxX, float minY, float maxY);
    // The job file named when the program was started, if any.
    void openCommandLineJob(const CommandLineJob &job);

    // Shows the layout and places a drawing there by `add`; a drawing placed
    // becomes the job, a refused one leaves the job and the page shown as
    // they were.
    void placeOnLayout(const QString &drawing, const std::function<void(layerMainWindow &)> &add);
    // The layout's job as the program on the edit page, named after the
    // drawing last placed on the layout or the file it was saved as; false
    // when the layout was refused or cancelled and the program stays.
    bool showLayoutJob();

private:
    // A drawing placed on the layout becomes the job that Send would stream
    // from there, shown and named at once.
    void loadLayoutJob(const QString &drawing);
    bool loadConvertedJob(const QString &drawing);
    void tellUnreadableDxf(const QString &path, const QString &reason);
    void addAndShowRecentFile(const QString &path, JobFileForm form = JobFileForm::Plain);

    frmMain &m_window;
    Parts m_parts;
    QString m_currentFileName;
    QString m_layoutName;
    QStringList m_recentFiles;
    QStringList m_encipheredRecentFiles;
    ScannedExtents m_scanned;
};
