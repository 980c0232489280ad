#include "fenlowresources.h"
#include "testenv.h"

#include <QApplication>

int runTranslationFileTests(int argc, char **argv);
int runLanguageSwitchTests(int argc, char **argv);

// The translation files first, then the switch as the main window runs it.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initFenlowResources();
    // These tests use the translations the build put beside the program.
    qputenv("FENLOW_TRANSLATIONS_DIR", (runtimeDir() + QStringLiteral("/translations")).toLocal8Bit());
    int failures = runTranslationFileTests(argc, argv);
    failures += runLanguageSwitchTests(argc, argv);
    return failures;
}
