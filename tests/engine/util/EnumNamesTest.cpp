/*
 * Tests name printing, parsing and value listing on EnumInfo tables written by hand. Each enum
 * gets a specialization whose names array pairs values with texts; enumName, parseEnum and
 * enumValues read it by type. An isFlags member switches printing to combinations of names, and
 * tables without that member are treated as plain enums. The closing loops send printed names back
 * through the parser.
 */
#include "engine/util/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
namespace {

enum class Door { Closed, Open, Locked = 5 };
enum class Access : uint8_t { None = 0, Read = 1, Write = 2, Execute = 4, All = 7 };
enum class Temperature : int8_t { Cold = -1, Warm = 1, Mild = 1 };

} // namespace

// The enums are in an unnamed namespace, but a specialization has to stand in a namespace that
// encloses the template, so the unnamed one is closed here and opened again after the tables.
template <>
struct EnumInfo<Door> {
    static constexpr std::array names{
        std::pair{Door::Closed, std::string_view("Closed")},
        std::pair{Door::Open, std::string_view("Open")},
        std::pair{Door::Locked, std::string_view("Locked")},
    };
};

template <>
struct EnumInfo<Access> {
    static constexpr std::array names{
        std::pair{Access::None, std::string_view("None")},       std::pair{Access::Read, std::string_view("Read")},
        std::pair{Access::Write, std::string_view("Write")},     std::pair{Access::Execute, std::string_view("Execute")},
        std::pair{Access::All, std::string_view("All")},
    };
    static constexpr bool isFlags = true;
};

template <>
struct EnumInfo<Temperature> {
    static constexpr std::array names{
        std::pair{Temperature::Cold, std::string_view("Cold")},
        std::pair{Temperature::Warm, std::string_view("Warm")},
        std::pair{Temperature::Mild, std::string_view("Mild")},
    };
};

namespace {

TEST(EnumNames, NamesAndUnknownValues) {
    EXPECT_EQ(enumName(Door::Open), "Open");
    EXPECT_EQ(enumName(Door::Locked), "Locked");
    EXPECT_EQ(enumName(Door(3)), "3");
    EXPECT_EQ(enumName(Temperature(-5)), "-5");
    EXPECT_EQ(enumName(Temperature::Mild), "Warm"); // same value: the first name wins
}

TEST(EnumNames, FlagNames) {
    EXPECT_EQ(enumName(Access(3)), "Read, Write");
    EXPECT_EQ(enumName(Access(5)), "Read, Execute");
    EXPECT_EQ(enumName(Access::All), "All");
    EXPECT_EQ(enumName(Access::None), "None");
    EXPECT_EQ(enumName(Access(8)), "8");
    // 9 is Read plus 8; the number replaces the whole text instead of giving "Read, 8".
    EXPECT_EQ(enumName(Access(9)), "9"); // a bit without a name
}

TEST(EnumNames, Parse) {
    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<Door> expected;
    };
    // A number needs no matching enumerator, so 42 and -1 become Door values, but it must fit the
    // underlying int: 99999999999 does not. "Open, Closed" is 1 | 0 and gives Open. An empty item
    // after a comma fails the whole text.
    const std::vector<Case> cases = {
        {"Open", false, Door::Open},
        {" Open\t", false, Door::Open},
        {"open", false, std::nullopt},
        {"oPEN", true, Door::Open},
        {"5", false, Door::Locked},
        {"42", false, Door(42)},
        {"-1", false, Door(-1)},
        {"+2", false, Door(2)},
        {"Open, Closed", false, Door::Open},
        {"", false, std::nullopt},
        {"   ", false, std::nullopt},
        {"Opened", false, std::nullopt},
        {"Open,", false, std::nullopt},
        {"1.5", false, std::nullopt},
        {"+-1", false, std::nullopt},
        {"Open Closed", false, std::nullopt},
        {"99999999999", false, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseEnum<Door>(c.text, c.ignoreCase), c.expected) << '"' << c.text << '"';

    EXPECT_EQ(parseEnum<Access>("Read, Write"), Access(3));
    EXPECT_EQ(parseEnum<Access>("Read,4"), Access(5));
    // uint8_t ends at 255, and neither 300 nor -1 is cut down to fit.
    EXPECT_FALSE(parseEnum<Access>("300").has_value()); // beyond the underlying type
    EXPECT_FALSE(parseEnum<Access>("-1").has_value());
    EXPECT_EQ(parseEnum<Temperature>("Cold"), Temperature::Cold);
}

TEST(EnumNames, ValuesAreOrderedByUnsignedValue) {
    static_assert(enumValues<Door>().size() == 3);
    const auto doors = enumValues<Door>();
    EXPECT_EQ((std::vector<Door>{doors.begin(), doors.end()}),
              (std::vector<Door>{Door::Closed, Door::Open, Door::Locked}));
    // -1 is 0xFF unsigned, so it sorts last, as in .NET.
    const auto temps = enumValues<Temperature>();
    // Warm and Mild are both 1 and keep their table order.
    EXPECT_EQ((std::vector<Temperature>{temps.begin(), temps.end()}),
              (std::vector<Temperature>{Temperature::Warm, Temperature::Mild, Temperature::Cold}));
    for (Access a : enumValues<Access>()) EXPECT_EQ(parseEnum<Access>(enumName(a)), a);
    for (Door d : enumValues<Door>()) EXPECT_EQ(parseEnum<Door>(enumName(d)), d);
}

} // namespace
} // namespace engine
