/*
 * Checks conversion between UTF-8 and UTF-16 in both directions, and case helpers that touch ASCII
 * letters only. Malformed input never fails a conversion: bad parts become U+FFFD and the text
 * after them is kept.
 */
#include "engine/util/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Utf, RoundTripsValidText) {
    // The explicit length 10 keeps the text past its NUL, where a plain literal would end.
    const std::vector<std::string> texts = {
        "", "plain ASCII", "\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC 5", "\xF0\x9F\x98\x80 and \xF0\x90\x80\x80",
        "\xEF\xBF\xBF", std::string("nul\0inside", 10),
    };
    for (const auto& t : texts) {
        EXPECT_TRUE(isValidUtf8(t)) << t;
        EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(t)), t) << t;
    }
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits 0x3D give D83D and its lower ten 0x200
    // give DE00.
    EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string(u"\xD83D\xDE00"));
    EXPECT_EQ(utf8ToUtf16("A\xC3\xA9\xE2\x82\xAC"), std::u16string(u"A\u00E9\u20AC"));
}

TEST(Utf, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string input;
        std::u16string expected;
    };
    // A cut but so far valid sequence yields one replacement. If the second byte is already out of
    // range for its lead, as 80 is after E0, each byte yields its own.
    const std::vector<Case> cases = {
        {"\x80", u"\uFFFD"},                        // stray continuation byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},              // overlong lead, then a stray byte
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},    // overlong three-byte form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},    // encoded surrogate
        {"\xF0\x9F\x98", u"\uFFFD"},                // cut four-byte sequence: one maximal subpart
        {"\xE2\x82" "A", u"\uFFFDA"},               // cut sequence followed by ASCII
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\xFF" "b", u"\uFFFDb"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(isValidUtf8(c.input));
        EXPECT_EQ(utf8ToUtf16(c.input), c.expected);
    }
}

TEST(Utf, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(utf16ToUtf8(u"\xD800"), "\xEF\xBF\xBD");
    // The literal is split because a hex escape would swallow the a as another digit.
    EXPECT_EQ(utf16ToUtf8(u"\xDC00" "a"), "\xEF\xBF\xBD" "a");
    EXPECT_EQ(utf16ToUtf8(u"\xD83D" "x"), "\xEF\xBF\xBD" "x");
}

TEST(Utf, AsciiCaseHelpers) {
    EXPECT_EQ(toUpperInvariant("abc-\xC3\xA9-Z9"), "ABC-\xC3\xA9-Z9"); // non-ASCII left alone
    EXPECT_EQ(toLowerInvariant("ABC-\xC3\x89-z9"), "abc-\xC3\x89-z9");
    EXPECT_TRUE(equalsIgnoreCase("Hello", "hELLO"));
    EXPECT_TRUE(equalsIgnoreCase("", ""));
    EXPECT_FALSE(equalsIgnoreCase("a", "ab"));
    // These two differ by 0x20, just as A and a do, so flipping that bit without a letter check
    // would match them.
    EXPECT_FALSE(equalsIgnoreCase("[", "{")); // only letters fold
}

} // namespace
} // namespace engine
