#pragma once

#include "caisa.h"
#include "jobtext.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// What the user is told when a file gives no job: the texts of the job
// loads' refusals, in the main window's words.
class JobRefusals
{
    Q_DECLARE_TR_FUNCTIONS(frmMain)

public:
    // Why a checked text is no job; empty for a job.
    static QString notAJob(const QString &path, const JobText::Verdict &verdict);
    // Why a deciphered file gives no job: nothing when it gives one, an
    // empty text when the cipher could not open it (the cipher said so).
    static std::optional<QString> deciphered(const QString &path, const DecipheredJob &job);
};
