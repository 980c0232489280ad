#pragma once

class QApplication;
class QSize;
class QString;
class InstanceGuard;

// The process-wide set-up that runs before the main window exists.
namespace Startup {

extern const char *const kApplicationVersion;
extern const char *const kWindowIcon;
extern const char *const kFontResource;
extern const char *const kStyleSheetResource;

// Says why the program cannot start (in a box, and on the terminal); false.
bool refuseStart(const QString &why);
// Takes the guard, or says why not: another copy runs, a lock file left
// behind cannot be taken over, or the data folder cannot be written.
// False: the start must end with code 1.
bool ensureSingleInstance(InstanceGuard &guard);
bool initializeFont();
bool initializeDirectories();
bool loadStyleSheet();
void configureOpenGl();
void initializeTranslation(QApplication &application);

// A screen of a small laptop (1366 x 768) or less has no room beside the
// window: the window fills it from the start.
bool opensMaximised(const QSize &availableScreen);

// The whole start: set-up, main window, event loop. Returns the exit code.
int run(int argc, char **argv);

} // namespace Startup
