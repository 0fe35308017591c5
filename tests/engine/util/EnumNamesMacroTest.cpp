// Tables written with DESKBOUND_ENUM_NAMES and DESKBOUND_ENUM_FLAG_NAMES.
#include "engine/util/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace enum_macro_test {

enum class Weather : int8_t { Storm = -2, Rain = -1, Dry = 0, Sunny = 7 };
// Admin is bit 31, which would be negative in a signed 32-bit type, and ReadWrite is the union of
// Read and Write.
enum class Permission : uint32_t { None = 0, Read = 1, Write = 2, ReadWrite = 3, Admin = 0x80000000u };
enum class Wide : int64_t { Lowest = std::numeric_limits<int64_t>::min(), Highest = std::numeric_limits<int64_t>::max() };
enum class Size { Small, Medium, Default = Medium, Large };
enum Tone { Low, High }; // unscoped

struct Vault {
    enum class Lock { Open, Shut };
};

namespace hidden {
enum class Season { Spring, Autumn };
}
using Season = hidden::Season; // named through an alias

} // namespace enum_macro_test

// Placed at global scope with qualified names, ahead of the tests that read the tables through
// engine::EnumInfo. Storm, Rain and Sunny give the table negative values and a gap.
DESKBOUND_ENUM_NAMES(enum_macro_test::Weather, Storm, Rain, Dry, Sunny);
DESKBOUND_ENUM_FLAG_NAMES(enum_macro_test::Permission, None, Read, Write, ReadWrite, Admin);
DESKBOUND_ENUM_NAMES(enum_macro_test::Wide, Lowest, Highest);
// Listed out of declaration order, with an alias: the table keeps this order.
DESKBOUND_ENUM_NAMES(enum_macro_test::Size, Large, Medium, Default, Small);
DESKBOUND_ENUM_NAMES(enum_macro_test::Tone, Low, High);
DESKBOUND_ENUM_NAMES(enum_macro_test::Vault::Lock,
                     Open, // comments and line breaks inside the list are not part of the names
                     Shut);
DESKBOUND_ENUM_NAMES(enum_macro_test::Season, Spring, Autumn);

