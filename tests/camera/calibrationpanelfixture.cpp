/*
 * Answers the calibration panel in place of a user and a running worker. Each dialog call records
 * what it was given or raises a counter, then returns at once with the answer the test set
 * beforehand. The worker side only emits signals, which connectTo() joins to the panel's slots.
 */
#include "calibrationpanelfixture.h"

#include "distortioncalibrationwidget.h"

void FakeCalibrationDialogs::critical(const QString &, const QString &text)
{
    criticals << text;
}

void FakeCalibrationDialogs::inform(const QString &text)
{
    informs << text;
}

bool FakeCalibrationDialogs::ask(const QString &text)
{
    questions << text;
    return answerYes;
}

// The call leaves no record; a test sees its effect only through what the panel does with the
// folder.
QString FakeCalibrationDialogs::chooseFolder(const QString &, const QString &)
{
    return folder;
}

std::optional<QSize> FakeCalibrationDialogs::engravingSize(QWidget *, const QSize &current, const QSize &maximum,
                                                           const QPoint &)
{
    ++sizeDialogs;
    sizeCurrent = current;
    sizeMaximum = maximum;
    return sizeAnswer;
}

void FakeCalibrationDialogs::toast(const QString &text)
{
    toasts << text;
}

// Toasts and folder choices are left out: one critical, one question and one size dialog give 3,
// however many toasts came.
int FakeCalibrationDialogs::modalCount() const
{
    return int(criticals.size() + informs.size() + questions.size()) + sizeDialogs;
}

void FakeCalibrationWorker::connectTo(DistortionCalibrationWidget *panel)
{
    using Panel = DistortionCalibrationWidget;
    connect(this, &FakeCalibrationWorker::findChessboardCornersFailed, panel, &Panel::findChessboardCornersFailed);
    connect(this, &FakeCalibrationWorker::findChessboardCornersSuccess, panel, &Panel::findChessboardCornersSuccess);
    connect(this, &FakeCalibrationWorker::nextPhotoRectOrChessboard, panel, &Panel::nextPhotoRectOrChessboard);
    connect(this, &FakeCalibrationWorker::calibrationSuccess, panel, &Panel::calibrationSuccess);
    connect(this, &FakeCalibrationWorker::lensCalibrationChecked, panel, &Panel::lensCalibrationChecked);
    connect(this, &FakeCalibrationWorker::photoUnreadable, panel, &Panel::photoUnreadable);
}
