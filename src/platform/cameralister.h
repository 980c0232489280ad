#pragma once

#include <QList>
#include <QString>

// The cameras the layout editor can open, in this order: the Video4Linux
// capture devices the kernel lists (one "/dev/videoN" each; the metadata
// nodes a USB camera adds beside its picture node are left out), then a video
// file played as a camera when the settings file names one under
// "cameraFile" or the environment under FENLOW_CAMERA_FILE. The list is empty
// when there is no camera.
class CameraLister
{
public:
    struct Camera
    {
        QString description;
        int device = -1;   // N of /dev/videoN, what the capture opens; -1 for a file
        QString source;    // "file:<path>" for a file

        bool isFile() const { return device < 0; }
    };

    static QString settingsKey() { return QStringLiteral("cameraFile"); }
    static QString environmentVariable() { return QStringLiteral("FENLOW_CAMERA_FILE"); }

    // The folder where the kernel lists its video devices; tests give their own.
    explicit CameraLister(const QString &deviceClassDir = QStringLiteral("/sys/class/video4linux"));

    QList<Camera> availableCameras() const;

    // 3 for "video3" or "/dev/video3"; -1 for anything else.
    static int deviceNumber(const QString &name);

private:
    QList<Camera> devices() const;
    static QList<Camera> files();

    QString m_deviceClassDir;
};
