#include "fenlowresources.h"

#include <QApplication>

int runLinkTests(int argc, char **argv);
int runLinkFaultTests(int argc, char **argv);
int runMachineConnectionTests(int argc, char **argv);

// The link's plain classes, then the connection that owns the link, without a window.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = runLinkTests(argc, argv);
    failures += runLinkFaultTests(argc, argv);
    failures += runMachineConnectionTests(argc, argv);
    return failures;
}
