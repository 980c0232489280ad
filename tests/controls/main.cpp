#include "fenlowresources.h"

#include <QApplication>

int runControlsTests(int argc, char **argv);
int runControlPartsTests(int argc, char **argv);
int runControlsWindowTests(int argc, char **argv);

// The plain rules first, then the controls as the main window runs them.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = runControlsTests(argc, argv);
    failures += runControlPartsTests(argc, argv);
    failures += runControlsWindowTests(argc, argv);
    return failures;
}
