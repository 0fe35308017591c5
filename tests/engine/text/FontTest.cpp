/*
 * Checks fonts from the single face up to the library that picks one for a text. FontFace opens a
 * face from a file or collection, Font groups styled faces with fallbacks, and FontLibrary loads
 * fonts from descriptors, plain files or a catalogue and resolves them by address or language.
 * Failed loads are expected to give null and a log line, so many tests hold a LogCapture while
 * they load.
 */
#include "TextTestUtil.h"

#include "engine/content/Catalogue.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "support/TempDir.h"

#include <fstream>

namespace text_test {
namespace {

using namespace engine;

// Binary mode writes the text byte for byte, without newline translation.
void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST(FontFace, OpensFilesAndCollectionFaces) {
    auto dejavu = FontFace::open(kDejaVu);
    ASSERT_TRUE(dejavu);
    EXPECT_EQ(dejavu->familyName(), "DejaVu Sans");
    EXPECT_GT(dejavu->ascender(20), 0);
    // The descender is a positive distance below the baseline, which is why the next line can add
    // it to the ascender. The 0.01 there allows for rounding.
    EXPECT_GT(dejavu->descender(20), 0);
    EXPECT_GE(dejavu->lineHeight(20), dejavu->ascender(20) + dejavu->descender(20) - 0.01f);

    // The second argument picks a face within a collection file; differing family names show that
    // the index is not ignored.
    auto first = FontFace::open(kCjk, 0), third = FontFace::open(kCjk, 2);
    ASSERT_TRUE(first);
    ASSERT_TRUE(third);
    EXPECT_NE(first->familyName(), third->familyName());
    EXPECT_TRUE(first->hasGlyph(U'你'));
    EXPECT_FALSE(dejavu->hasGlyph(U'你'));
}

TEST(FontFace, MissingOrBrokenFilesGiveNullAndALogLine) {
    test_support::TempDir dir;
    write(dir.path() / "junk.ttf", "not a font at all");
    LogCapture log;
    EXPECT_FALSE(FontFace::open(dir.path() / "absent.ttf"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "font file missing"));
    EXPECT_FALSE(FontFace::open(dir.path() / "junk.ttf"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "not a font"));
    // The file is good but has no face 99, so an index out of range gives null too.
    EXPECT_FALSE(FontFace::open(kCjk, 99));
}

TEST(Font, CoversWithAndWithoutFallbacks) {
    auto font = sansWithFallbacks();
    struct Case {
        std::string text;
        bool own, withFallbacks;
    };
    // Line breaks and tabs do not count as missing letters, and an empty text is covered because
    // nothing in it lacks a glyph. The Chinese case is the one that tells the two columns apart:
    // DejaVu Sans lacks it and a fallback has it.
    const Case cases[] = {
        {"Hello, Привет!", true, true},
        {"你好", false, true},
        {"مرحبا", true, true}, // DejaVu Sans has Arabic letters
        {"line\nbreak\ttab", true, true},
        {"नमस्ते", false, false}, // Devanagari: in none of them
        {"", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font->covers(c.text, false), c.own) << c.text;
        EXPECT_EQ(font->covers(c.text), c.withFallbacks) << c.text;
    }
    // A font without faces covers no letter, and asking it must not dereference the missing
    // regular face.
    EXPECT_FALSE(Font{}.covers("a"));
}

TEST(Font, StyledFacesAndSyntheticStyles) {
    Font f;
    f.regular = face(kDejaVu);
    f.bold = face(kDejaVuBold);
    // No italic or bold italic face is set, so the nearest real face is used and the rest is
    // synthesised: italic slants the regular face, and bold italic slants the real bold one
    // without emboldening it again.
    StyledFace bold = f.face(true, false), italic = f.face(false, true), both = f.face(true, true);
    EXPECT_EQ(bold.face, f.bold.get());
    EXPECT_FALSE(bold.syntheticBold);
    EXPECT_EQ(italic.face, f.regular.get());
    EXPECT_TRUE(italic.syntheticItalic);
    EXPECT_EQ(both.face, f.bold.get());
    EXPECT_TRUE(both.syntheticItalic);
    EXPECT_FALSE(both.syntheticBold);
}

// The test framework builds a new fixture for each test, so no test sees fonts or files left by
// another.
class FontLibraryTest : public ::testing::Test {
protected:
    test_support::TempDir dir;
    FontLibrary library;
};

TEST_F(FontLibraryTest, DescriptorsNameFacesFallbacksAndLanguages) {
    write(dir.path() / "arabic.font.json", R"({"file": ")" + kArabic + R"(", "languages": ["Arabic"]})");
    write(dir.path() / "sans.font.json",
          R"({"file": ")" + kDejaVu + R"(", "bold": ")" + kDejaVuBold +
              R"(", "fallbacks": ["Fonts/Arabic", "Fonts/Nowhere"], "default": true})");
    LogCapture log;
    // The Arabic font is loaded first because fallbacks are looked up among the fonts already
    // loaded. "Fonts/Nowhere" is not there, so it is logged and dropped, and the font still loads
    // with one fallback.
    ASSERT_TRUE(library.load("Fonts/Arabic", dir.path() / "arabic.font.json"));
    auto sans = library.load("Fonts/Sans", dir.path() / "sans.font.json");
    ASSERT_TRUE(sans);
    EXPECT_TRUE(log.contains("Fonts/Nowhere is not a loaded font"));
    ASSERT_EQ(sans->fallbacks.size(), 1u);
    EXPECT_EQ(sans->fallbacks[0]->file(), kArabic);
    EXPECT_TRUE(sans->bold);
    EXPECT_FALSE(sans->italic);
    EXPECT_EQ(library.defaultFont(), sans);
    // Language names match without regard to case: the descriptor says "Arabic".
    EXPECT_EQ(library.fontForLanguage("ARABIC")->name, "Fonts/Arabic");
    // With no address the language chooses the font, ahead of the default. An unknown address
    // without a language falls to the default, and a known address stands when no font claims the
    // language.
    EXPECT_EQ(library.resolve("", "arabic")->name, "Fonts/Arabic");
    EXPECT_EQ(library.resolve("Fonts/Unknown")->name, "Fonts/Sans");
    EXPECT_EQ(library.resolve("Fonts/Arabic", "Chinese")->name, "Fonts/Arabic");
}

