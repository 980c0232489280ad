#include "modalanswer.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

void answerNextMessageBox(QMessageBox::StandardButton button, QString *text)
{
    answerNextModal<QMessageBox>([button, text](QMessageBox *box) {
        if (text)
            *text = box->text();
        if (QAbstractButton *answer = box->button(button))
            answer->click();
        else
            box->reject();
    });
}

void chooseInNextFileDialog(const QString &path)
{
    answerNextModal<QFileDialog>([path](QFileDialog *dialog) {
        if (dialog->acceptMode() == QFileDialog::AcceptSave && QFileInfo::exists(path))
            answerNextMessageBox(QMessageBox::Yes);
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!nameEdit) {
            dialog->reject();
            return;
        }
        nameEdit->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}
