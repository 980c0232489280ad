#pragma once

#include <QString>

// The settings dialog's font size applied to a style sheet: every
// "font-size: N" gets the new number, whatever unit follows it.
namespace FontSizeRule {

constexpr int kSmallest = 1;
constexpr int kLargest = 999;

// A whole number from kSmallest to kLargest; anything else (an emptied or
// half-typed box) must leave the style sheet as it is.
bool isAcceptable(const QString &text);

QString apply(const QString &styleSheet, int size);

} // namespace FontSizeRule
