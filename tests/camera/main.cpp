/*
 * Runs the camera test suites one after another in a single process and returns the sum of their
 * results, so 0 means that no suite reported a failure. The application object comes first because
 * widgets need it, and a failing suite does not stop the next one.
 */
#include "fenlowresources.h"

#include <QApplication>

int runFrameAdjustTests(int argc, char **argv);
int runCaptureTests(int argc, char **argv);
int runCalibrationTests(int argc, char **argv);
int runCalibrationViewTests(int argc, char **argv);
int runBackgroundTests(int argc, char **argv);
int runCalibrationRectangleTests(int argc, char **argv);
int runCalibrationPanelTests(int argc, char **argv);

// One executable for the camera; each area of it is its own test object.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = 0;
    failures += runFrameAdjustTests(argc, argv);
    failures += runCaptureTests(argc, argv);
    failures += runCalibrationTests(argc, argv);
    failures += runCalibrationViewTests(argc, argv);
    failures += runBackgroundTests(argc, argv);
    failures += runCalibrationRectangleTests(argc, argv);
    failures += runCalibrationPanelTests(argc, argv);
    return failures;
}