TEST_F(FontLibraryTest, BadFontsAreLoggedAndLeftOut) {
    // Three ways for a descriptor to fail: it names a font file that does not exist, it is cut off
    // in the middle of the JSON, or it lacks the "file" entry.
    write(dir.path() / "missing.font.json", R"({"file": "/no/such/font.ttf"})");
    write(dir.path() / "broken.font.json", R"({"file": )");
    write(dir.path() / "nofile.font.json", R"({"bold": "x.ttf"})");
    LogCapture log;
    EXPECT_FALSE(library.load("Fonts/Missing", dir.path() / "missing.font.json"));
    EXPECT_TRUE(log.contains("font file missing: /no/such/font.ttf"));
    EXPECT_TRUE(log.contains("Fonts/Missing not loaded"));
    EXPECT_FALSE(library.load("Fonts/Broken", dir.path() / "broken.font.json"));
    EXPECT_FALSE(library.load("Fonts/NoFile", dir.path() / "nofile.font.json"));
    EXPECT_TRUE(log.contains("not a font descriptor"));
    EXPECT_FALSE(library.load("Fonts/Absent", dir.path() / "absent.ttf"));
    // A failed load leaves no entry behind under its address.
    EXPECT_FALSE(library.find("Fonts/Missing"));
    // With nothing loaded, texts get no font (the bitmap placeholder draws them).
    EXPECT_FALSE(library.resolve("Fonts/Missing", "Arabic"));

    // A plain font file loads as a family of one face.
    auto plain = library.load("Fonts/Plain", kDejaVu);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->covers("abc"));
}

TEST_F(FontLibraryTest, CatalogueFontsLoadUnderTheirAddresses) {
    // This test reads the content folder of the source tree, so adding or removing a catalogue
    // font changes the count of 12 expected below.
    Catalogue catalogue(std::filesystem::path(DESKBOUND_SOURCE_DIR) / "content");
    ASSERT_TRUE(catalogue.initialize());
    LogCapture log;
    EXPECT_EQ(library.loadCatalogue(catalogue), 12);
    EXPECT_FALSE(log.contains(LogLevel::Error, "font"));
    auto sans = library.defaultFont();
    ASSERT_TRUE(sans);
    EXPECT_EQ(sans->name, "Fonts/Sans");
    EXPECT_TRUE(sans->covers("Hello Привет مرحبا 你好"));
    EXPECT_TRUE(sans->bold && sans->italic && sans->boldItalic);
    EXPECT_EQ(library.fontForLanguage("Japanese")->name, "Fonts/CJK");
    EXPECT_EQ(library.fontForLanguage("Arabic")->name, "Fonts/Arabic");
    EXPECT_TRUE(library.find("Fonts/Arabic")->covers("مرحبا abc"));
    ASSERT_TRUE(library.find("special_font_korean"));
    EXPECT_TRUE(library.find("special_font_korean")->covers("선반"));
    // Fonts that name one face of a file share it, opened once; another
    // face of the same collection is a face of its own.
    const auto japanese = library.find("special_font_japanese");
    ASSERT_TRUE(japanese);
    EXPECT_EQ(japanese->regular, library.find("Fonts/CJK")->regular);
    EXPECT_NE(library.find("special_font_korean")->regular, japanese->regular);
    // Sharing holds across styles too: two families that name the same bold file hold the same
    // face.
    EXPECT_EQ(library.find("Fonts/Latin")->bold, sans->bold);
}

TEST_F(FontLibraryTest, OneCatalogueFontLoadsByAddressInALaterFrame) {
    FakeClock clock;
    FrameLoop loop(&clock, 1);
    Catalogue catalogue(std::filesystem::path(DESKBOUND_SOURCE_DIR) / "content");
    ASSERT_TRUE(catalogue.initialize());
    // The spaces and line break around the address are trimmed before the lookup, as the loaded
    // font's name shows.
    auto op = library.loadAsync(catalogue, "  Fonts/Latin \n");
    auto missing = library.loadAsync(catalogue, "Fonts/Nowhere");
    EXPECT_FALSE(op.isDone());
    // The loads finish while frames run. The limit of ten frames makes a load that never ends fail
    // the assertion below instead of hanging the test.
    for (int i = 0; i < 10 && !(op.isDone() && missing.isDone()); ++i) loop.frame();
    ASSERT_TRUE(op.succeeded()) << op.error();
    EXPECT_EQ((*op.result())->name, "Fonts/Latin");
    EXPECT_EQ(library.find("Fonts/Latin"), *op.result());
    EXPECT_FALSE(missing.succeeded());
    EXPECT_FALSE(missing.error().empty());

    // The first call removes the font and says so; the second finds nothing to remove and returns
    // false.
    EXPECT_TRUE(library.remove("Fonts/Latin"));
    EXPECT_FALSE(library.remove("Fonts/Latin"));
    EXPECT_FALSE(library.find("Fonts/Latin"));
}

} // namespace
} // namespace text_test
