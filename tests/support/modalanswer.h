#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal window of type T once it shows: the answer runs on
// it from the event loop of its own exec().
// Keeps a waiting answer so that a test can drop it at its end.
void rememberPendingAnswer(QTimer *poll);

// The test function and data row running now. An answer set up in one never
// answers a box of another: it would answer the wrong question, and it may
// write into the ended test's variables.
QByteArray runningTestName();

// Drops the answers a test set up for boxes that never came, so that they
// cannot answer the boxes of the next test.
void dropPendingAnswers();

template<class T>
void answerNextModal(std::function<void(T *)> answer)
{
    auto *poll = new QTimer;
    rememberPendingAnswer(poll);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, test = runningTestName()] {
        if (runningTestName() != test) {
            poll->deleteLater();
            return;
        }
        auto *window = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!window)
            return;
        poll->deleteLater();
        QTimer::singleShot(0, window, [window, answer] { answer(window); });
    });
    poll->start();
}

// Answers the next modal message box with the button and keeps its text.
void answerNextMessageBox(QMessageBox::StandardButton button, QString *text = nullptr);

// Picks the path in the next file dialog; a save over an existing file is
// confirmed.
void chooseInNextFileDialog(const QString &path);
