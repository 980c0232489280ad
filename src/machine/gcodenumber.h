#pragma once

#include <QString>

// How every G-code line the program writes puts down a number: in decimal
// digits only. GRBL reads "2.05e-15" as the number 2.05 followed by a word E
// and refuses the line, so no writer may let an exponent through.
namespace GcodeNumber {

// Room quickFixed() needs.
constexpr int kQuickFixedSize = 32;

// Exactly `decimals` digits after the point (at most six), as
// QString::number(value, 'f', decimals) writes them: 12.50, 0.00; a negative
// value that rounds to zero keeps its sign ("-0.00"), -0 itself does not.
QString fixed(double value, int decimals);
// The same text written into `out` (kQuickFixedSize characters), for writers
// of millions of lines; its length. 0 for a value beyond the quick road (past
// a billion units of the last decimal, or not finite): fixed() writes those.
int quickFixed(char *out, double value, int decimals);

// The digits of a whole number, with its sign, written into `out`
// (kQuickFixedSize characters); their count.
int integer(char *out, long long value);

// At most `significant` significant digits in their shortest form (12.5,
// 123.457, 1234570); where that form would take an exponent, at most six
// decimals instead (0.00001, 1234567.5), and what rounds away is 0, never -0.
QString shortest(double value, int significant = 6);

} // namespace GcodeNumber
