#pragma once

#include "svg2nc.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// Converters over small SVG files written into a folder of their own.
class Svg2ncFixture
{
public:
    // A converter over an SVG file whose root holds `body`.
    std::unique_ptr<SVG2NC::SVG2NC> convert(const QString &body)
    {
        return convertText(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" "
                                          "height=\"100\" viewBox=\"0 0 100 100\">%1</svg>")
                               .arg(body));
    }

    std::unique_ptr<SVG2NC::SVG2NC> convertText(const QString &text)
    {
        const QString path = m_dir.filePath(QStringLiteral("drawing%1.svg").arg(++m_count));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
        file.close();
        return std::make_unique<SVG2NC::SVG2NC>(path);
    }

    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

// The 100 x 100 square of a 100 x 100 drawing.
inline QString squareRect()
{
    return QStringLiteral("<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"none\" "
                          "stroke=\"none\"/>");
}
