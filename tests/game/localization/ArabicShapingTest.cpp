// The shell's Arabic texts as the game lays them out, against the glyphs
// HarfBuzz and FriBidi give for the same font and text on their own
// (data/arabic-shaping.json, written by scripts/arabic_shaping_fixture.py);
// a filled placeholder puts digits, a run of their own, inside the Arabic.
#include "support/LevelTestUtil.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiText.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizeMe.h"
#include "game/localization/ScriptableTextContainer.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

class ArabicShapingTest : public level_test::LevelFixture {
protected:
    // The engine starts with the shipped content folder, and the font catalogue is loaded from
    // that content, so the order of these lines matters.
    void SetUp() override {
        LevelFixture::SetUp();
        shippedContent = std::filesystem::path(DESKBOUND_SOURCE_DIR) / "content";
        startEngine();
        engine::FontLibrary::shared().loadCatalogue(engine->content());
    }
    // The font library is shared by the whole process, so it is emptied here to keep these fonts
    // out of later tests.
    void TearDown() override {
        engine::FontLibrary::shared().clear();
        LevelFixture::TearDown();
    }
};

TEST_F(ArabicShapingTest, TheShellsArabicTextsMatchHarfBuzzAndFriBidiGlyphForGlyph) {
    std::ifstream in(std::filesystem::path(DESKBOUND_SOURCE_DIR) / "tests/game/localization/data/arabic-shaping.json");
    const nlohmann::json fixture = nlohmann::json::parse(in);
    // An empty list would let the loop below pass without checking a single text.
    ASSERT_FALSE(fixture["texts"].empty());

    // The language is stored, and the object kept inactive, until the text container is set up;
    // the language manager then starts with Arabic.
    store().setString("CurrentLanguage", "Arabic");
    auto* holder = world().createObject("Managers");
    holder->setActive(false);
    auto* texts = holder->addComponent<game::ScriptableTextContainer>();
    texts->languagesSos = {{"English", "English", false}, {"Arabic", "العربية", true}};
    holder->addComponent<game::LanguageManager>();
    holder->setActive(true);
    frames(5);
    ASSERT_EQ(texts->currentLanguage, "Arabic");
    const std::shared_ptr<const engine::Font> font = engine::FontLibrary::shared().find(*texts->specialSlot("Arabic"));
    ASSERT_TRUE(font);

    for (const nlohmann::json& expected : fixture["texts"]) {
        const int id = expected["id"].get<int>();
        SCOPED_TRACE(expected["text"].get<std::string>());
        ASSERT_TRUE(texts->find(id)) << "the fixture names text " << id;
        // Glyphs can only be compared for the same text, so a changed translation stops here with
        // a hint and not with a list of wrong numbers.
        ASSERT_EQ(texts->find(id)->textData, expected["text"].get<std::string>()) << "run the fixture script again";

        auto* go = world().createObject("Label");
        go->setActive(false);
        auto* label = go->addComponent<engine::UiText>();
        label->fontSize = 48;
        // Without wrapping, and with the 4000 wide box below, each text stays on one line, which
        // the check on the line count confirms.
        label->wrap = false;
        auto* localized = go->addComponent<game::LocalizeMe>();
        localized->textId = id;
        // Only some entries have a placeholder; the pair is the text to find and the text to put
        // in its place.
        if (expected.contains("replace"))
            localized->replaceTexts = {{expected["replace"][0].get<std::string>(), expected["replace"][1].get<std::string>()}};
        go->setActive(true);
        ASSERT_TRUE(label->rightToLeft);
        const engine::TextLayoutResult* layout = label->layoutFor({4000, 200});
        ASSERT_NE(layout, nullptr);
        ASSERT_EQ(layout->lines.size(), 1u);
        std::vector<uint32_t> glyphs;
        for (const engine::PlacedGlyph& g : layout->glyphs) {
            // A glyph number has meaning only within its own font face, so a glyph from a fallback
            // face could match by number and still be wrong.
            ASSERT_EQ(layout->faces[g.face], font->face(false, false).face) << "every glyph from the Arabic face";
            glyphs.push_back(g.glyphId);
        }
        // The order counts too: the glyphs run from left to right on screen, although the text is
        // read from right to left.
        EXPECT_EQ(glyphs, expected["glyphs"].get<std::vector<uint32_t>>()) << "left to right, as drawn";
    }
}

} // namespace
