/*
 * Answers message boxes and file dialogs for a test while their own exec() blocks it. An answer is
 * a polling timer made by answerNextModal, which registers it here through rememberPendingAnswer,
 * so that dropPendingAnswers can delete the ones whose box never came. Set the answer up before
 * running the code that opens the box.
 */
#include "modalanswer.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QVector>
#include <QtTest>

#include <algorithm>

namespace {
QVector<QPointer<QTimer>> &pendingAnswers()
{
    static QVector<QPointer<QTimer>> polls;
    return polls;
}
}

void rememberPendingAnswer(QTimer *poll)
{
    QVector<QPointer<QTimer>> &polls = pendingAnswers();
    // A timer that has answered deletes itself, which turns its entry null.
    polls.erase(std::remove(polls.begin(), polls.end(), nullptr), polls.end());
    polls.append(poll);
}

QByteArray runningTestName()
{
    const char *function = QTest::currentTestFunction();
    const char *row = QTest::currentDataTag();
    return QByteArray(function ? function : "") + '/' + QByteArray(row ? row : "");
}

void dropPendingAnswers()
{
    for (const QPointer<QTimer> &poll : qAsConst(pendingAnswers()))
        delete poll.data();
    pendingAnswers().clear();
}

void answerNextMessageBox(QMessageBox::StandardButton button, QString *text)
{
    answerNextModal<QMessageBox>([button, text](QMessageBox *box) {
        if (text)
            *text = box->text();
        // A box without that button is rejected, so its exec() returns instead of hanging the
        // test.
        if (QAbstractButton *answer = box->button(button))
            answer->click();
        else
            box->reject();
    });
}

void chooseInNextFileDialog(const QString &path)
{
    answerNextModal<QFileDialog>([path](QFileDialog *dialog) {
        // The question about overwriting opens from inside accept(), so its answer must already be
        // waiting.
        if (dialog->acceptMode() == QFileDialog::AcceptSave && QFileInfo::exists(path))
            answerNextMessageBox(QMessageBox::Yes);
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!nameEdit) {
            dialog->reject();
            return;
        }
        nameEdit->setText(path);
        // accept() is protected in QFileDialog, so it is called by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}
