#include <QCoreApplication>

int runLinkTests(int argc, char **argv);
int runLinkFaultTests(int argc, char **argv);
int runMachineConnectionTests(int argc, char **argv);

// The link's plain classes, then the connection that owns the link, without a window.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    int failures = runLinkTests(argc, argv);
    failures += runLinkFaultTests(argc, argv);
    failures += runMachineConnectionTests(argc, argv);
    return failures;
}
