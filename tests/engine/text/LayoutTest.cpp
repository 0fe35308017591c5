/*
 * Checks how TextLayout turns a text, settings and a rect into lines and placed glyphs: wrapping
 * per script, alignment, spacing, overflow, best fit and preferred size. Expected widths are
 * mostly measured with the same layout code through widthOf(), so the tests compare results with
 * each other instead of with fixed font metrics. The last tests pass unusable numbers and a
 * missing font and expect finite or empty results.
 */
#include "TextTestUtil.h"

#include "engine/text/Utf32.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace text_test {
namespace {

using namespace engine;

// Measures the text on one line. With wrapping off, the zero rect does not limit the width.
float widthOf(const std::string& text, float size = 24) {
    TextSettings s = settings(size);
    s.wrap = false;
    return TextLayout::layout(text, s, {0, 0}).width;
}

// Gives the byte offset in the source text at which each line starts. These are not character
// counts: a Chinese character advances them by three. The height of 1000 leaves ample room for the
// lines in these tests.
std::vector<uint32_t> starts(const std::string& text, float width, TextSettings s = settings()) {
    return TextLayout::layout(text, s, {width, 1000}).lineStartBytes();
}

TEST(Wrapping, LineStartIndicesOfAParagraph) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    // The rect is just wide enough for the longer of the first two lines, and the assertions below
    // make sure one more word would not fit. The first line has 19 letters and spaces plus the
    // space at the break, so the second starts at 20; that one has 19 plus a space, so the third
    // starts at 40.
    const float w = std::max(widthOf("The quick brown fox"), widthOf("jumps over the lazy")) + 1;
    ASSERT_GT(widthOf("The quick brown fox jumps"), w);
    ASSERT_GT(widthOf("jumps over the lazy dog"), w);
    EXPECT_EQ(starts(text, w), (std::vector<uint32_t>{0, 20, 40}));

    TextLayoutResult r = TextLayout::layout(text, settings(), {w, 1000});
    ASSERT_EQ(r.lines.size(), 3u);
    // firstChar counts characters and sourceIndex counts bytes. They agree here because the text
    // is plain ASCII.
    EXPECT_EQ(r.lines[1].firstChar, 20u);
    EXPECT_EQ(r.lines[1].sourceIndex, 20u);
    for (const TextLine& l : r.lines) EXPECT_LE(l.width, w);
    // Trailing spaces take no room: the first line is as wide as its words.
    EXPECT_NEAR(r.lines[0].width, widthOf("The quick brown fox"), 0.5f);
}

