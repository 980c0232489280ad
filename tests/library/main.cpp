#include "fenlowresources.h"

#include <QApplication>
#include <QLoggingCategory>

int runLibraryTreeTests(int argc, char **argv);
int runLibraryWindowTests(int argc, char **argv);

// The library's plain classes first, then opening its jobs in the main window.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    // The library logs what it cannot list: the tests look for it.
    QLoggingCategory::setFilterRules(QStringLiteral("fenlow.debug=true"));
    int failures = runLibraryTreeTests(argc, argv);
    failures += runLibraryWindowTests(argc, argv);
    return failures;
}
