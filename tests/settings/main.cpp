#include "fenlowresources.h"

#include <QApplication>

int runSettingsTests(int argc, char **argv);
int runSettingsWindowTests(int argc, char **argv);

// The key tables, machine types and matrices first, then the settings file
// and the work modes as the main window uses them.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = runSettingsTests(argc, argv);
    failures += runSettingsWindowTests(argc, argv);
    return failures;
}
