/*
 * Checks number formatting and parsing by comparing exact texts. format fills the items of a
 * composite string, formatValue applies one format to one value, toString gives the shortest text
 * that reads back to the same number, and the parse functions turn text into optionals. The parts
 * meet in the read-back test, which sends toString results through the parsers. Bad formats are
 * logged: format then returns its input string and formatValue the plain text, so the tests look
 * at the log as well as the result.
 */
#include "engine/util/Format.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// FormatArg keeps the type of the literal, which decides some results: -1 in X gives 8 digits as
// int and 16 as int64_t.
struct ValueCase {
    FormatArg value;
    const char* format;
    const char* expected;
};

void expectAll(const std::vector<ValueCase>& cases) {
    for (const auto& c : cases) {
        // A new capture for each case ties a stray entry to its format. front() in the message is
        // evaluated just when the check fails, that is, when there is an entry.
        LogCapture log;
        EXPECT_EQ(formatValue(c.value, c.format), c.expected) << "format \"" << c.format << "\"";
        EXPECT_TRUE(log.entries().empty()) << "format \"" << c.format << "\" logged " << log.entries().front().message;
    }
}

TEST(Format, CompositeItems) {
    EXPECT_EQ(format("{0:D3}", 7), "007");
    EXPECT_EQ(format("{0:00}h:{1:00}m", 5, 7), "05h:07m");
    EXPECT_EQ(format("{0}", 42), "42");
    EXPECT_EQ(format("{0}", int64_t(-9000000000)), "-9000000000");
    EXPECT_EQ(format("{0}", 2.5f), "2.5");
    EXPECT_EQ(format("{0}", 0.1), "0.1");
    EXPECT_EQ(format("{0}/{1}", std::string("text"), std::string_view("view")), "text/view");
    EXPECT_EQ(format("{0} {1}", true, false), "True False");
    EXPECT_EQ(format("{0}", 'x'), "x");
    EXPECT_EQ(format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(format("no items"), "no items");
    EXPECT_EQ(format("{0}", uint64_t(18446744073709551615ull)), "18446744073709551615");
}

TEST(Format, AlignmentAndBraces) {
    EXPECT_EQ(format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(format("[{0,-5}]", 42), "[42   ]");
    // The format is applied before the padding: F1 gives "3.1", and three blanks fill the width of
    // 6.
    EXPECT_EQ(format("[{0,6:F1}]", 3.14159), "[   3.1]");
    EXPECT_EQ(format("[{0,3}]", "abcd"), "[abcd]");
    EXPECT_EQ(format("[{0,4}]", "é"), "[   é]"); // pads by characters, not bytes
    EXPECT_EQ(format("[{0 , 4}]", 1), "[   1]");
    EXPECT_EQ(format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(format("a}}b{{c"), "a}b{c");
    EXPECT_EQ(format("{0:D3}", "ab"), "ab");   // strings ignore the format
    EXPECT_EQ(format("{0:X}", true), "True"); // so do bools
}

TEST(Format, BadFormatStringsAreLoggedAndReturnedAsGiven) {
    const std::vector<const char*> bad = {
        "{0",      "{0}}",   "}",      "{x}",    "{1}",    "{-1}",  "{0,}",   "{0,x}",
        "{0:D3{}", "{0:Q}",  "{0:D2}", "{0:X}",  "{0:h}",  "{0:F1000}", "{ 0}",
    };
    for (const char* f : bad) {
        LogCapture log;
        const std::string text = f;
        // Argument 0 is a double, so integer-only specifiers fail too; {1} is out of range.
        EXPECT_EQ(format(f, 1.5), text) << f;
        EXPECT_TRUE(log.contains(LogLevel::Error, "Format")) << f;
    }
    LogCapture log;
    // R needs a floating-point value. format returns its input, while formatValue falls back to
    // the plain text of the value; each of the three calls logs one entry.
    EXPECT_EQ(format("{0:R}", 5), "{0:R}");
    EXPECT_EQ(formatValue(3.5, "D"), "3.5");
    EXPECT_EQ(formatValue(12, "Z9"), "12");
    EXPECT_EQ(log.count("bad format"), 3u);
}

TEST(Format, IntegerStandardFormats) {
    // The precision of D counts digits without the sign, so -7 gives -007. E writes at least three
    // exponent digits and G at least two. C uses the bytes C2 A4, the UTF-8 form of the general
    // currency sign; its literal is split because a hex escape would otherwise take the following
    // 1 as another digit.
    expectAll({
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {12345, "D3", "12345"},
        {0, "D", "0"},
        {0, "", "0"},
        {int64_t(INT64_MIN), "D", "-9223372036854775808"},
        {uint64_t(UINT64_MAX), "D25", "0000018446744073709551615"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {int64_t(-1), "X", "FFFFFFFFFFFFFFFF"},
        {0, "X2", "00"},
        {5, "F2", "5.00"},
        {-5, "F0", "-5"},
        {1234567, "N0", "1,234,567"},
        {123, "N", "123.00"},
        {-1234, "N1", "-1,234.0"},
        {12345, "E2", "1.23E+004"},
        {12355, "E2", "1.24E+004"},
        {0, "E", "0.000000E+000"},
        {12345, "G3", "1.23E+04"},
        {12345, "G", "12345"},
        {5, "P0", "500 %"},
        {1234, "C", "\xC2\xA4" "1,234.00"},
    });
}

TEST(Format, FloatingStandardFormats) {
    // Rounding works on the exact binary value. 2.5 is a true tie and goes to 3, but 1.005 is
    // stored as about 1.00499999999999989 and gives 1.00. A negative value that rounds to zero
    // keeps its sign. P multiplies by 100 first, so 12.3456 gives 1,234.56 %. NaN and the
    // infinities print as words whatever the format.
    expectAll({
        {3.14159, "F2", "3.14"},
        {2.5, "F0", "3"},   // ties go away from zero
        {3.5, "F0", "4"},
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.00"}, // the exact double is below the half
        {2.675, "F2", "2.67"},
        {1234.5678, "F", "1234.57"},
        {-0.001, "F2", "-0.00"},
        {-0.0, "F1", "-0.0"},
        {0.4, "f0", "0"},
        {1e20, "F1", "100000000000000000000.0"},
        {2.99f, "F2", "2.99"},
        {0.1f, "F10", "0.1000000015"}, // float digits are exact, not the double's
        {1234567.891, "N", "1,234,567.89"},
        {-1234.5, "N1", "-1,234.5"},
        {999.995, "N2", "1,000.00"},
        {0.5, "N0", "1"},
        {123.0, "n3", "123.000"},
        {12345.678, "E2", "1.23E+004"},
        {-1234.5, "e3", "-1.235e+003"},
        {1e-10, "E1", "1.0E-010"},
        {0.0, "E2", "0.00E+000"},
        {1234.5678, "G6", "1234.57"},
        {0.0001234, "G2", "0.00012"},
        {1.5, "G6", "1.5"},
        {1e15, "G", "1E+15"},
        {123456789.0, "G", "123456789"},
        {0.00001, "g", "1e-05"},
        {1234.5678, "G2", "1.2E+03"},
        {-1234.5, "C1", "(\xC2\xA4" "1,234.5)"},
        {0.5, "P", "50.00 %"},
        {0.12345, "P1", "12.3 %"},
        {-0.5, "P0", "-50 %"},
        {12.3456, "P2", "1,234.56 %"},
        {0.1, "R", "0.1"},
        {1.0 / 3, "R", "0.3333333333333333"},
        {1.0 / 3, "G17", "0.33333333333333331"},
        {std::nan(""), "F2", "NaN"},
        {-std::numeric_limits<double>::infinity(), "N", "-Infinity"},
        {std::numeric_limits<float>::infinity(), "0.00", "Infinity"},
    });
}

TEST(Format, CustomFormats) {
    // Unlike F2, "0.00" turns 1.005 into 1.01: at 15 significant digits it is 1.00500000000000, a
    // tie that goes up. A comma just before the point or the end scales, so 1234567 with "0,.0"
    // becomes 1234.567 and then 1234.6. A section of its own for negative values drops the
    // automatic sign: "0;(0)" gives (5) for -5. E+ writes a plus sign in the exponent, while E-0
    // writes none: 1.2E3.
    expectAll({
        {5, "00", "05"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {5, "000", "005"},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {12, "#,##0", "12"},
        {1234.5678, "#,##0.00", "1,234.57"},
        {-1234567.5, "#,##0", "-1,234,568"},
        {1234567, "#,##0,,", "1"},    // each trailing comma divides by 1000
        {1234567, "0,.0", "1234.6"},
        {2.25, "0.0", "2.3"},
        {1.005, "0.00", "1.01"}, // custom formats round 15 significant digits
        {2.675, "0.00", "2.68"},
        {2.99f, "0.00", "2.99"},
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {5, "0.0", "5.0"},
        {0.5, "#", "1"},
        {0.4, "#", ""},
        {0.0, "0.00", "0.00"},
        {-0.001, "0.##", "-0"}, // negative values keep their sign when they round to zero
        {0.25, "0%", "25%"},
        {0.256, "0.0%", "25.6%"},
        {0.0123, "0.0\xE2\x80\xB0", "12.3\xE2\x80\xB0"},
        {5, "0 'items'", "5 items"},
        {5, "0 \"m\"", "5 m"},
        {5, "\\#0", "#5"},
        {42, "[0]", "[42]"},
        {7, "00h", "07h"},
        {-5, "0;(0)", "(5)"},
        {5, "0;(0)", "5"},
        {0, "0;-0;zero", "zero"},
        {0.001, "0.0;-0.0;zero", "zero"}, // rounds to zero, so the zero section is used
        {1234.5, "0.00E+00", "1.23E+03"},
        {0.000123, "0.0e0", "1.2e-4"},
        {1234.5, "0.0E-0", "1.2E3"},
        {0, "0.0E+00", "0.0E+00"},
    });
}

TEST(Format, ShortestFloatText) {
    struct FloatCase {
        float value;
        const char* expected;
    };
    const std::vector<FloatCase> floats = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {2.99f, "2.99"},
        {16.0f, "16"},
        {1e-7f, "1E-07"},
        {1e20f, "1E+20"},
        {-0.0f, "-0"},
        {0.0f, "0"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-1.5f, "-1.5"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    // The float overload matters: 0.1f widened to double would print as 0.10000000149011612. The
    // switch to an exponent depends on the digits as well as the size: 1e7f gives 1E+07, but
    // 16777216 is written out.
    for (const auto& c : floats) EXPECT_EQ(toString(c.value), c.expected);

    struct DoubleCase {
        double value;
        const char* expected;
    };
    const std::vector<DoubleCase> doubles = {
        {0.1, "0.1"},
        {0.25, "0.25"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.1 + 0.2, "0.30000000000000004"},
        {100.0, "100"},
        {-60.0, "-60"},
        {1e-7, "1E-07"},
        {1e20, "1E+20"},
        {1e15, "1E+15"},
        {1e14, "100000000000000"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    // 1e14 is written out and 1e15 is not; 0.1 + 0.2 needs 17 digits because fewer would read back
    // as another double.
    for (const auto& c : doubles) EXPECT_EQ(toString(c.value), c.expected);
}

TEST(Format, ShortestTextReadsBackExactly) {
    // Walk bit patterns across the whole range, including subnormals.
    for (uint64_t i = 0; i < 20000; ++i) {
        // The largest product, 19999 * 214733, is just under 2^32, so the samples cross the 32-bit
        // range once. The mask clears the sign and the lowest exponent bit; the exponent can then
        // never be all ones, so f is finite. i = 0 gives bits 1, the smallest subnormal.
        const uint32_t bits = static_cast<uint32_t>(i * 214733u + 1u) & 0x7F7FFFFFu;
        float f;
        std::memcpy(&f, &bits, sizeof f);
        const auto back = parseFloat(toString(f));
        ASSERT_TRUE(back.has_value()) << toString(f);
        ASSERT_EQ(*back, f) << toString(f);

        // Unsigned multiplication wraps, which scatters the patterns over 64 bits. The mask plays
        // the same part here for double's sign and lowest exponent bit.
        const uint64_t dbits = (i * 0x9E3779B97F4A7C15ull) & 0x7FEFFFFFFFFFFFFFull;
        double d;
        std::memcpy(&d, &dbits, sizeof d);
        const auto dback = parseDouble(toString(d));
        ASSERT_TRUE(dback.has_value()) << toString(d);
        ASSERT_EQ(*dback, d) << toString(d);
    }
}

TEST(Format, ParseFloatingPoint) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Range errors are not parse errors: 1e400 gives infinity and 1e-400 gives 0. A comma is
    // accepted between digits but not in front.
    const std::vector<Case> cases = {
        {"1.5", 1.5},
        {"  -2.25 ", -2.25},
        {"\t+3\n", 3.0},
        {"1e3", 1000.0},
        {"1E+03", 1000.0},
        {"2.5e-3", 0.0025},
        {"1,000.5", 1000.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"-0", -0.0},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
        {"1e-400", 0.0},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"-infinity", -std::numeric_limits<double>::infinity()},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"0x10", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"inf", std::nullopt},
        {"nan(1)", std::nullopt},
        {"1 2", std::nullopt},
        {",5", std::nullopt},
        {".", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = parseDouble(c.text);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.text << '"';
        if (got) {
            EXPECT_EQ(*got, *c.expected) << c.text;
            // -0.0 == 0.0 holds, so the sign bit is compared on its own.
            EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected)) << c.text;
        }
    }
    // The value 1e-401 is below the smallest double and becomes 0; 400 nines are above the largest
    // and become infinity. Both come from long digit strings, without an exponent.
    EXPECT_EQ(parseDouble("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(parseDouble(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*parseDouble(" NaN ")));
    EXPECT_EQ(parseFloat("2.99"), 2.99f);
    // 2^24 + 1 lies halfway between two floats, 16777216 and 16777218; the tie goes to the even
    // one.
    EXPECT_EQ(parseFloat("16777217"), 16777216.0f); // rounded once, straight to float
    EXPECT_EQ(parseFloat("3.5e38"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseFloat("1e-50"), 0.0f);
    EXPECT_FALSE(parseFloat("1f").has_value());
}

TEST(Format, ParseIntegers) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // An integer out of range gives no value, unlike the floating-point parsers, which give
    // infinity. INT32_MIN has to parse although its magnitude is one above the largest int.
    const std::vector<Case> cases = {
        {"42", 42},
        {" -17 ", -17},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"1.0", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"+-1", std::nullopt},
        {"+", std::nullopt},
        {"0x1", std::nullopt},
        {"1 000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseInt(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(parseInt64(" 9223372036854775807"), INT64_MAX);
    EXPECT_FALSE(parseInt64("9223372036854775808").has_value());
}

} // namespace
} // namespace engine
