#pragma once

#include <QList>
#include <QString>

// What the work-area widgets need of the main window that holds them. The
// main window implements it and hands itself to the widgets it builds.
class WorkAreaHost
{
public:
    virtual ~WorkAreaHost() = default;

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
