#include "svgtestsuites.h"

#include <QGuiApplication>

// One executable for the SVG model; each area of it is its own test object.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    int failures = 0;
    for (const auto &suite : svgTestSuites())
        failures += suite(argc, argv);
    return failures;
}
