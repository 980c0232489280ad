/*
 * Runs the layout editor's test suites one after another in a single process and adds up their
 * failures, so a failing suite doesn't stop the later ones and zero means that all passed. The
 * application object and the resources are set up before the first suite.
 */
#include "fenlowresources.h"

#include <QApplication>

int runImageUtilsTests(int argc, char **argv);
int runLayoutItemsTests(int argc, char **argv);
int runPictureItemsTests(int argc, char **argv);
int runLayoutSceneTests(int argc, char **argv);
int runLayoutViewTests(int argc, char **argv);
int runItemUndoTests(int argc, char **argv);
int runLayoutToolsTests(int argc, char **argv);

// One executable for the layout editor; each area of it is its own test object.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = 0;
    failures += runImageUtilsTests(argc, argv);
    failures += runLayoutItemsTests(argc, argv);
    failures += runPictureItemsTests(argc, argv);
    failures += runLayoutSceneTests(argc, argv);
    failures += runLayoutViewTests(argc, argv);
    failures += runItemUndoTests(argc, argv);
    failures += runLayoutToolsTests(argc, argv);
    return failures;
}
