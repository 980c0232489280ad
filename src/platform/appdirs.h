#pragma once

#include <QString>

// Where the program keeps its files. The settings file and the working folder
// live in the data folder: the application's own folder when it is writable
// (a portable install), else the user's data folder. FENLOW_DATA_DIR moves it
// elsewhere, which is how tests keep their files apart.
namespace AppDirs {

QString applicationDir();
QString dataDir();
QString workingDir();          // dataDir() + "/svgDir", the temporary files
QString settingsFile();        // dataDir() + "/settings.ini"
QString tempJobPath();         // workingDir() + "/temp.nc", the job the converters and drops hand over
QString translationsDir();     // beside the executable; FENLOW_TRANSLATIONS_DIR moves it

} // namespace AppDirs
