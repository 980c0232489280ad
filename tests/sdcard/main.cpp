#include "fenlowresources.h"

#include <QApplication>

int runSdCardTests(int argc, char **argv);
int runSdCardWindowTests(int argc, char **argv);

// The drawer on its own first, then the card's jobs as the main window runs them.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = runSdCardTests(argc, argv);
    failures += runSdCardWindowTests(argc, argv);
    return failures;
}
