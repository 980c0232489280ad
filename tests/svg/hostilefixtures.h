#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <utility>
#include <vector>

// Small and large files that once made the SVG model hang, exhaust memory or
// overflow its stack: made here, for the tests and for the fuzzer's seeds.
namespace HostileFixtures {

inline QByteArray Svg(const QByteArray &body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "viewBox=\"0 0 600 600\">"
           + body + "</svg>";
}

// Groups that each hold "uses" use elements of the next one, the last
// pointing back at the first: every use lies on a cycle.
inline QByteArray UseCycle(int groups, int uses)
{
    QByteArray body = "<rect id=\"leaf\" width=\"1\" height=\"1\"/>";
    for (int g = 0; g < groups; ++g) {
        body += "<g id=\"g" + QByteArray::number(g) + "\"><use xlink:href=\"#leaf\"/>";
        for (int u = 0; u < uses; ++u)
            body += "<use xlink:href=\"#g" + QByteArray::number((g + 1) % groups) + "\" x=\"" + QByteArray::number(u)
                    + "\"/>";
        body += "</g>";
    }
    return Svg(body);
}

// Groups nested "depth" deep, each innermost one using the next group: the
// tree is shallow enough to read, the chain through the uses is not.
inline QByteArray DeepUseChain(int groups, int depth)
{
    QByteArray body = "<defs>";
    for (int g = 0; g < groups; ++g) {
        body += "<g id=\"c" + QByteArray::number(g) + "\">";
        body += QByteArray("<g>").repeated(depth - 1);
        body += g + 1 < groups ? "<use xlink:href=\"#c" + QByteArray::number(g + 1) + "\"/>"
                               : QByteArray("<rect width=\"5\" height=\"5\"/>");
        body += QByteArray("</g>").repeated(depth);
    }
    return Svg(body + "</defs><use xlink:href=\"#c0\"/>");
}

inline QByteArray Ampersands(int count)
{
    return Svg("<rect id=\"" + QByteArray(count, '&') + "\"/><desc>" + QByteArray(count, '&') + "</desc>");
}

inline QByteArray TextRuns(int runs)
{
    return Svg("<g>" + QByteArray("x<rect width=\"1\" height=\"1\"/>").repeated(runs) + "</g>");
}

inline QByteArray ClassRules(int rules)
{
    QByteArray css, shapes;
    for (int i = 0; i < rules; ++i)
        css += ".c" + QByteArray::number(i, 36) + "{fill:red}";
    for (int i = 0; i < rules; i += 100)
        shapes += "<rect class=\"c" + QByteArray::number(i, 36) + "\" width=\"1\" height=\"1\"/>";
    return Svg("<style>" + css + "</style>" + shapes);
}

inline QByteArray OnePixelPng()
{
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixel.save(&buffer, "PNG");
    return png.toBase64();
}

inline QByteArray HugePictures()
{
    const QByteArray image = "<image width=\"16000\" height=\"16000\" xlink:href=\"data:image/png;base64,"
                             + OnePixelPng() + "\"/>";
    return Svg(image.repeated(3));
}

// Path data of about "kilobytes" kB: in one path, or in paths of a kilobyte.
inline QByteArray PathData(int kilobytes, bool onePath)
{
    const QByteArray segment = "L12.5 34.25 ";
    const int segments = kilobytes * 1000 / segment.size();
    if (onePath)
        return Svg("<path d=\"M0 0 " + segment.repeated(segments) + "\"/>");
    const QByteArray path = "<path d=\"M0 0 " + segment.repeated(80) + "\"/>";
    return Svg(path.repeated(segments / 80));
}

inline QByteArray UnknownAttributeNames(int names)
{
    QByteArray body;
    for (int i = 0; i < names; i += 10) {
        body += "<rect";
        for (int k = i; k < i + 10; ++k)
            body += " data-n" + QByteArray::number(k) + "=\"1\"";
        body += "/>";
    }
    return Svg(body);
}

// Name and bytes of every file above, at the sizes the issue reports, or a
// "share" of them (the fuzzer's seeds are a hundredth: its sanitizers make
// every input many times slower, and its limit of 2 s is there to catch
// hangs; the tests read the full sizes).
inline std::vector<std::pair<QString, QByteArray>> All(int share = 1)
{
    std::vector<std::pair<QString, QByteArray>> files;
    const auto add = [&files, share](const QString &name, const QByteArray &bytes) {
        files.emplace_back(share == 1 ? name : QString("%1 (1 in %2)").arg(name).arg(share), bytes);
    };
    for (int uses : {4, 6, 10})
        add(QString("mutual uses %1").arg(uses), UseCycle(2, uses));
    add("cycle of five groups", UseCycle(5, 4));
    add("deep use chain", DeepUseChain(33, 249));
    add("use chain as deep as allowed", DeepUseChain(2, 250));
    add("nesting as deep as allowed", Svg(QByteArray("<g>").repeated(255) + "<rect/>" + QByteArray("</g>").repeated(255)));
    add("1 MB of ampersands", Ampersands(500000 / share));
    add("100,000 text runs", TextRuns(100000 / share));
    add("116,000 class rules", ClassRules(116000 / share));
    add("16000 x 16000 pictures", HugePictures());
    add("50 MB of path data in one path", PathData(50000 / share, true));
    add("50 MB of path data in many paths", PathData(50000 / share, false));
    add("8 MB of path data in one path", PathData(8000 / share, true));
    add("16 MB of path data in many paths", PathData(16000 / share, false));
    add("70,000 attribute names", UnknownAttributeNames(70000 / share));
    return files;
}

} // namespace HostileFixtures