TEST(Wrapping, BreakRulesPerScript) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<uint32_t> starts;
    };
    const float ideograph = widthOf("你");
    // The offsets follow from UTF-8 sizes. Three ideographs of 3 bytes fill a line, so lines start
    // at 0, 9 and 18. In the punctuation case the full stop would be fourth and may not start a
    // line, so it takes the third ideograph down with it and the line starts at 6. Five Arabic
    // letters of 2 bytes and a space give 11. In "a\nb<br>c" the tag fills bytes 3 to 6, so c
    // starts at 7. A final break opens an empty line, and an empty text still has one line.
    const Case cases[] = {
        // Between ideographs; byte offsets of the 4th and 7th character.
        {"cjk", "你好世界你好世界", ideograph * 3 + 1, {0, 9, 18}},
        // Closing punctuation stays with the ideograph before it.
        {"cjk punctuation", "你好世。界", ideograph * 3 + 1, {0, 6}},
        // A joined Arabic word wider than the rect is never split.
        {"arabic word", "بالعالمبالعالم", 10, {0}},
        // Arabic words still break at spaces.
        {"arabic words", "مرحبا بالعالم", widthOf("بالعالم") + 1, {0, 11}},
        // Other words wider than the rect are split by character.
        {"long latin word", "WWWWWW", widthOf("WW") + 1, {0, 2, 4}},
        // Breaks in the text start lines; <br> is one.
        {"breaks", "a\nb<br>c", 1000, {0, 2, 7}},
        {"crlf", "a\r\nb", 1000, {0, 3}},
        {"final break", "a\n", 1000, {0, 2}},
        {"empty", "", 1000, {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(starts(c.text, c.width), c.starts) << c.name;
}

TEST(Wrapping, ArabicLinesRunRightToLeftAndKeepEveryLetter) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += i ? " مرحبا" : "مرحبا";
    // A width of 0 turns wrapping off, which gives the glyph count of the unbroken text to compare
    // with.
    TextLayoutResult whole = TextLayout::layout(text, settings(), {0, 0});
    TextLayoutResult wrapped = TextLayout::layout(text, settings(), {200, 0});
    ASSERT_GT(wrapped.lines.size(), 3u);
    // Only the spaces at line ends are dropped.
    EXPECT_EQ(wrapped.glyphs.size() + wrapped.lines.size() - 1, whole.glyphs.size());
    // The glyph index is not reset between lines: glyphs are stored line by line, and each pass
    // continues where the last one stopped. Reaching the end of the list afterwards proves that no
    // glyph falls outside the lines.
    size_t g = 0;
    for (size_t l = 0; l < wrapped.lines.size(); ++l) {
        const TextLine& line = wrapped.lines[l];
        EXPECT_TRUE(line.rightToLeft);
        EXPECT_NEAR(line.x, 0, 0.01f);
        // Glyphs run from left to right on screen, so in right-to-left text their character
        // indices must fall. Starting at the largest value lets the first glyph of each line pass.
        uint32_t previous = UINT32_MAX;
        for (; g < wrapped.glyphs.size() && wrapped.glyphs[g].charIndex < line.endChar; ++g) {
            EXPECT_GE(wrapped.glyphs[g].charIndex, line.firstChar);
            EXPECT_LT(wrapped.glyphs[g].charIndex, previous) << "line " << l;
            previous = wrapped.glyphs[g].charIndex;
        }
    }
    EXPECT_EQ(g, wrapped.glyphs.size());
}

TEST(Wrapping, OffWhenTheFlagIsOffOrTheRectHasNoWidth) {
    TextSettings s = settings();
    s.wrap = false;
    EXPECT_EQ(starts("one two three", 5, s).size(), 1u);
    EXPECT_EQ(starts("one two three", 0).size(), 1u);
}

TEST(Alignment, HorizontalAndVertical) {
    TextSettings s = settings();
    const Vec2 rect{400, 200};
    const float w = widthOf("Hello");
    struct Case {
        HorizontalAlignment h;
        float x;
    };
    for (const Case& c : {Case{HorizontalAlignment::Left, 0}, Case{HorizontalAlignment::Center, (400 - w) / 2},
                          Case{HorizontalAlignment::Right, 400 - w}}) {
        s.horizontal = c.h;
        TextLayoutResult r = TextLayout::layout("Hello", s, rect);
        EXPECT_NEAR(r.lines[0].x, c.x, 0.5f) << static_cast<int>(c.h);
        // Glyph positions already include the line's offset, so a caller must not add line.x to
        // them again.
        EXPECT_NEAR(r.glyphs[0].x, c.x, 0.5f) << static_cast<int>(c.h);
    }
    s.horizontal = HorizontalAlignment::Left;
    for (VerticalAlignment v : {VerticalAlignment::Top, VerticalAlignment::Middle, VerticalAlignment::Bottom}) {
        s.vertical = v;
        TextLayoutResult r = TextLayout::layout("Hello", s, rect);
        // Middle leaves half of the unused height above the text and Bottom leaves all of it
        // there.
        const float expected = v == VerticalAlignment::Top ? 0 : v == VerticalAlignment::Middle ? (200 - r.height) / 2 : 200 - r.height;
        EXPECT_NEAR(r.lines[0].top, expected, 0.5f) << static_cast<int>(v);
    }
}

TEST(Alignment, JustifiedStretchesAllButTheLastLineOfAParagraph) {
    TextSettings s = settings();
    s.horizontal = HorizontalAlignment::Justified;
    // The extra 30 pixels are the slack that justifying has to spread over the first line. They
    // must stay too narrow for "jumps", or the text would not break where the test needs it.
    const float w = widthOf("The quick brown fox") + 30;
    TextLayoutResult r = TextLayout::layout("The quick brown fox jumps over", s, {w, 1000});
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_NEAR(r.lines[0].width, w, 0.5f);
    // The last glyph of the first line ends at the right edge.
    const PlacedGlyph* last = nullptr;
    // The loop runs on without a break, so it ends with the last glyph that belongs to the first
    // line.
    for (const PlacedGlyph& g : r.glyphs)
        if (g.charIndex < r.lines[1].firstChar) last = &g;
    ASSERT_NE(last, nullptr);
    // A glyph's x is its left side, so the width of the line's final letter, an x, is added to
    // reach the right edge.
    EXPECT_NEAR(last->x + (widthOf("x") - 0), w, 1.0f);
    EXPECT_NEAR(r.lines[1].x, 0, 0.01f);
    EXPECT_LT(r.lines[1].width, w);
}

TEST(Spacing, LineAndCharacterSpacing) {
    TextSettings s = settings();
    TextLayoutResult one = TextLayout::layout("a\nb", s, {0, 0});
    s.lineSpacing = 2;
    TextLayoutResult two = TextLayout::layout("a\nb", s, {0, 0});
    // Line spacing multiplies the line advance, so a value of 2 puts the second line twice as far
    // down and doubles the total height.
    EXPECT_NEAR(two.lines[1].top, 2 * one.lines[1].top, 0.01f);
    EXPECT_NEAR(two.height, 2 * one.height, 0.01f);

    s = settings();
    const float plain = TextLayout::layout("abcd", s, {0, 0}).width;
    s.characterSpacing = 5;
    // The spacing is added after each of the four characters, the last included: 4 * 5 = 20.
    EXPECT_NEAR(TextLayout::layout("abcd", s, {0, 0}).width, plain + 20, 0.01f);
}

TEST(Overflow, ModesAtARectOfOneAndAHalfLines) {
    const std::string text = "one two three";
    // Wide enough for the longest word but not for two words, so the text wraps to three lines of
    // one word each.
    const float w = widthOf("three") + 2;
    TextSettings s = settings();
    const float lineHeight = TextLayout::layout("x", s, {0, 0}).height;
    // One whole line fits in the height and the second does not, so the two cutting modes keep one
    // line while the others keep three.
    const Vec2 rect{w, lineHeight * 1.5f};
    struct Case {
        TextOverflow mode;
        size_t lines;
        bool truncated;
    };
    for (const Case& c : {Case{TextOverflow::Overflow, 3, false}, Case{TextOverflow::Masked, 3, false},
                          Case{TextOverflow::Truncate, 1, true}, Case{TextOverflow::Ellipsis, 1, true}}) {
        s.overflow = c.mode;
        TextLayoutResult r = TextLayout::layout(text, s, rect);
        EXPECT_EQ(r.lines.size(), c.lines) << static_cast<int>(c.mode);
        EXPECT_EQ(r.truncated, c.truncated) << static_cast<int>(c.mode);
        // The height is compared just for results of one line; the modes that keep three lines are
        // meant to exceed the rect.
        EXPECT_LE(r.lines.size() == 1 ? r.height : 0, rect.y);
    }
    s.overflow = TextOverflow::Truncate;
    EXPECT_EQ(TextLayout::layout(text, s, rect).glyphs.size(), 3u); // "one"

    // The ellipsis replaces what does not fit on the last kept line.
    s.overflow = TextOverflow::Ellipsis;
    TextLayoutResult r = TextLayout::layout(text, s, rect);
    ASSERT_FALSE(r.glyphs.empty());
    EXPECT_EQ(r.chars.back().codePoint, U'\u2026');
    // The glyph is checked as well as the character, so an ellipsis that is recorded but drawn as
    // a missing glyph would fail.
    EXPECT_EQ(r.glyphs.back().glyphId, face(kDejaVu)->glyphIndex(U'\u2026'));
    EXPECT_LE(r.lines[0].width, w + 0.5f);

    // Nothing fits: nothing is kept.
    s.overflow = TextOverflow::Truncate;
    EXPECT_TRUE(TextLayout::layout(text, s, {w, 2}).glyphs.empty());
}

TEST(BestFit, PicksTheLargestSizeThatFits) {
    TextSettings s = settings();
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 60;
    const Vec2 rect{200, 60};
    const std::string text = "A label that has to fit in its box";
    TextLayoutResult r = TextLayout::layout(text, s, rect);
    // A size strictly between the limits shows that the search settled on the rect and not on one
    // of its bounds.
    EXPECT_GT(r.size, 8);
    EXPECT_LT(r.size, 60);
    EXPECT_LE(r.height, rect.y + 0.5f);
    // The chosen size is the largest that fits if the same text one size up is too tall.
    TextSettings bigger = settings(r.size + 1);
    EXPECT_GT(TextLayout::layout(text, bigger, rect).height, rect.y);

    // Short text gets the largest size; text that never fits the smallest.
    EXPECT_EQ(TextLayout::layout("Hi", s, {400, 400}).size, 60);
    EXPECT_EQ(TextLayout::layout(text, s, {10, 5}).size, 8);
}

TEST(PreferredSize, UnwrappedWidthAndWrappedHeight) {
    TextSettings s = settings();
    const Vec2 wide = TextLayout::preferredSize("one two", s, 0);
    EXPECT_NEAR(wide.x, widthOf("one two"), 0.01f);
    // The limit of one word makes the text wrap, which doubles the height, while the reported
    // width stays that of the unwrapped text.
    const Vec2 narrow = TextLayout::preferredSize("one two", s, widthOf("one") + 1);
    EXPECT_NEAR(narrow.x, wide.x, 0.01f);
    EXPECT_NEAR(narrow.y, 2 * wide.y, 0.01f);
}

TEST(Layout, BadSettingsFromDataAreKeptInRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float size, lineSpacing, characterSpacing;
        Vec2 rect;
        bool glyphs;
    };
    // The last column says whether glyphs are expected. A size that is zero, negative or not a
    // number lays out nothing, while a huge one is cut to at most 1000. Bad spacing or a bad rect
    // must not lose the text, and in no case may a position or measure stop being finite.
    const Case cases[] = {
        {"nan size", nan, 1, 0, {100, 100}, false},
        {"zero size", 0, 1, 0, {100, 100}, false},
        {"negative size", -5, 1, 0, {100, 100}, false},
        {"huge size", 1e9f, 1, 0, {100, 100}, true},
        {"nan spacing", 20, nan, nan, {100, 100}, true},
        {"infinite rect", 20, 1, 0, {inf, nan}, true},
        {"negative rect", 20, -3, 0, {-50, -50}, true},
    };
    for (const Case& c : cases) {
        TextSettings s = settings(c.size);
        s.lineSpacing = c.lineSpacing;
        s.characterSpacing = c.characterSpacing;
        TextLayoutResult r = TextLayout::layout("two words", s, c.rect);
        EXPECT_EQ(!r.glyphs.empty(), c.glyphs) << c.name;
        EXPECT_TRUE(std::isfinite(r.width) && std::isfinite(r.height)) << c.name;
        EXPECT_LE(r.size, 1000) << c.name;
        for (const PlacedGlyph& g : r.glyphs) EXPECT_TRUE(std::isfinite(g.x) && std::isfinite(g.y)) << c.name;
        EXPECT_TRUE(std::isfinite(TextLayout::preferredSize("two words", s, c.rect.x).y)) << c.name;
    }
    // Drawing a huge glyph stays within its atlas page.
    TextLayoutResult big = TextLayout::layout("W", settings(1e9f), {0, 0});
    Image image(300, 300);
    TextPainter::draw(big, image, {0, 0});
    EXPECT_GT(ink(image, 0, 0, 300, 300), 0);

    TextSettings fit = settings();
    fit.bestFit = true;
    fit.minSize = nan;
    fit.maxSize = -4;
    // Neither bound is usable, so the size comes out as 1, even though the rect has room for far
    // more.
    EXPECT_EQ(TextLayout::layout("Hi", fit, {400, 400}).size, 1);
}

TEST(Layout, WithoutAFontNothingIsLaidOut) {
    // Default settings carry no font. Unlike an empty text with a font, which still has one line,
    // this gives no lines at all, so a caller cannot count on a first line.
    TextSettings s;
    TextLayoutResult r = TextLayout::layout("text", s, {100, 100});
    EXPECT_TRUE(r.glyphs.empty());
    EXPECT_TRUE(r.lines.empty());
}

} // namespace
} // namespace text_test
