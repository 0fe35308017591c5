// Placeholder labels in the player's language: the text the label names,
// written again on a language switch (also while the object was off), in the
// language's font and direction, and drawn in that font.
#include "game/localization/LocalizationTestUtil.h"

#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteImage.h"
#include "engine/render/SpriteRenderer.h"
#include "game/localization/LocalizedPlaceholder.h"

namespace {

using localization_test::LocalizationFixture;

class LocalizedPlaceholderTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        files["English"] = localization_test::languageFile({{1, "Play"}, {6000, "Door"}});
        files["German"] = localization_test::languageFile({{1, "Spielen"}, {6000, "Tür"}});
        files["Arabic"] = localization_test::languageFile({{1, "العب"}, {6000, "باب"}});
        start();
        texts = container();
        languages = manager();
    }
    // A placeholder room object named `name` whose label is the text `textId`.
    engine::SpriteRenderer* object(const char* name, int textId) {
        auto* go = world().createObject(name);
        go->setActive(false);
        auto* sprite = go->addComponent<engine::SpriteRenderer>();
        sprite->setSprite(engine::SpriteImage::placeholder(name));
        go->addComponent<game::LocalizedPlaceholder>()->textId = textId;
        go->setActive(true);
        return sprite;
    }
    void switchTo(const char* language) {
        languages->SwitchToLanguage(language, true);
        frames(5);
        ASSERT_EQ(texts->currentLanguage, language);
    }
    static int ink(const engine::Image& image) {
        int n = 0;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                if (image.pixel(x, y).r < 100) ++n;
        return n;
    }

    game::ScriptableTextContainer* texts = nullptr;
    game::LanguageManager* languages = nullptr;
};

TEST_F(LocalizedPlaceholderTest, TheLabelFollowsTheLanguage) {
    switchTo("English");
    engine::SpriteRenderer* door = object("RoomDoorTrigger", 6000);
    EXPECT_EQ(door->label, "Door");
    EXPECT_EQ(door->labelFont, "Fonts/Default");
    EXPECT_FALSE(door->labelRightToLeft);

    switchTo("German");
    EXPECT_EQ(door->label, "Tür");
    EXPECT_EQ(door->labelLanguage, "German");

    // Switched while the object is off: it catches up when it shows again.
    door->gameObject()->setActive(false);
    switchTo("Arabic");
    EXPECT_EQ(door->label, "Tür");
    door->gameObject()->setActive(true);
    EXPECT_EQ(door->label, languages->GetFixedArabicText(std::string("باب")));
    EXPECT_EQ(door->labelFont, "special_font_arabic");
    EXPECT_TRUE(door->labelRightToLeft);

    switchTo("English");
    EXPECT_EQ(door->label, "Door");
    EXPECT_FALSE(door->labelRightToLeft);
}

TEST_F(LocalizedPlaceholderTest, AnUnknownTextLeavesTheLabelEmptyNeverTheName) {
    switchTo("English");
    engine::SpriteRenderer* none = object("CellInternal12", 987654);
    EXPECT_EQ(none->label, "");
    engine::SpriteRenderer* unset = object("DrawerReactions", -1);
    EXPECT_EQ(unset->label, "");
}

TEST_F(LocalizedPlaceholderTest, EnabledBeforeTheTextsWereReadItLooksAgainWhenItStarts) {
    switchTo("German");
    const engine::Handle<game::ScriptableTextContainer> held = game::ScriptableTextContainer::instance;
    game::ScriptableTextContainer::instance = nullptr;
    engine::SpriteRenderer* early = object("Door", 6000);
    EXPECT_EQ(early->label, "");
    game::ScriptableTextContainer::instance = held;
    frames(2);
    EXPECT_EQ(early->label, "Tür");
    switchTo("English");
    EXPECT_EQ(early->label, "Door") << "and follows a switch from then on";
}

TEST_F(LocalizedPlaceholderTest, TheLabelIsDrawnInTheLanguagesFont) {
    switchTo("German");
    engine::SpriteRenderer* door = object("Door", 6000);
    const engine::PlaceholderLabel written{door->label, door->labelFont, door->labelLanguage, door->labelRightToLeft};
    const engine::Color fill{0.9f, 0.9f, 0.8f, 1};
    const engine::Image inFont = engine::PlaceholderArt::draw(written, fill, engine::PlaceholderShape::Rounded, 160, 120);
    EXPECT_GT(ink(inFont), 40) << "the label's pixels";

    // Without the font the built-in bitmap font writes it: another picture.
    engine::PlaceholderLabel unloaded = written;
    unloaded.font = "Fonts/NotLoaded";
    unloaded.language = "Klingon";
    engine::FontLibrary::shared().remove("Fonts/Default");
    engine::FontLibrary::shared().remove("Fonts/Outline");
    const engine::Image inBitmap = engine::PlaceholderArt::draw(unloaded, fill, engine::PlaceholderShape::Rounded, 160, 120);
    EXPECT_GT(ink(inBitmap), 40);
    EXPECT_NE(inFont, inBitmap);

    switchTo("English");
    EXPECT_EQ(door->label, "Door");
}

} // namespace
