#include "gcodeline.h"

#include <cmath>
#include <cstring>

namespace {

// Above this the quick path's product may lose the hundredths.
constexpr double largestQuickValue = 1e9;
// Hundredths this close to a half go the exact way, so that the rounding
// always agrees with Qt's.
constexpr double tieMargin = 1e-6;

int appendDigits(char *out, unsigned long long value)
{
    char reversed[24];
    int count = 0;
    do {
        reversed[count++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    for (int i = 0; i < count; ++i)
        out[i] = reversed[count - 1 - i];
    return count;
}

} // namespace

GcodeLine &GcodeLine::text(const char *words)
{
    m_chars.append(words, int(std::strlen(words)));
    return *this;
}

GcodeLine &GcodeLine::integer(int value)
{
    char digits[16];
    int length = 0;
    long long wide = value;
    if (wide < 0) {
        digits[length++] = '-';
        wide = -wide;
    }
    length += appendDigits(digits + length, (unsigned long long)wide);
    m_chars.append(digits, length);
    return *this;
}

GcodeLine &GcodeLine::fixed(double value)
{
    const double magnitude = std::abs(value);
    const double hundredths = magnitude * 100;
    const double fraction = hundredths - std::floor(hundredths);
    if (!(magnitude < largestQuickValue) || std::abs(fraction - 0.5) < tieMargin) {
        const QByteArray exact = fixed2(value).toLatin1();
        m_chars.append(exact.constData(), exact.size());
        return *this;
    }
    const auto rounded = (unsigned long long)(hundredths + 0.5);
    char digits[32];
    int length = 0;
    // A negative value that rounds to zero keeps its sign ("-0.00"), as
    // Qt writes it; negative zero itself does not.
    if (value < 0)
        digits[length++] = '-';
    length += appendDigits(digits + length, rounded / 100);
    digits[length++] = '.';
    digits[length++] = char('0' + rounded / 10 % 10);
    digits[length++] = char('0' + rounded % 10);
    m_chars.append(digits, length);
    return *this;
}

QString fixed2(double value)
{
    return QString::number(value, 'f', 2);
}
