#pragma once

#include "caisa.h"
#include "jobtext.h"
#include "utils.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

#include <optional>

// What the user is told when a file gives no job: the texts of the job
// loads' refusals, in the main window's words.
class JobRefusals
{
    Q_DECLARE_TR_FUNCTIONS(frmMain)

public:
    // Tells it in a box over the window, logged too. The loaded program
    // stays as it was; the box waits for the event loop and holds nothing
    // up while it shows.
    static void tell(QWidget *window, const QString &message);
    // Why a checked text is no job; empty for a job.
    static QString notAJob(const QString &path, const JobText::Verdict &verdict);
    // Why the machine refuses a line, with GRBL's error number.
    static QString reason(const GcodeRefusal &refusal);
    // Why a job could not be placed; nothing was changed.
    static QString notPlaced(const GcodePlacement &placement);
    // Why a deciphered file gives no job: nothing when it gives one, an
    // empty text when the cipher could not open it (the cipher said so).
    static std::optional<QString> deciphered(const QString &path, const DecipheredJob &job);
};
