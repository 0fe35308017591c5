#pragma once
// One number as text, as .NET's ToString(format, CultureInfo.InvariantCulture).
// This is the engine behind Format.h; game code calls engine::format or
// engine::formatValue rather than these.
//
// Standard formats: C (invariant currency sign), D and X (integers only), E,
// F, G, N, P and R (floating point only), as .NET Core 3.0+. Precision is
// limited to 999. Custom formats support 0 # . , % ‰ E0 E+0 E-0, quoted and
// escaped literals and up to three ';' sections.
//
// Rounding: floating-point values are exact binary numbers; standard formats
// round that exact value half away from zero (2.5 "F0" -> "3", 1.005 "F2" ->
// "1.00"). Custom formats first take 15 significant digits (7 for float) and
// round those half away from zero, as .NET Core does. A negative value that
// rounds to zero keeps its sign ("-0.00"), as .NET Core does.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct NumberValue {
    enum class Kind { Int32, Int64, UInt64, Float, Double };
    Kind kind = Kind::Int32;
    int64_t signedValue = 0;    // Int32, Int64
    uint64_t unsignedValue = 0; // UInt64
    double floatingValue = 0;   // Float (exactly widened), Double
};

// Appends the text to out; on a bad format returns false and sets error.
bool formatNumber(const NumberValue& value, std::string_view format, std::string& out, std::string& error);

// Shortest text that reads back as the same value ("G" / "R" in .NET Core 3.0+).
std::string shortestNumberText(double value);
std::string shortestNumberText(float value);

} // namespace engine
