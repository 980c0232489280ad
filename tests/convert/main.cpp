/*
 * Runs the converter test suites one after another in one process and returns the sum of their
 * results as the exit code, so 0 means that every suite passed.
 */
#include <QGuiApplication>

// Declared here by hand instead of through a header: a new suite needs its declaration here and
// its call in main(), or it is silently not run.
int runSvg2ncReaderTests(int argc, char **argv);
int runSvg2ncGCodeTests(int argc, char **argv);
int runWholeFileWriterTests(int argc, char **argv);
int runStandaloneGeometryTests(int argc, char **argv);
int runSvgMainTests(int argc, char **argv);
int runBSplineTests(int argc, char **argv);
int runDxfTests(int argc, char **argv);
int runDxfSvgTests(int argc, char **argv);
int runAiSvgTests(int argc, char **argv);
int runPathDataTests(int argc, char **argv);
int runHostileDrawingsTests(int argc, char **argv);
int runJobRangeTests(int argc, char **argv);
int runRealDrawingsTests(int argc, char **argv);

// One executable for the converters; each area of them is its own test object.
// The converters need no widgets; the real drawings are painted to compare.
int main(int argc, char **argv)
{
    // Must exist before the first suite, since painting relies on it.
    QGuiApplication application(argc, argv);
    // Results are added up, so a failing suite does not keep the later ones from running.
    int failures = 0;
    failures += runSvg2ncReaderTests(argc, argv);
    failures += runSvg2ncGCodeTests(argc, argv);
    failures += runWholeFileWriterTests(argc, argv);
    failures += runStandaloneGeometryTests(argc, argv);
    failures += runSvgMainTests(argc, argv);
    failures += runBSplineTests(argc, argv);
    failures += runDxfTests(argc, argv);
    failures += runDxfSvgTests(argc, argv);
    failures += runAiSvgTests(argc, argv);
    failures += runPathDataTests(argc, argv);
    failures += runHostileDrawingsTests(argc, argv);
    failures += runJobRangeTests(argc, argv);
    failures += runRealDrawingsTests(argc, argv);
    return failures;
}
