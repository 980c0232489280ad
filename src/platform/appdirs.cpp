/*
 * Works out where the program keeps its data. The settings file, working folder and temporary job
 * all hang below one data folder, so a change in how that is chosen moves them together;
 * translations are located separately.
 */
#include "appdirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppDirs {

QString applicationDir()
{
    return QCoreApplication::applicationDirPath();
}

QString dataDir()
{
    // A set override wins over both other choices; a relative one is resolved against the current
    // directory.
    const QString overridden = qEnvironmentVariable("FENLOW_DATA_DIR");
    if (!overridden.isEmpty()) {
        QDir().mkpath(overridden);
        return QDir(overridden).absolutePath();
    }
    const QFileInfo appDir(applicationDir());
    // A program folder that cannot be written to sends the data to the per-user location instead.
    if (appDir.isDir() && appDir.isWritable())
        return appDir.absoluteFilePath();
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userDir);
    return userDir;
}

QString workingDir()
{
    return dataDir() + QStringLiteral("/svgDir");
}

QString settingsFile()
{
    return dataDir() + QStringLiteral("/settings.ini");
}

QString tempJobPath()
{
    return workingDir() + QStringLiteral("/temp.nc");
}

QString translationsDir()
{
    const QString overridden = qEnvironmentVariable("FENLOW_TRANSLATIONS_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return applicationDir() + QStringLiteral("/translations");
}

} // namespace AppDirs
