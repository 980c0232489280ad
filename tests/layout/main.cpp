#include <QApplication>

int runImageUtilsTests(int argc, char **argv);

// One executable for the layout editor; each area of it is its own test object.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    int failures = 0;
    failures += runImageUtilsTests(argc, argv);
    return failures;
}
