#pragma once

#include <QString>
#include <QVarLengthArray>

// Builds one G-code line of the layout generator. Coordinates are written
// with two decimals by the program's one G-code number writer, on its quick
// road: a raster job has a line per run or per grey step, millions for a
// photo.
class GcodeLine
{
public:
    explicit GcodeLine(const char *start) { text(start); }

    GcodeLine &text(const char *words);
    GcodeLine &fixed(double value);
    GcodeLine &integer(int value);

    QString toString() const { return QString::fromLatin1(m_chars.constData(), m_chars.size()); }
    operator QString() const { return toString(); }

private:
    QVarLengthArray<char, 96> m_chars;
};

// value with exactly two decimals, as GcodeLine writes it.
QString fixed2(double value);
