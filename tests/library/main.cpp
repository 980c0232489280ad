#include "fenlowresources.h"

#include <QApplication>
#include <QLoggingCategory>

int runLibraryTreeTests(int argc, char **argv);
int runLibraryWindowTests(int argc, char **argv);
int runGalleryTests(int argc, char **argv);
int runLibrarySearchTests(int argc, char **argv);
int runLibraryPagesTests(int argc, char **argv);

// The library's plain classes first, then its jobs and pages in the main window.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    // The library logs what it cannot list: the tests look for it.
    QLoggingCategory::setFilterRules(QStringLiteral("fenlow.debug=true"));
    int failures = runLibraryTreeTests(argc, argv);
    failures += runGalleryTests(argc, argv);
    failures += runLibrarySearchTests(argc, argv);
    failures += runLibraryWindowTests(argc, argv);
    failures += runLibraryPagesTests(argc, argv);
    return failures;
}
