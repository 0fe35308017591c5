#pragma once
// Rounding helpers with .NET semantics. The *ToInt forms saturate: NaN gives
// 0 and values outside int's range give INT_MIN or INT_MAX.

namespace engine {

// Nearest integer; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Independent of the floating-point rounding mode.
double roundHalfEven(double value);

// Widens to double first, then rounds half to even.
int roundToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);

// |a - b| < max(1e-6 * max(|a|, |b|), 8 * float epsilon).
bool approximately(float a, float b);

} // namespace engine
