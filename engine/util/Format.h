#pragma once
// .NET composite formatting and number text, invariant culture.
//
//   engine::format("{0:D3}", 7)                -> "007"
//   engine::format("{0:00}h:{1:00}m", 5, 7)    -> "05h:07m"
//   engine::format("{0,-6}|{1:N1}", "ab", 1234.56) -> "ab    |1,234.6"
//
// Items are {index[,alignment][:format]}; "{{" and "}}" are literal braces.
// Numbers take .NET's standard and custom numeric formats, rounding half
// away from zero as .NET Core does for doubles (NumberFormat.h has the list
// and the details); strings and bools
// ignore the format; bools print "True" / "False". A bad format string
// (unbalanced brace, bad index, unknown specifier) is logged as an error and
// the format text is returned as given; nothing throws.

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// One argument of a composite format. Small signed integers count as 32-bit
// (so "X" of -1 gives "FFFFFFFF"), long ones as 64-bit; unsigned ones as
// unsigned 64-bit; char as a one-character string.
class FormatArg {
public:
    using Value = std::variant<int32_t, int64_t, uint64_t, float, double, bool, std::string>;

    template <std::integral T>
    FormatArg(T value) : value_(fromIntegral(value)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(const char* text) : value_(std::string(text ? text : "")) {}
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    FormatArg(const std::string& text) : value_(text) {}
    FormatArg(std::string&& text) : value_(std::move(text)) {}

    const Value& value() const { return value_; }

private:
    template <class T>
    static Value fromIntegral(T v) {
        if constexpr (std::same_as<T, bool>) return v;
        else if constexpr (std::same_as<T, char>) return std::string(1, v);
        else if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) return static_cast<int32_t>(v);
        else if constexpr (std::is_signed_v<T>) return static_cast<int64_t>(v);
        else return static_cast<uint64_t>(v);
    }

    Value value_;
};

std::string formatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string format(std::string_view fmt, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return formatArgs(fmt, list);
}

// One value with one item format, as .NET's value.ToString(format). A bad
// format is logged and the value's default text is returned.
std::string formatValue(const FormatArg& value, std::string_view format);

// Shortest text that reads back as the same value, as .NET Core 3.0+'s
// ToString(): "2.99", "16", "0.25", "1E+20", "1E-07", "-0", "NaN",
// "Infinity", "-Infinity".
std::string toString(double value);
std::string toString(float value);

// Invariant parses; white space (tab to CR, space) around the text is
// allowed. Floating point accepts an optional sign, digits with ',' group
// separators before the point, an optional fraction and exponent, and
// "NaN" / "Infinity" / "-Infinity" in any case; too large values give
// infinity, as .NET Core does. Integers accept an optional sign and digits,
// and fail on overflow.
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<int> parseInt(std::string_view text);
std::optional<int64_t> parseInt64(std::string_view text);

} // namespace engine
