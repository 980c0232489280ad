#pragma once

#include <QStringList>

// A job of the given number of feed moves, for tests that stream one.
inline QStringList moveJob(int lines)
{
    QStringList program;
    for (int i = 0; i < lines; ++i)
        program << QStringLiteral("G1 X%1 Y%2 F3000").arg(i % 100).arg(i % 50);
    return program;
}
