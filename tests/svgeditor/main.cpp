#include "fenlowresources.h"

#include <QApplication>
#include <QLoggingCategory>

int runEditorMenuTests(int argc, char **argv);
int runPropertyPaneTests(int argc, char **argv);
int runMainFrameTests(int argc, char **argv);
int runConversionTests(int argc, char **argv);
int runConversionDialogTests(int argc, char **argv);
int runFillDialogTests(int argc, char **argv);
int runFrameCommandTests(int argc, char **argv);
int runViewEventTests(int argc, char **argv);

// One executable for the SVG editor's windows; each area is its own test object.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    // The conversion's diagnostic lines are part of what is tested.
    QLoggingCategory::setFilterRules(QStringLiteral("fenlow.debug=true"));
    int failures = 0;
    failures += runEditorMenuTests(argc, argv);
    failures += runPropertyPaneTests(argc, argv);
    failures += runMainFrameTests(argc, argv);
    failures += runConversionTests(argc, argv);
    failures += runConversionDialogTests(argc, argv);
    failures += runFillDialogTests(argc, argv);
    failures += runFrameCommandTests(argc, argv);
    failures += runViewEventTests(argc, argv);
    return failures;
}
