/*
 * Rounds in double, then narrows to int through one saturating cast, and compares floats with a
 * tolerance that grows with their size.
 */
#include "engine/util/Rounding.h"

#include <climits>
#include <cmath>
#include <limits>

namespace engine {

namespace {

int saturateToInt(double value) {
    if (std::isnan(value)) return 0;
    // Casting an out-of-range double to int is undefined, so the limits, both exact in double, are
    // handled first.
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

} // namespace

double roundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double rounded = std::round(value); // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        // Halving moves the tie away: 2.5 becomes 1.25, rounds to 1 and gives 2; 3.5 becomes 1.75
        // and gives 4.
        return 2.0 * std::round(value / 2.0);
    }
    return rounded;
}

int roundToInt(float value) { return saturateToInt(roundHalfEven(static_cast<double>(value))); }

int floorToInt(float value) { return saturateToInt(std::floor(static_cast<double>(value))); }

int ceilToInt(float value) { return saturateToInt(std::ceil(static_cast<double>(value))); }

bool approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    const float tolerance = std::fmax(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

} // namespace engine
