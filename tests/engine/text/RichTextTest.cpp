/*
 * Parses marked-up strings and checks the styled characters that come out: their text, colour,
 * size, weight and position in the source. The helpers fix the base style and turn the result back
 * into UTF-8, so most cases read as an input string and an expected one. The last test covers the
 * content checks, which list suspicious tags in a text without laying it out.
 */
#include "engine/text/RichText.h"
#include "engine/text/Utf32.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace text_test {
namespace {

using namespace engine;

// Joins the code points and drops the styles, so a <br> shows up in the result as a newline.
std::string visible(const std::vector<StyledChar>& chars) {
    std::u32string s;
    for (const StyledChar& c : chars) s += c.codePoint;
    return encodeUtf8(s);
}

// Fixes the base style to white, size 20, neither bold nor italic. That is where the 20 expected
// for unstyled characters below comes from.
std::vector<StyledChar> parse(std::string_view text, bool tags = true) {
    return RichText::parse(text, tags, Color{1, 1, 1, 1}, 20, false, false);
}

TEST(RichText, TagsAreRemovedAndUnknownOrMalformedTagsStayText) {
    struct Case {
        std::string in, out;
    };
    // A tag with a bad value stays as text, but its closing tag is still removed:
    // "<color=#12>x</color>" leaves "<color=#12>x". A stray "<" must not swallow a real tag after
    // it, as in "1 <2 <b>3</b>".
    const Case cases[] = {
        {"<b>bold</b> and <i>it</i>", "bold and it"},
        {"<color=#FF0000>red</color>", "red"},
        {"<color=\"blue\">x</color><size=30>y</size>", "xy"},
        {"one<br>two<BR/>three", "one\ntwo\nthree"},
        {"<u>under</u>", "<u>under</u>"},
        {"<color=#12>x</color>", "<color=#12>x"},
        {"<size=big>x", "<size=big>x"},
        {"a < b > c", "a < b > c"},
        {"<b", "<b"},
        {"1 <2 <b>3</b>", "1 <2 3"},
        {"</b>close only", "close only"},
    };
    for (const Case& c : cases) EXPECT_EQ(visible(parse(c.in)), c.out) << c.in;
    // With tags switched off even known ones are kept as written.
    EXPECT_EQ(visible(parse("<b>x</b><br>", false)), "<b>x</b><br>");
}

TEST(RichText, StylesNestAndClosingRestores) {
    auto chars = parse("a<color=#00FF0080>b<color=red>c</color>d</color><size=40><b>e</b></size>f");
    ASSERT_EQ(visible(chars), "abcdef");
    EXPECT_FALSE(chars[0].tagColor);
    // Alpha is the last pair of digits: hex 80 is 128, so 128 / 255.
    EXPECT_EQ(chars[1].color, (Color{0, 1, 0, 128.0f / 255}));
    EXPECT_EQ(chars[2].color, (Color{1, 0, 0, 1}));
    // Closing the inner red brings back the enclosing green, not the base colour.
    EXPECT_EQ(chars[3].color, (Color{0, 1, 0, 128.0f / 255}));
    EXPECT_TRUE(chars[3].tagColor);
    EXPECT_FALSE(chars[4].tagColor);
    EXPECT_EQ(chars[4].size, 40);
    EXPECT_TRUE(chars[4].bold);
    EXPECT_EQ(chars[5].size, 20);
    EXPECT_FALSE(chars[5].bold);
    // Source positions skip the tags.
    EXPECT_EQ(chars[1].sourceByte, 18u);
    EXPECT_EQ(chars[1].sourceIndex, 18u);
}

TEST(RichText, ColourForms) {
    // In the three-digit form each digit stands for a doubled pair, so f means FF.
    EXPECT_EQ(RichText::parseColor("#fff"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(RichText::parseColor("#000000FF"), (Color{0, 0, 0, 1}));
    EXPECT_EQ(RichText::parseColor("Orange"), (Color{1, 165.0f / 255, 0, 1}));
    // Quotes around the value are dropped, and both spellings name the same colour.
    EXPECT_EQ(RichText::parseColor("'grey'"), RichText::parseColor("gray"));
    EXPECT_FALSE(RichText::parseColor("#GG0000"));
    EXPECT_FALSE(RichText::parseColor("chartreuse-ish"));
    EXPECT_FALSE(RichText::parseColor(""));
}

// Each tag the shipped texts may use, with what it does to the text it holds.
TEST(RichText, EachTagIsLaidOutAndNoneIsPrinted) {
    struct Case {
        const char* text;
        const char* shown;
        float size;
        bool bold, italic;
        std::optional<Color> color; // of the last character; none: the text's own
    };
    const Color red{1, 0, 0, 1};
    // Tags that are not closed apply to the end of the text, and a size may carry a px suffix.
    const Case cases[] = {
        {"a<br>b", "a\nb", 20, false, false, {}},
        {"a<br/>b", "a\nb", 20, false, false, {}},
        {"a<br />b", "a\nb", 20, false, false, {}},
        {"a<BR>b", "a\nb", 20, false, false, {}},
        {"<b>b</b>", "b", 20, true, false, {}},
        {"<i>b</i>", "b", 20, false, true, {}},
        {"<color=red>b</color>", "b", 20, false, false, red},
        {"<color=#FF0000>b", "b", 20, false, false, red},
        {"<size=40>b</size>", "b", 40, false, false, {}},
        {"<size=40px>b", "b", 40, false, false, {}},
        {"<b><i><size=30><color=red>b</color></size></i></b>", "b", 30, true, true, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto chars = parse(c.text);
        EXPECT_EQ(visible(chars), c.shown);
        EXPECT_TRUE(RichText::unknownTags(c.text).empty());
        // Stops the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(chars.empty());
        const StyledChar& last = chars.back();
        EXPECT_EQ(last.size, c.size);
        EXPECT_EQ(last.bold, c.bold);
        EXPECT_EQ(last.italic, c.italic);
        EXPECT_EQ(last.tagColor, c.color.has_value());
        if (c.color) {
            EXPECT_EQ(last.color, *c.color);
        }
    }
}

TEST(RichText, ContentChecksNameUnknownAndEscapedTags) {
    struct Case {
        const char* text;
        std::vector<std::string> unknown, escaped;
    };
    // Tags are listed in order of appearance and exactly as written. An unknown tag is listed for
    // its opening and its closing, while a stray "</i>" is accepted. Escaped text counts when it
    // spells a tag, so "&lt;3" is left out.
    const Case cases[] = {
        {"plain text, 1 < 2 and 3 > 2", {}, {}},
        {"<b>known</b><br/><color=#ABC>c</color><size=12>s</size></i>", {}, {}},
        {"<u>under</u> <color=#12>x</color> <size=big>", {"<u>", "</u>", "<color=#12>", "<size=big>"}, {}},
        {"before.&lt;br/&gt;After &lt;b&gt;x&lt;/b&gt;", {}, {"&lt;br/&gt;", "&lt;b&gt;", "&lt;/b&gt;"}},
        {"fish &amp; chips &lt;3 &lt; 4 &gt; 2", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::unknownTags(c.text), c.unknown);
        EXPECT_EQ(RichText::escapedTags(c.text), c.escaped);
    }
}

} // namespace
} // namespace text_test
