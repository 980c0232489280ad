#pragma once

#include "appdirs.h"
#include "testenv.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

// Drawing files written into a folder of their own, with a data folder of
// their own for the working files of the conversions.
class EditorFixture
{
public:
    // The working folder exists as the program's start makes it.
    EditorFixture() { QDir().mkpath(AppDirs::workingDir()); }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    // An SVG file whose 100 x 100 root holds body.
    QString svg(const QString &name, const QString &body)
    {
        return write(name, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" "
                                          "height=\"100\" viewBox=\"0 0 100 100\">%1</svg>")
                               .arg(body)
                               .toUtf8());
    }

    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString path() const { return m_dir.path(); }

private:
    TestDataDir m_data;
    QTemporaryDir m_dir;
};

// The drawing's 100 x 100 square, without stroke.
inline QString squareRect()
{
    return QStringLiteral("<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"none\" stroke=\"none\"/>");
}

// DXF text from code/value pairs, one line each.
inline QByteArray dxfPairs(const QList<QPair<int, QString>> &pairs)
{
    QByteArray text;
    for (const auto &pair : pairs)
        text += QByteArray::number(pair.first) + '\n' + pair.second.toUtf8() + '\n';
    return text;
}

// A plain red picture as PNG file bytes.
inline QByteArray pictureBytes(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}
