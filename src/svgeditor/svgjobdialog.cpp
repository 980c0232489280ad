/*
 * Runs one conversion from question to job, stopping at the first obstacle; an empty list stands
 * for nothing converted.
 */
#include "svgjobdialog.h"

#include "svginputinfo.h"
#include "svgmain.h"

#include <QMessageBox>

QStringList convertSvgFileInteractively(QWidget *parent, SvgMain &converter, const QString &path,
                                        const QSizeF &travel)
{
    if (path.isEmpty())
        return {};
    const auto warn = [parent](const QString &text) {
        QMessageBox::warning(parent, SvgMain::messageTitle(), text);
    };
    // A drawing that cannot be read is said before anything is asked.
    const QString unreadable = SvgMain::unreadableReason(path);
    if (!unreadable.isEmpty()) {
        warn(unreadable);
        return {};
    }
    svgInputInfo dialog;
    // Cancelling is the user's own choice and needs no message.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    SvgMain::Request request;
    request.width = dialog.getWidth();
    request.height = dialog.getHeight();
    request.ratio = dialog.getRatio();
    request.speed = dialog.getSpeed();
    request.power = dialog.getPower();
    // Starts empty and is filled by the converter when it has something to say, so a conversion
    // without objections shows no box.
    QString refusal;
    const QStringList job = converter.convertFileInteractive(path, request, travel, refusal);
    if (!refusal.isEmpty())
        warn(refusal);
    return job;
}
