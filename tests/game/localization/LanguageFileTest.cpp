// The language files: what a document must look like to apply, how its
// entries are read, and that the export reads back to the same texts.
#include "game/localization/LanguageFile.h"

#include <gtest/gtest.h>

namespace {

using game::LanguageFile;

TEST(LanguageFileTest, DocumentsThatDoNotApply) {
    // In order: an XML declaration, a comment before the root, loose text inside the root, a
    // comment inside the root, a line left open, and an empty document. The first four are refused
    // although a general XML parser would accept them, so a language file must be kept free of
    // such extras.
    const char* bad[] = {
        "<?xml version=\"1.0\"?><root><line id=\"1\">a</line></root>",
        "<!-- texts --><root><line id=\"1\">a</line></root>",
        "<root><line id=\"1\">a</line>stray text</root>",
        "<root><line id=\"1\">a</line><!-- a comment --></root>",
        "<root><line id=\"1\">a</root>",
        "",
    };
    for (const char* xml : bad) {
        SCOPED_TRACE(xml);
        std::string error;
        EXPECT_FALSE(LanguageFile::read(xml, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(LanguageFileTest, EntriesAreReadByTheirIdAttribute) {
    std::string error;
    // Entries with an unusable id are skipped without failing the document: "9x" is not wholly a
    // number, 99999999999 is above the 32-bit limit of 2147483647, and one has no id. Spaces
    // around an id are dropped, a negative id counts, and of two entries with id 7 the later one
    // wins.
    auto texts = LanguageFile::read(R"(<anything>
  <line size="1.0" id="7">first</line>
  <line size="1.0" id="7">second</line>
  <line id=" 8 ">spaced id</line>
  <line id="9x">bad id</line>
  <line>no id</line>
  <line id="99999999999">too large</line>
  <other id="-3">any element name</other>
  <line id="10">A &amp; B &lt;3 <b>bold</b>
second line</line>
</anything>)",
                                    error);
    ASSERT_TRUE(texts) << error;
    // Bodies are kept as written, so entities stay escaped and inner tags and line breaks survive.
    const std::map<std::int32_t, std::string> expected{
        {7, "second"}, {8, "spaced id"}, {-3, "any element name"}, {10, "A &amp; B &lt;3 <b>bold</b>\nsecond line"}};
    EXPECT_EQ(*texts, expected);
}

TEST(LanguageFileTest, TheExportWritesEachTextsOwnIdAndReadsBack) {
    // The ids are out of order and include 0, so an export that numbered texts by position or
    // sorted them would be noticed.
    const std::vector<game::LanguageFileEntry> entries{
        {308, "Brass key"}, {0, "Fish & chips <3"}, {12, "Press <b>here</b> > there"}, {5, "a <b>broken tag"},
        {6, "Salt &amp; <b>pepper</b> & more"}};
    const std::string xml = LanguageFile::write(entries);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(xml.rfind("<root>\n<line size=\"1.0\" id=\"308\">Brass key</line>", 0), 0u) << xml;
    std::string error;
    auto back = LanguageFile::read(xml, error);
    ASSERT_TRUE(back) << error << "\n" << xml;
    EXPECT_EQ(back->at(308), "Brass key");
    EXPECT_EQ(back->at(0), "Fish &amp; chips &lt;3");
    EXPECT_EQ(back->at(12), "Press <b>here</b> &gt; there") << "tags stay tags";
    EXPECT_EQ(back->at(5), "a &lt;b&gt;broken tag") << "a tag that is not well-formed becomes text";
    EXPECT_EQ(back->at(6), "Salt &amp; <b>pepper</b> &amp; more") << "an entity is not escaped twice";
    // The map returned by read is sorted by id, so the order in the file has to be checked
    // separately.
    EXPECT_EQ(LanguageFile::idsInOrder(xml), (std::vector<std::int32_t>{308, 0, 12, 5, 6}));
}

} // namespace
