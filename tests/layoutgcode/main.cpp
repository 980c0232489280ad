/*
 * Runs nine groups of tests in one process and returns the sum of their results, so the exit code
 * is zero when each group reports no failure. A failing group does not stop the ones after it.
 */
#include "fenlowresources.h"

#include <QApplication>

int runBurntPicturesTests(int argc, char **argv);
int runCodeSymbolsTests(int argc, char **argv);
int runGcodeLineTests(int argc, char **argv);
int runLayoutJobTests(int argc, char **argv);
int runLayoutOutlinesTests(int argc, char **argv);
int runLayoutEntriesTests(int argc, char **argv);
int runLayoutWindowTests(int argc, char **argv);
int runRowScansTests(int argc, char **argv);
int runSpiralScansTests(int argc, char **argv);

// One executable for the layout job generator; each area of it is its own test object.
int main(int argc, char **argv)
{
    // Has to exist before the groups run, since they paint text and build graphics scenes.
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = 0;
    failures += runBurntPicturesTests(argc, argv);
    failures += runCodeSymbolsTests(argc, argv);
    failures += runGcodeLineTests(argc, argv);
    failures += runLayoutJobTests(argc, argv);
    failures += runLayoutOutlinesTests(argc, argv);
    failures += runLayoutEntriesTests(argc, argv);
    failures += runLayoutWindowTests(argc, argv);
    failures += runRowScansTests(argc, argv);
    failures += runSpiralScansTests(argc, argv);
    return failures;
}
