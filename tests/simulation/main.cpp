#include "fenlowresources.h"

#include <QApplication>

int runSimulationJobTests(int argc, char **argv);
int runSimulationWindowTests(int argc, char **argv);

// The simulation's plain model first, then its window.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = runSimulationJobTests(argc, argv);
    failures += runSimulationWindowTests(argc, argv);
    return failures;
}
