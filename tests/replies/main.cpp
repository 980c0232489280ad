#include <QCoreApplication>

int runRepliesTests(int argc, char **argv);

// The reply formats and what follows from them, without a window.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return runRepliesTests(argc, argv);
}
