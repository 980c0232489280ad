#pragma once

#include <QList>
#include <QString>

class QWidget;

// What the work-area widgets need of the main window that holds them. The
// main window implements it; a widget finds it among its ancestors.
class WorkAreaHost
{
public:
    virtual ~WorkAreaHost() = default;

    // The first ancestor whose object name holds "frmMain", when it is a
    // host; null for a widget outside the main window.
    static WorkAreaHost *find(const QWidget *widget);

    // Shifts the loaded job from the applied to the asked offsets of the
    // view's selected increment set and reloads it.
    virtual void applyJobOffset() = 0;
    // True, with a toast, while a job is being sent: the loaded program
    // must not change under the stream.
    virtual bool loadRefusedWhileSending() = 0;
    virtual const QList<QString> &programLines() const = 0;
    // -1 none chosen, 0 film cutting, 1 glue removal, 2 custom engraving.
    virtual int getWorkMode() const = 0;
    // Puts the status labels over the view back in their places.
    virtual void placeGraphicsViewTexts() = 0;
    // The settings file that windows opened inside the main window keep
    // their options in; empty for a host that keeps none.
    virtual QString getSettingsFilePath() const { return QString(); }
};
