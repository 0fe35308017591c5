/*
 * Checks which glyphs a text turns into and in what order they stand. Arabic shaping and
 * bidirectional ordering are compared with reference results kept in a JSON fixture, and
 * language-specific Han forms with fixed glyph ids. The remaining tests lay text out and look at
 * the placed glyphs: their position, face, source character and synthetic styles. The reference
 * ids belong to particular font files, so a different build of those fonts can change them.
 */
#include "TextTestUtil.h"

#include "engine/text/BidiParagraph.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextFields.h"
#include "engine/text/TextShaper.h"
#include "engine/text/Utf32.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace text_test {
namespace {

using namespace engine;

// A missing or broken fixture makes the parser throw, so the test fails instead of comparing
// against empty data.
nlohmann::json fixture() {
    std::ifstream in(std::string(DESKBOUND_SOURCE_DIR) + "/tests/engine/text/fixtures/arabic.json");
    return nlohmann::json::parse(in);
}

// Returns the first glyph placed for a character, or null if there is none. The pointer refers
// into r.glyphs, so r must outlive it.
const PlacedGlyph* glyphOf(const TextLayoutResult& r, uint32_t charIndex) {
    for (const PlacedGlyph& g : r.glyphs)
        if (g.charIndex == charIndex) return &g;
    return nullptr;
}

TEST(ArabicShaping, GlyphIdsAndClustersMatchHbShape) {
    const nlohmann::json f = fixture();
    auto font = FontFace::open(f["font"].get<std::string>());
    ASSERT_TRUE(font);
    const std::u32string text = decodeUtf8(f["shapeText"].get<std::string>());
    std::vector<ShapedGlyph> glyphs = TextShaper::shape(*font, text, 0, text.size(), true, 32);
    ASSERT_EQ(glyphs.size(), f["shape"].size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(glyphs[i].glyphId, f["shape"][i]["glyph"].get<uint32_t>()) << i;
        EXPECT_EQ(glyphs[i].cluster, f["shape"][i]["cluster"].get<uint32_t>()) << i;
    }
    // Joined forms: the shaped ids are not the letters' own glyphs.
    EXPECT_NE(glyphs.back().glyphId, font->glyphIndex(text[0]));

    // The layout places the same glyphs from left to right.
    TextLayoutResult r = TextLayout::layout(f["shapeText"].get<std::string>(), settings(32, single(kArabic)), {0, 0});
    ASSERT_EQ(r.glyphs.size(), glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(r.glyphs[i].glyphId, glyphs[i].glyphId) << i;
        // Neighbours may share a position, as combining marks can, so x must not decrease but need
        // not grow.
        if (i > 0) {
            EXPECT_GE(r.glyphs[i].x, r.glyphs[i - 1].x) << i;
        }
    }
    EXPECT_TRUE(r.lines[0].rightToLeft);
}

// Han characters whose Japanese and Chinese forms are different glyphs of
// one font: the language tag picks the form (hb-shape --language gives the ids).
TEST(LanguageShaping, TheTextsLanguagePicksItsGlyphFormsAndTheCurrentLanguageStandsIn) {
    const std::string text = "直骨";
    // Uses the CJK font alone, so that no fallback face can supply the glyphs and change the ids.
    const auto glyphs = [&](const std::string& tag) {
        TextSettings s = settings(32, single(kCjk));
        s.language = tag;
        std::vector<uint32_t> ids;
        for (const PlacedGlyph& g : TextLayout::layout(text, s, {0, 0}).glyphs) ids.push_back(g.glyphId);
        return ids;
    };
    EXPECT_EQ(glyphs("ja"), (std::vector<uint32_t>{27873, 45132}));
    // Both Chinese tags share the first id, 27874, and differ in the second, 45133 against 45134,
    // so the second character tells all three languages apart.
    EXPECT_EQ(glyphs("zh-Hans"), (std::vector<uint32_t>{27874, 45133}));
    EXPECT_EQ(glyphs("zh-Hant"), (std::vector<uint32_t>{27874, 45134}));

    // The tags and the current language live in the shared library, not in the fields. A field's
    // own language wins if it is registered; an unset or unknown one gives way to the current
    // language.
    FontLibrary& fonts = FontLibrary::shared();
    fonts.setLanguageTag("Chinese", "zh-Hans");
    fonts.setLanguageTag("Japanese", "ja");
    fonts.setCurrentLanguage("japanese"); // ids ignore case
    TextFields fields;
    fields.language = "Chinese";
    EXPECT_EQ(fields.settings(1).language, "zh-Hans");
    fields.language = "";
    EXPECT_EQ(fields.settings(1).language, "ja");
    fields.language = "Klingon";
    EXPECT_EQ(fields.settings(1).language, "ja");
    // With no current language there is nothing to stand in, so the tag comes out empty. This also
    // keeps the setting from leaking into later tests.
    fonts.setCurrentLanguage("");
    EXPECT_EQ(fields.settings(1).language, "");
}

TEST(Bidi, LevelsAndVisualOrderMatchFribidi) {
    const nlohmann::json f = fixture();
    const std::u32string text = decodeUtf8(f["bidiText"].get<std::string>());
    BidiParagraph bidi(text, TextDirection::Auto);
    EXPECT_TRUE(bidi.rightToLeft());
    std::vector<int> levels(bidi.levels().begin(), bidi.levels().end());
    EXPECT_EQ(levels, f["levels"].get<std::vector<int>>());
    // visualOrder lists logical indexes from left to right on the line, the same form as the
    // fixture's visualToLogical.
    EXPECT_EQ(bidi.visualOrder(0, text.size()), f["visualToLogical"].get<std::vector<int>>());
}

TEST(Bidi, DigitsInArabicKeepLeftToRightOrderAndBracketsMirror) {
    const std::string text = "مرحبا 123 بالعالم (نص)";
    TextLayoutResult r = TextLayout::layout(text, settings(24), {0, 0});
    const std::u32string cps = decodeUtf8(text);
    // Finds the x of a character's first occurrence. Code point indexes are used because charIndex
    // counts characters, not bytes.
    const auto at = [&](char32_t c) {
        const size_t i = cps.find(c);
        const PlacedGlyph* g = glyphOf(r, static_cast<uint32_t>(i));
        // A lambda that returns a value can't use ASSERT_NE, so a missing glyph is reported here
        // and -1 is returned.
        EXPECT_NE(g, nullptr) << static_cast<uint32_t>(c);
        return g ? g->x : -1.0f;
    };
    EXPECT_LT(at('1'), at('2'));
    EXPECT_LT(at('2'), at('3'));
    // The first logical letter is the rightmost; the bracketed word is leftmost.
    EXPECT_GT(at(cps[0]), at('3'));
    EXPECT_LT(at('('), at('1'));
    EXPECT_LT(at(')'), at('('));
    // Right to left, the opening bracket is drawn with the closing one's glyph.
    const PlacedGlyph* open = glyphOf(r, static_cast<uint32_t>(cps.find('(')));
    ASSERT_NE(open, nullptr);
    // The glyph keeps the index of "(" in the text even though its shape is that of ")".
    EXPECT_EQ(open->glyphId, r.faces[open->face]->glyphIndex(')'));
    EXPECT_EQ(BidiParagraph::mirror('('), U')');
    EXPECT_EQ(BidiParagraph::mirror('a'), U'a');
}

TEST(Bidi, LinesReorderOnTheirOwn) {
    // "abc DEF" with DEF right to left, split after the space: each line keeps its own order.
    const std::u32string text = U"abc \u0645\u0631\u062D xyz";
    // Indexes 0 to 3 are "abc ", 4 to 6 the Arabic letters, 7 the space and 8 to 10 "xyz".
    BidiParagraph bidi(text, TextDirection::LeftToRight);
    EXPECT_EQ(bidi.visualOrder(0, 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(bidi.visualOrder(4, 7), (std::vector<int>{6, 5, 4}));
    // In a left-to-right paragraph only the Arabic run is reversed; the space and the Latin
    // letters after it keep their order.
    EXPECT_EQ(bidi.visualOrder(4, 11), (std::vector<int>{6, 5, 4, 7, 8, 9, 10}));
    EXPECT_TRUE(bidi.visualOrder(5, 5).empty());
    // An end past the text is cut to its length, 11, so 9 to 99 gives 9 and 10.
    EXPECT_EQ(bidi.visualOrder(9, 99), (std::vector<int>{9, 10}));
}

TEST(Bidi, DirectionCanBeForced) {
    EXPECT_FALSE(BidiParagraph(U"abc", TextDirection::Auto).rightToLeft());
    EXPECT_TRUE(BidiParagraph(U"abc", TextDirection::RightToLeft).rightToLeft());
    EXPECT_FALSE(BidiParagraph(U"\u0645\u0631", TextDirection::LeftToRight).rightToLeft());
    // Empty text has no letter to take a direction from, and Auto then settles on left to right.
    EXPECT_FALSE(BidiParagraph(U"", TextDirection::Auto).rightToLeft());
    EXPECT_TRUE(BidiParagraph(U"", TextDirection::RightToLeft).visualOrder(0, 0).empty());
}

// Latin, Cyrillic and Chinese come out as one glyph per character, left to
// right, from the face that has them.
TEST(GlyphRuns, ScriptsUseTheirFaceInLogicalOrder) {
    struct Case {
        std::string text;
        std::string face;
    };
    const Case cases[] = {
        {"Hello world", kDejaVu},
        {"Привет мир", kDejaVu},
        {"你好世界", kCjk},
    };
    for (const Case& c : cases) {
        TextLayoutResult r = TextLayout::layout(c.text, settings(24), {0, 0});
        const std::u32string cps = decodeUtf8(c.text);
        ASSERT_EQ(r.glyphs.size(), cps.size()) << c.text;
        for (size_t i = 0; i < cps.size(); ++i) {
            const PlacedGlyph& g = r.glyphs[i];
            EXPECT_EQ(g.charIndex, i) << c.text;
            EXPECT_EQ(r.faces[g.face]->file(), c.face) << c.text << " " << i;
            EXPECT_EQ(g.glyphId, r.faces[g.face]->glyphIndex(cps[i])) << c.text << " " << i;
            // Glyph 0 means the face lacks the character. The comparison above would still hold if
            // both sides were 0, so this has to be checked separately.
            EXPECT_NE(g.glyphId, 0u) << c.text << " " << i;
            if (i > 0) {
                EXPECT_GT(g.x, r.glyphs[i - 1].x) << c.text;
            }
        }
        EXPECT_FALSE(r.lines[0].rightToLeft);
    }
}

TEST(GlyphRuns, BoldUsesTheBoldFaceOrSyntheticBold) {
    // The font has a bold face but no italic one, so the first A gets real bold and the third is
    // slanted artificially.
    TextLayoutResult r = TextLayout::layout("<b>A</b>A<i>A</i>", settings(24), {0, 0});
    ASSERT_EQ(r.glyphs.size(), 3u);
    EXPECT_EQ(r.faces[r.glyphs[0].face]->file(), kDejaVuBold);
    EXPECT_FALSE(r.glyphs[0].syntheticBold);
    EXPECT_EQ(r.faces[r.glyphs[1].face]->file(), kDejaVu);
    EXPECT_TRUE(r.glyphs[2].syntheticItalic); // the test font has no italic face

    // A font made by single() has no bold face, so bold has to be synthesised.
    TextLayoutResult arabic = TextLayout::layout("<b>نص</b>", settings(24, single(kArabic)), {0, 0});
    ASSERT_FALSE(arabic.glyphs.empty());
    EXPECT_TRUE(arabic.glyphs[0].syntheticBold);
}

} // namespace
} // namespace text_test
