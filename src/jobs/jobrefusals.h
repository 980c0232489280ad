#pragma once

#include "jobfile.h"
#include "jobtext.h"
#include "utils.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

class QWidget;

// What the user is told when a file gives no job: the texts of the job
// loads' refusals, in the main window's words, shared by every window that
// opens a job file.
class JobRefusals
{
    Q_DECLARE_TR_FUNCTIONS(frmMain)

public:
    // Tells it in a box over the window, logged too. The loaded program
    // stays as it was; the box waits for the event loop and holds nothing
    // up while it shows.
    static void tell(QWidget *window, const QString &message);
    // Why the file read gives no job, naming it; empty for a job.
    static QString message(const QString &path, const JobFileText &text, JobFileForm form);
    // Why a checked text is no job; empty for a job.
    static QString notAJob(const QString &path, const JobText::Verdict &verdict);
    // Why the machine refuses a line, with GRBL's error number.
    static QString reason(const GcodeRefusal &refusal);
    // Why a job could not be placed; nothing was changed.
    static QString notPlaced(const GcodePlacement &placement);
    // Why a list of lines is no job the window may hold; empty for one.
    static QString tooManyLines(int lines);

    // Reads the job file on a worker thread while the window keeps painting
    // and its timers run (its input waits for the job). A file that gives no
    // job is told over `window`, and nothing is returned.
    static std::optional<QList<QString>> open(QWidget *window, const QString &path, JobFileForm form);
};
