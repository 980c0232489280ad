/*
 * Answers the layout editor's questions with Qt's modal dialogs, each call blocking until the user
 * has decided and then handing the answer straight back.
 */
#include "layoutdialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

QColor LayoutDialogs::chooseColor(const QColor &initial)
{
    return QColorDialog::getColor(initial);
}

QString LayoutDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

bool LayoutDialogs::confirm(const QString &styleSheet, const QString &text, const QString &yesText,
                            const QString &noText)
{
    QMessageBox box;
    box.setStyleSheet(styleSheet);
    box.setText(text);
    QPushButton *yes = box.addButton(yesText, QMessageBox::YesRole);
    box.addButton(noText, QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    // Compared by pointer, so the no button and closing the box without a choice both come back as
    // false.
    return box.clickedButton() == yes;
}
