#pragma once

#include "calibrationdialogs.h"
#include "calibrationpanelhost.h"
#include "calibrationphotos.h"

#include <QObject>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <optional>

class DistortionCalibrationWidget;

// Answers the panel's modal windows at once and keeps what they were asked.
class FakeCalibrationDialogs : public CalibrationDialogs
{
public:
    QStringList criticals;   // the texts, in order
    QStringList informs;
    QStringList questions;
    QStringList toasts;
    bool answerYes = true;
    QString folder;          // empty: the folder choice is cancelled
    std::optional<QSize> sizeAnswer;
    QSize sizeMaximum;       // what the last size dialog was bounded by
    QSize sizeCurrent;
    int sizeDialogs = 0;

    void critical(const QString &title, const QString &text) override;
    void inform(const QString &text) override;
    bool ask(const QString &text) override;
    QString chooseFolder(const QString &caption, const QString &start) override;
    std::optional<QSize> engravingSize(QWidget *parent, const QSize &current, const QSize &maximum,
                                       const QPoint &at) override;
    void toast(const QString &text) override;
    int modalCount() const;
};

// The editor window as the panel sees it.
class FakePanelHost : public QWidget, public CalibrationPanelHost
{
public:
    QVector<bool> heightBoxEnabled;
    QVector<QStringList> sent;

    void setHeightSpinBoxEnabled(bool enabled) override { heightBoxEnabled << enabled; }
    void sendToSafePosition(const QStringList &lines) override { sent << lines; }
};

// The calibration worker as far as the panel hears it: its answers only.
class FakeCalibrationWorker : public QObject
{
    Q_OBJECT

public:
    void connectTo(DistortionCalibrationWidget *panel);

signals:
    void findChessboardCornersFailed(int index);
    void findChessboardCornersSuccess(int index);
    void nextPhotoRectOrChessboard();
    void calibrationSuccess();
    void lensCalibrationChecked(const LensCalibration::Verdict &verdict);
    void photoUnreadable(int index);
};
