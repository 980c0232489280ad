#include "fenlowresources.h"

#include <QApplication>

int runLinkTests(int argc, char **argv);
int runLinkWindowTests(int argc, char **argv);
int runLinkFaultTests(int argc, char **argv);

// The link's plain classes first, then the link as the main window runs it.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = runLinkTests(argc, argv);
    failures += runLinkWindowTests(argc, argv);
    failures += runLinkFaultTests(argc, argv);
    return failures;
}
