/*
 * Runs the six job test suites in one process under a shared application object and exits with the
 * sum of what they return.
 */
#include "fenlowresources.h"

#include <QApplication>

int runJobsTests(int argc, char **argv);
int runJobRefusalsTests(int argc, char **argv);
int runGrblRulesTests(int argc, char **argv);
int runJobsWindowTests(int argc, char **argv);
int runWorkAreaTests(int argc, char **argv);
int runWorkAreaWindowTests(int argc, char **argv);

// The job's plain classes first, then the loads as the main window runs them.
int main(int argc, char **argv)
{
    // Must exist before the window suites run, since Qt aborts when a widget is created without
    // it.
    QApplication application(argc, argv);
    initFenlowResources();
    int failures = runJobsTests(argc, argv);
    // Summing lets later suites run after a failure: results of 2 and 1 exit as 3.
    failures += runGrblRulesTests(argc, argv);
    failures += runJobRefusalsTests(argc, argv);
    failures += runJobsWindowTests(argc, argv);
    failures += runWorkAreaTests(argc, argv);
    failures += runWorkAreaWindowTests(argc, argv);
    return failures;
}
