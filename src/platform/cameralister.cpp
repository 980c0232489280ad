/*
 * Builds the camera list from two sources joined in a fixed order: the folders under the device
 * class directory, then the video files named in the settings and the environment. A device folder
 * has to pass a name check and an index check before its description is read. Nothing is cached,
 * so each call reflects what is present at that moment.
 */
#include "cameralister.h"

#include "appdirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace {

QString firstLineOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readLine()).trimmed();
}

// A USB camera gives the kernel one node for its pictures (index 0) and one
// for metadata (index 1); only the first delivers frames.
bool isPictureNode(const QString &deviceDir)
{
    const QString index = firstLineOf(deviceDir + QStringLiteral("/index"));
    // A missing or unreadable index file reads as an empty string and counts as a picture node, so
    // such a device stays in the list.
    return index.isEmpty() || index == QLatin1String("0");
}

} // namespace

CameraLister::CameraLister(const QString &deviceClassDir)
    : m_deviceClassDir(deviceClassDir)
{
}

QList<CameraLister::Camera> CameraLister::availableCameras() const
{
    return devices() + files();
}

int CameraLister::deviceNumber(const QString &name)
{
    // Four digits at most keep toInt() far from overflow: "video12" gives 12, while "video12345"
    // does not match and gives -1.
    static const QRegularExpression pattern(QStringLiteral("^(?:/dev/)?video(\\d{1,4})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QList<CameraLister::Camera> CameraLister::devices() const
{
    QList<Camera> cameras;
    const QDir dir(m_deviceClassDir);
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot)) {
        const int number = deviceNumber(name);
        const QString deviceDir = dir.filePath(name);
        if (number < 0 || !isPictureNode(deviceDir))
            continue;
        Camera camera;
        camera.device = number;
        camera.description = firstLineOf(deviceDir + QStringLiteral("/name"));
        if (camera.description.isEmpty())
            camera.description = QStringLiteral("/dev/") + name;
        cameras.append(camera);
    }
    // The folder listing is sorted by name, which puts video10 before video2; this puts 2 before
    // 10.
    std::sort(cameras.begin(), cameras.end(), [](const Camera &a, const Camera &b) { return a.device < b.device; });
    return cameras;
}

QList<CameraLister::Camera> CameraLister::files()
{
    const QSettings settings(AppDirs::settingsFile(), QSettings::IniFormat);
    const QStringList named{settings.value(settingsKey()).toString(), qEnvironmentVariable(environmentVariable().toLatin1().constData())};
    QList<Camera> cameras;
    for (const QString &entry : named) {
        const QString path = entry.trimmed();
        // A numbered picture sequence ("shots/img_%03d.png") plays as well.
        if (path.isEmpty() || !(QFileInfo(path).isFile() || path.contains(QLatin1Char('%'))))
            continue;
        // The device number keeps its default of -1, which is what makes isFile() true for this
        // entry.
        Camera camera;
        camera.description = QFileInfo(path).fileName();
        camera.source = QStringLiteral("file:") + path;
        cameras.append(camera);
    }
    return cameras;
}
