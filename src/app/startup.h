#pragma once

class QApplication;
class InstanceGuard;

// The process-wide set-up that runs before the main window exists.
namespace Startup {

extern const char *const kApplicationVersion;
extern const char *const kWindowIcon;
extern const char *const kFontResource;
extern const char *const kStyleSheetResource;

// Shows the "already running" box when another copy holds the guard.
// False: the start must end with code 1.
bool ensureSingleInstance(InstanceGuard &guard);
bool initializeFont();
bool initializeDirectories();
bool loadStyleSheet();
void configureOpenGl();
void initializeTranslation(QApplication &application);

// The whole start: set-up, main window, event loop. Returns the exit code.
int run(int argc, char **argv);

} // namespace Startup
