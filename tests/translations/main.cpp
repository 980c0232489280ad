#include "fenlowresources.h"
#include "testenv.h"

#include <QApplication>

int runTranslationFileTests(int argc, char **argv);
int runLanguageSwitchTests(int argc, char **argv);
int runWindowTextTests(int argc, char **argv);

// The translation files first, then the switch as the main window runs it.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    // These tests use the translations the build put beside the program.
    qputenv("FENLOW_TRANSLATIONS_DIR", (runtimeDir() + QStringLiteral("/translations")).toLocal8Bit());
    // The laptop run (a 1366 x 768 virtual X server) looks at the windows only.
    if (qEnvironmentVariableIsSet("FENLOW_WINDOW_TEXTS_ONLY"))
        return runWindowTextTests(argc, argv);
    int failures = runTranslationFileTests(argc, argv);
    failures += runLanguageSwitchTests(argc, argv);
    failures += runWindowTextTests(argc, argv);
    return failures;
}
