#include "fenlowresources.h"

#include <QApplication>

int runJobFilesTests(int argc, char **argv);
int runJobFilesWindowTests(int argc, char **argv);

// The plain pieces first (extents, scanner, DXF job), then the file
// commands as the main window runs them.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = runJobFilesTests(argc, argv);
    failures += runJobFilesWindowTests(argc, argv);
    return failures;
}
