/*
 * Appends words, integers and coordinates to a character buffer that becomes one G-code line. Each
 * append returns the line itself, so calls can be chained.
 */
#include "gcodeline.h"

#include "gcodenumber.h"

#include <cstring>

namespace {

constexpr int kCoordinateDecimals = 2;

} // namespace

GcodeLine &GcodeLine::text(const char *words)
{
    m_chars.append(words, int(std::strlen(words)));
    return *this;
}

GcodeLine &GcodeLine::integer(int value)
{
    char digits[GcodeNumber::kQuickFixedSize];
    m_chars.append(digits, GcodeNumber::integer(digits, value));
    return *this;
}

// The quick writer signals a value it does not handle by a length of zero or less; the exact
// writer then takes over through a temporary string.
GcodeLine &GcodeLine::fixed(double value)
{
    char quick[GcodeNumber::kQuickFixedSize];
    const int length = GcodeNumber::quickFixed(quick, value, kCoordinateDecimals);
    if (length > 0) {
        m_chars.append(quick, length);
        return *this;
    }
    const QByteArray exact = fixed2(value).toLatin1();
    m_chars.append(exact.constData(), exact.size());
    return *this;
}

QString fixed2(double value)
{
    return GcodeNumber::fixed(value, kCoordinateDecimals);
}
