#pragma once

// Laser powers are kept as GRBL S values and shown as whole percentages of
// the machine's power range, from $31 (lowest) to $30 (highest), as the
// machine last reported them.
namespace LaserPowerRange {

// The S value of a whole percentage.
int sValue(int percent);

// The whole percentage an S value shows; 0 when the range is empty.
int percent(int sValue);

// True when the machine reports no range to take percentages of.
bool isEmpty();

// The S value cut to a whole percentage and back, as a copied item keeps
// it; unchanged when the range is empty ($30 equal to $31).
int requantised(int sValue);

} // namespace LaserPowerRange
