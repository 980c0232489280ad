#include "fenlowresources.h"

#include <QApplication>

int runRepliesTests(int argc, char **argv);
int runRepliesWindowTests(int argc, char **argv);
int runOnlyAskedWindowTests(int argc, char **argv);

// The reply formats first, then the replies as the main window takes them.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = runRepliesTests(argc, argv);
    failures += runRepliesWindowTests(argc, argv);
    failures += runOnlyAskedWindowTests(argc, argv);
    return failures;
}
