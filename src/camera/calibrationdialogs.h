#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

// The modal windows of the calibration panel: its message boxes, its
// questions, the folder choice and the rectangle-size dialog, and its toasts.
// The panel owns one; tests give it one that answers at once.
class CalibrationDialogs
{
public:
    virtual ~CalibrationDialogs() = default;

    virtual void critical(const QString &title, const QString &text);
    // A box with OK only.
    virtual void inform(const QString &text);
    // Yes and No, Yes the default; true for Yes.
    virtual bool ask(const QString &text);
    // An empty path when the user cancels.
    virtual QString chooseFolder(const QString &caption, const QString &start);
    // The size dialog at a global position, its values within `maximum`; no
    // size when the user cancels.
    virtual std::optional<QSize> engravingSize(QWidget *parent, const QSize &current, const QSize &maximum,
                                               const QPoint &at);
    virtual void toast(const QString &text);
};
