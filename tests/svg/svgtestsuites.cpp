/*
 * Puts the run functions of the test objects into one ordered list, which main() walks from front
 * to back, adding up what they return. SVG_TEST_SUITE defines each function next to its class, so
 * nothing here depends on the classes themselves.
 */
#include "svgtestsuites.h"

int runtst_SvgValues(int argc, char **argv);
int runtst_SvgTree(int argc, char **argv);
int runtst_SvgShapes(int argc, char **argv);
int runtst_SvgElements(int argc, char **argv);
int runtst_SvgDocument(int argc, char **argv);
int runtst_SvgRecords(int argc, char **argv);
int runtst_SvgView(int argc, char **argv);
int runtst_SvgOperations(int argc, char **argv);
int runtst_SvgImport(int argc, char **argv);
int runtst_SvgProperties(int argc, char **argv);
int runtst_SvgHostile(int argc, char **argv);
int runtst_SvgTools(int argc, char **argv);
int runtst_SvgHandles(int argc, char **argv);
int runtst_SvgTextInput(int argc, char **argv);
int runtst_SvgRealDrawings(int argc, char **argv);
int runtst_SvgShapeWalk(int argc, char **argv);

// A suite runs only when it is listed here: one that is merely declared above still compiles, but
// main() never calls it.
std::vector<SvgTestSuite> svgTestSuites()
{
    // The vocabulary comes first, the hostile files last.
    return {runtst_SvgValues, runtst_SvgTree, runtst_SvgShapes, runtst_SvgElements, runtst_SvgDocument,
            runtst_SvgRecords, runtst_SvgView, runtst_SvgOperations, runtst_SvgImport,
            runtst_SvgProperties, runtst_SvgTools, runtst_SvgHandles, runtst_SvgTextInput,
            runtst_SvgShapeWalk, runtst_SvgRealDrawings, runtst_SvgHostile};
}
