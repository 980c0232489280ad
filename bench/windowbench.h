#pragma once

#include "benchclock.h"
#include "fenlowresources.h"

#include <QApplication>

// The start shared by the benchmarks that open windows: the offscreen
// platform unless one is chosen, "--quick" taken out of the arguments before
// Qt sees them, and Fenlow's resources loaded.
class WindowBench
{
public:
    WindowBench(int &argc, char **argv)
        : quick(offscreenAndQuick(argc, argv))
        , m_application(argc, argv)
    {
        initFenlowResources();
    }

    const bool quick;

private:
    static bool offscreenAndQuick(int &argc, char **argv)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return takeQuickFlag(argc, argv);
    }

    QApplication m_application;
};
