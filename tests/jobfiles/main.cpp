#include "fenlowresources.h"

#include <QApplication>

int runJobFilesTests(int argc, char **argv);
int runJobFilesWindowTests(int argc, char **argv);
int runHostileFilesTests(int argc, char **argv);

// The plain pieces first (extents, scanner, DXF job), then the file
// commands as the main window runs them, then files that are none.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = runJobFilesTests(argc, argv);
    failures += runJobFilesWindowTests(argc, argv);
    failures += runHostileFilesTests(argc, argv);
    return failures;
}
