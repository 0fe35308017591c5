#include "engine/util/StringHash.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace engine {
namespace {

TEST(StringHash, KnownVectors) {
    struct Case {
        std::string_view text;
        uint32_t hash;
    };
    // The first two are the reference values; the rest come from an
    // independent implementation of the same rule.
    const std::vector<Case> cases = {
        {"", 0x162A16FEu},
        {"abc", 0x418632AAu},
        {"a", 0x162CB7BDu},
        {"ab", 0x412F7A47u},
        {"Hello, World", 0x61D2BF92u},
        {"\xC3\xA9t\xC3\xA9", 0xE6FB949Au},      // "été": one code unit per letter
        {"\xF0\x9F\x98\x80", 0x43217CB1u},       // U+1F600: a surrogate pair
        {"Level_01/room.json", 0x5BE613E4u},
    };
    for (const auto& c : cases) EXPECT_EQ(stringHash(c.text), c.hash) << c.text;
}

TEST(StringHash, StopsAtTheFirstNul) {
    using namespace std::string_view_literals;
    EXPECT_EQ(stringHash("ab\0cd"sv), stringHash("ab"sv));  // NUL at an even position
    EXPECT_EQ(stringHash("a\0bc"sv), stringHash("a"sv));    // NUL at an odd position
    EXPECT_EQ(stringHash("\0abc"sv), stringHash(""sv));
    EXPECT_NE(stringHash("abd"sv), stringHash("abc"sv));
}

TEST(StringHash, Utf16InputMatchesUtf8Input) {
    EXPECT_EQ(stringHash(std::u16string_view(u"\u00e9t\u00e9")), stringHash("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(stringHash(std::u16string_view(u"\U0001F600x")), stringHash("\xF0\x9F\x98\x80x"));
}

TEST(StringHash, HexWithoutLeadingZeros) {
    EXPECT_EQ(toHexUpper(0), "0");
    EXPECT_EQ(toHexUpper(0xF), "F");
    EXPECT_EQ(toHexUpper(0xABC), "ABC");
    EXPECT_EQ(toHexUpper(0x0162A16Fu), "162A16F");
    EXPECT_EQ(toHexUpper(0x162A16FEu), "162A16FE");
    EXPECT_EQ(toHexUpper(0xFFFFFFFFu), "FFFFFFFF");
}

} // namespace
} // namespace engine
