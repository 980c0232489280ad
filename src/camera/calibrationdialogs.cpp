/*
 * Puts the calibration panel's notices and questions to the user through Qt's modal dialogs, so a
 * box, the folder choice or the size dialog holds its caller until it is closed. Toasts instead go
 * to the shared GlobalErrorTips instance. No state is kept between calls, and each method can be
 * overridden on its own.
 */
#include "calibrationdialogs.h"

#include "engravingsize.h"
#include "globalerrortips.h"

#include <QFileDialog>
#include <QMessageBox>

void CalibrationDialogs::critical(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text);
    box.exec();
}

void CalibrationDialogs::inform(const QString &text)
{
    QMessageBox box;
    box.setText(text);
    box.exec();
}

bool CalibrationDialogs::ask(const QString &text)
{
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the window counts as No, the only rejecting button, so just an explicit
    // Yes gives true.
    return box.exec() == QMessageBox::Yes;
}

QString CalibrationDialogs::chooseFolder(const QString &caption, const QString &start)
{
    return QFileDialog::getExistingDirectory(nullptr, caption, start, QFileDialog::ShowDirsOnly);
}

std::optional<QSize> CalibrationDialogs::engravingSize(QWidget *parent, const QSize &current, const QSize &maximum,
                                                       const QPoint &at)
{
    EngravingSize dialog(parent);
    dialog.setWidthMaximum(maximum.width());
    dialog.setHeightMaximum(maximum.height());
    dialog.setWidth(current.width());
    dialog.setHeight(current.height());
    dialog.move(at);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog lives on the stack and is only hidden by now, so its values can still be read.
    return QSize(dialog.getWidth(), dialog.getHeight());
}

void CalibrationDialogs::toast(const QString &text)
{
    GlobalErrorTips::instance()->showTips(text);
}
