#include <QApplication>

int runSimulationJobTests(int argc, char **argv);

// The simulation's plain model.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    return runSimulationJobTests(argc, argv);
}
