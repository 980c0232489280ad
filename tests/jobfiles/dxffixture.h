#pragma once

#include "drawing_fixture.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// Small DXF drawings as dxflib reads them, written with the pairs of the
// converter tests.
namespace DxfFixture {

inline QByteArray line(double x1, double y1, double x2, double y2)
{
    return pairs({{0, "LINE"}, {8, "0"}, {10, QString::number(x1)}, {20, QString::number(y1)},
                  {11, QString::number(x2)}, {21, QString::number(y2)}});
}

// A cubic through four control points: (0, 0), (10, 5), (20, 0), (30, 5).
inline QByteArray spline()
{
    QList<Pair> list{{0, "SPLINE"}, {8, "0"}, {70, "8"}, {71, "3"}, {72, "8"}, {73, "4"}, {74, "0"}};
    for (const char *knot : {"0", "0", "0", "0", "1", "1", "1", "1"})
        list << Pair(40, knot);
    for (int i = 0; i < 4; ++i)
        list << Pair(10, QString::number(i * 10)) << Pair(20, QString::number(i % 2 * 5)) << Pair(30, "0");
    return pairs(list);
}

inline QByteArray drawing(const QByteArray &entities)
{
    return pairs({{0, "SECTION"}, {2, "ENTITIES"}}) + entities + pairs({{0, "ENDSEC"}, {0, "EOF"}});
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace DxfFixture
