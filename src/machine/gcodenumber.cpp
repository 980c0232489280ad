#include "gcodenumber.h"

#include <cmath>

namespace GcodeNumber {

namespace {

constexpr int kMostDecimals = 6;
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
// Scaled values up to here keep their fraction to better than 1e-7, so the
// quick rounding agrees with Qt's wherever it is not near a tie.
constexpr double kLargestQuickScaled = 1e9;
// Fractions this close to a half go Qt's exact way.
constexpr double kTieMargin = 1e-6;

int appendDigits(char *out, unsigned long long value)
{
    char reversed[24];
    int count = 0;
    do {
        reversed[count++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    for (int k = 0; k < count; ++k)
        out[k] = reversed[count - 1 - k];
    return count;
}

} // namespace

QString fixed(double value, int decimals)
{
    char quick[kQuickFixedSize];
    const int length = quickFixed(quick, value, decimals);
    if (length > 0)
        return QString::fromLatin1(quick, length);
    return QString::number(value, 'f', decimals);
}

int quickFixed(char *out, double value, int decimals)
{
    if (decimals < 0 || decimals > kMostDecimals)
        return 0;
    const double scaled = std::abs(value) * kPowersOfTen[decimals];
    if (!(scaled < kLargestQuickScaled) || std::abs(scaled - std::floor(scaled) - 0.5) < kTieMargin)
        return 0;
    unsigned long long rounded = (unsigned long long)(scaled + 0.5);
    const auto unit = (unsigned long long)kPowersOfTen[decimals];
    int length = 0;
    // A negative value that rounds to zero keeps its sign, as Qt writes it;
    // negative zero itself does not.
    if (value < 0)
        out[length++] = '-';
    length += appendDigits(out + length, rounded / unit);
    if (decimals == 0)
        return length;
    out[length++] = '.';
    for (int k = decimals - 1; k >= 0; --k) {
        out[length + k] = char('0' + rounded % 10);
        rounded /= 10;
    }
    return length + decimals;
}

int integer(char *out, long long value)
{
    int length = 0;
    if (value < 0)
        out[length++] = '-';
    // Negated as unsigned: the most negative value has no positive twin.
    const unsigned long long magnitude = value < 0 ? 0ull - (unsigned long long)value : (unsigned long long)value;
    return length + appendDigits(out + length, magnitude);
}

QString shortest(double value, int significant)
{
    const double clean = value + 0.0;
    QString text = QString::number(clean, 'g', significant);
    if (!text.contains(QLatin1Char('e')))
        return text;
    text = QString::number(clean, 'f', kMostDecimals);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace GcodeNumber
