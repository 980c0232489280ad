#include "fenlowresources.h"

#include <QApplication>

int runLinkWindowTests(int argc, char **argv);
int runLinkFaultWindowTests(int argc, char **argv);
int runRepliesWindowTests(int argc, char **argv);
int runOnlyAskedWindowTests(int argc, char **argv);
int runLinkDialogTests(int argc, char **argv);

// The link and the machine's replies as the main window shows them, and the
// connection dialog.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = runLinkWindowTests(argc, argv);
    failures += runLinkFaultWindowTests(argc, argv);
    failures += runRepliesWindowTests(argc, argv);
    failures += runOnlyAskedWindowTests(argc, argv);
    failures += runLinkDialogTests(argc, argv);
    return failures;
}
