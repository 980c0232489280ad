/*
 * Runs eight groups of tests one after another in a single process and returns the sum of their
 * results as the exit status. The QApplication is built first because the tests create widgets,
 * and the resources are set up before any window exists.
 */
#include "fenlowresources.h"

#include <QApplication>

int runEditorFormTests(int argc, char **argv);
int runCanvasGeometryTests(int argc, char **argv);
int runWindowCameraTests(int argc, char **argv);
int runItemToolsTests(int argc, char **argv);
int runPanelValuesTests(int argc, char **argv);
int runPropertyPanelTests(int argc, char **argv);
int runFramePreviewTests(int argc, char **argv);
int runPowerSpeedMatrixTests(int argc, char **argv);

// One executable for the layout editor's window; each area is its own test object.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = 0;
    // A failing group does not stop the later ones; its result is just added to the sum.
    failures += runEditorFormTests(argc, argv);
    failures += runCanvasGeometryTests(argc, argv);
    failures += runWindowCameraTests(argc, argv);
    failures += runItemToolsTests(argc, argv);
    failures += runPanelValuesTests(argc, argv);
    failures += runPropertyPanelTests(argc, argv);
    failures += runFramePreviewTests(argc, argv);
    failures += runPowerSpeedMatrixTests(argc, argv);
    return failures;
}