namespace enum_macro_test {
namespace {

using engine::enumName;
using engine::parseEnum;

// Flattens a table to numbers and owned strings so that tables of different enums can be compared
// alike. long long holds each value used here; Admin stays 0x80000000 because its underlying type
// is unsigned.
template <class E>
std::vector<std::pair<long long, std::string>> tableOf() {
    std::vector<std::pair<long long, std::string>> out;
    for (const auto& [value, name] : engine::EnumInfo<E>::names)
        out.emplace_back(static_cast<long long>(value), std::string(name));
    return out;
}

using Table = std::vector<std::pair<long long, std::string>>;

TEST(EnumNamesMacro, TablesHoldEachEnumeratorWithItsNameInListOrder) {
    EXPECT_EQ(tableOf<Weather>(), (Table{{-2, "Storm"}, {-1, "Rain"}, {0, "Dry"}, {7, "Sunny"}}));
    EXPECT_EQ(tableOf<Permission>(),
              (Table{{0, "None"}, {1, "Read"}, {2, "Write"}, {3, "ReadWrite"}, {0x80000000LL, "Admin"}}));
    EXPECT_EQ(tableOf<Wide>(), (Table{{std::numeric_limits<int64_t>::min(), "Lowest"},
                                      {std::numeric_limits<int64_t>::max(), "Highest"}}));
    EXPECT_EQ(tableOf<Size>(), (Table{{2, "Large"}, {1, "Medium"}, {1, "Default"}, {0, "Small"}}));
    EXPECT_EQ(tableOf<Tone>(), (Table{{0, "Low"}, {1, "High"}}));
    EXPECT_EQ(tableOf<Vault::Lock>(), (Table{{0, "Open"}, {1, "Shut"}}));
    // An alias names the same type, so the table written for Season is found through
    // hidden::Season.
    EXPECT_EQ(tableOf<hidden::Season>(), (Table{{0, "Spring"}, {1, "Autumn"}}));

    static_assert(!engine::EnumInfo<Weather>::isFlags);
    static_assert(engine::EnumInfo<Permission>::isFlags);
    // names is a constant, so its const is removed before comparing types. The array has four
    // entries for three distinct values, as Default has its own.
    static_assert(std::is_same_v<std::remove_cv_t<decltype(engine::EnumInfo<Size>::names)>,
                                 std::array<std::pair<Size, std::string_view>, 4>>);
    EXPECT_EQ(engine::enumNameList<Size>(), "Large, Medium, Default, Small");
}

TEST(EnumNamesMacro, PrintsNamesAndNumbersOfUnknownValues) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    // The texts are made here because the rows use different enum types. Weather(-128) has an
    // int8_t base and must print as a number, not a character.
    const std::vector<Case> cases = {
        {enumName(Weather::Storm), "Storm"},
        {enumName(Weather::Sunny), "Sunny"},
        {enumName(Weather(3)), "3"},
        {enumName(Weather(-128)), "-128"},
        {enumName(Wide::Lowest), "Lowest"},
        {enumName(Wide(5)), "5"},
        {enumName(Size::Default), "Medium"}, // equal values: the first listed name
        {enumName(Size(9)), "9"},
        {enumName(High), "High"},
        {enumName(Vault::Lock::Shut), "Shut"},
        {enumName(Vault::Lock(2)), "2"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(EnumNamesMacro, FlagTablesPrintNamedBitsAndNumbersOfUnnamedOnes) {
    struct Case {
        uint32_t bits;
        const char* expected;
    };
    // ReadWrite covers bits 1 and 2 at once, so 0x80000003 prints as two names, not three. If a
    // bit is left without a name, no names are printed: 5 would be Read plus 4, so the whole
    // number appears.
    const std::vector<Case> cases = {
        {0, "None"},
        {1, "Read"},
        {3, "ReadWrite"},           // a named combination beats its bits
        {0x80000001u, "Read, Admin"}, // bits in value order
        {0x80000003u, "ReadWrite, Admin"},
        {4, "4"},          // a bit without a name
        {5, "5"},          // a named bit beside an unnamed one
        {0x80000000u, "Admin"},
    };
    for (const auto& c : cases) EXPECT_EQ(enumName(Permission(c.bits)), c.expected) << c.bits;

    EXPECT_TRUE(engine::isEnumValue<Permission>(0x80000003LL));
    EXPECT_FALSE(engine::isEnumValue<Permission>(4));
    // -1 does not fit the unsigned base, so it is refused rather than wrapped to a value with each
    // bit set.
    EXPECT_FALSE(engine::isEnumValue<Permission>(-1));
}

TEST(EnumNamesMacro, ParsesNamesNumbersAndLists) {
    EXPECT_EQ(parseEnum<Weather>("Rain"), Weather::Rain);
    EXPECT_EQ(parseEnum<Weather>(" Sunny "), Weather::Sunny);
    EXPECT_EQ(parseEnum<Weather>("sunny"), std::nullopt);
    EXPECT_EQ(parseEnum<Weather>("sunny", true), Weather::Sunny);
    EXPECT_EQ(parseEnum<Weather>("-2"), Weather::Storm);
    EXPECT_EQ(parseEnum<Weather>("Drizzle"), std::nullopt);
    EXPECT_EQ(parseEnum<Weather>("Weather::Rain"), std::nullopt);
    EXPECT_EQ(parseEnum<Size>("Default"), Size::Medium);
    EXPECT_EQ(parseEnum<Tone>("High"), High);
    EXPECT_EQ(parseEnum<Vault::Lock>("Shut"), Vault::Lock::Shut);
    // List items are combined with OR even without isFlags: 0 | 1 is 1, which is Shut.
    EXPECT_EQ(parseEnum<Vault::Lock>("Open, Shut"), Vault::Lock(1));
    EXPECT_EQ(parseEnum<Wide>("Highest"), Wide::Highest);
    // The magnitude 9223372036854775808 is one more than int64_t's largest value, so it cannot be
    // read as a positive int64_t and then negated.
    EXPECT_EQ(parseEnum<Wide>("-9223372036854775808"), Wide::Lowest);

    EXPECT_EQ(parseEnum<Permission>("Read, Admin"), Permission(0x80000001u));
    EXPECT_EQ(parseEnum<Permission>("Write,1"), Permission::ReadWrite);
    EXPECT_EQ(parseEnum<Permission>("Read,"), std::nullopt);

    // Every name printed reads back as its value.
    for (const auto& [value, name] : engine::EnumInfo<Permission>::names) EXPECT_EQ(parseEnum<Permission>(name), value);
    // Texts of two names, such as "Write, Admin" for 0x80000002, have to survive the trip too.
    for (uint32_t bits : {0x80000001u, 0x80000002u, 0x80000003u})
        EXPECT_EQ(parseEnum<Permission>(enumName(Permission(bits))), Permission(bits));
}

// A list the helper refuses stops compilation: here, a template argument
// that is not a constant.
template <std::size_t Enumerators, class List>
concept ListAccepted = requires {
    typename std::integral_constant<
        std::size_t, engine::enum_detail::namedEnumerators(std::array<Weather, Enumerators>{}, List::text).size()>;
};

// Carries a string literal as a template argument. That needs a structural type, so the array is
// public and holds the characters themselves, and N includes the ending null.
template <std::size_t N>
struct Text {
    char chars[N];
    // Not explicit, so that ListOf<"Rain"> converts the literal by itself.
    constexpr Text(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
    }
};

template <Text T>
struct ListOf {
    // Leaves out the ending null, which would otherwise be part of the last name.
    static constexpr std::string_view text{T.chars, sizeof(T.chars) - 1};
};

TEST(EnumNamesMacro, RefusesListsThatAreNotOneDistinctNamePerValue) {
    // These are settled while compiling; running the test adds nothing. The first argument is the
    // number of values. An array of two holds equal values and is still accepted, so what is
    // refused here depends on the count and the text.
    static_assert(ListAccepted<2, ListOf<"Rain, Dry">>);
    static_assert(ListAccepted<1, ListOf<"  Rain  ">>);
    static_assert(ListAccepted<2, ListOf<"_a1, B_2">>);
    static_assert(!ListAccepted<2, ListOf<"Rain, Rain">>); // twice
    static_assert(!ListAccepted<2, ListOf<"Rain">>);       // fewer names than values
    static_assert(!ListAccepted<1, ListOf<"Rain, Dry">>);  // more names than values
    static_assert(!ListAccepted<2, ListOf<"Rain, Dry,">>); // an empty name
    static_assert(!ListAccepted<2, ListOf<"Rain, 1">>);
    static_assert(!ListAccepted<2, ListOf<"Rain, Weather::Dry">>);
    static_assert(!ListAccepted<1, ListOf<"Rain Dry">>);
    SUCCEED();
}

} // namespace
} // namespace enum_macro_test
