// The item-name table and the item-name label.
#include "game/localization/LocalizationTestUtil.h"

#include "engine/log/Log.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiText.h"
#include "game/localization/ItemsLocalizationController.h"
#include "game/localization/SingleAssetNameLocalizationHolder.h"

namespace {

class ItemNamesTest : public localization_test::LocalizationFixture {};

TEST_F(ItemNamesTest, TheTableIsReadWhenTheComponentStartsAndTheFirstKeyDecides) {
    // Room A1_Note is listed twice: its first value "x" is not a number and the second, 309, is.
    // Expecting id 0 for it further down proves that the later entry is ignored rather than used
    // as a fallback.
    writeContent("items.json", R"({"localizationData": [
        {"localizationKey": "Room A1_Key", "localizationData": "308"},
        {"localizationKey": "Room A1_Note", "localizationData": "x"},
        {"localizationKey": "Room A1_Note", "localizationData": "309"},
        {"localizationKey": "Room A1_Lamp", "localizationData": ""}]})");
    writeContent("bad.json", R"({"localizationData": [{"localizationKey": 3}]})");
    start();
    std::string catalogue = R"({"entries": [{"address": "Items", "file": "items.json", "type": "json"},
                                           {"address": "Bad", "file": "bad.json", "type": "json"}]})";
    // This replaces the catalogue.json that start() wrote, so initializeContent has to run after
    // it for the addresses Items and Bad to be found.
    writeContent("catalogue.json", catalogue);
    ASSERT_TRUE(engine->initializeContent());

    auto* table = add<game::ItemsLocalizationController>("Items");
    table->itemNamesJson = "Items";
    EXPECT_EQ(table->GetLocalizationID("Room A1_Key"), 0) << "nothing before the start";
    frames(1);
    // Id 0 covers three different situations: a value that is no number ("x"), an empty value, and
    // a missing key. The text tells them apart, because a missing key gives the word "Null" while
    // an empty value stays empty.
    struct Case {
        const char* key;
        int id;
        const char* value;
    } cases[] = {{"Room A1_Key", 308, "308"}, {"Room A1_Note", 0, "x"}, {"Room A1_Lamp", 0, ""},
                 {"Room A1_Door", 0, "Null"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(table->GetLocalizationID(c.key), c.id);
        EXPECT_EQ(table->GetLocalizationForKey(c.key), c.value);
        // "Null" marks the one missing key in these cases, so Contains must be true even for the
        // lamp, whose value is empty.
        EXPECT_EQ(table->Contains(c.key), std::string(c.value) != "Null");
    }
    // Called on the class, in a test that creates no text container: the item name comes back as
    // passed in, although the table holds 308 for its key.
    EXPECT_EQ(game::ItemsLocalizationController::GetItemName("Room A1", "Key"), "Key");

    engine::LogCapture log;
    table->itemNamesJson = "Bad";
    // Reading again on the same component must fail as a whole, since the key in bad.json is a
    // number and not a string.
    table->FromJson();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "item names Bad"));
    EXPECT_EQ(table->GetLocalizationID("Room A1_Key"), 308) << "a bad table keeps the one read before";
    EXPECT_FALSE(table->ReadTable("not json"));
}

TEST_F(ItemNamesTest, TheLabelTakesTheStoredLanguagesFontAndShapesArabic) {
    start();
    auto* texts = container();
    texts->specialFonts[3] = "special_font_korean";
    auto* go = world().createObject("ItemName");
    auto* label = go->addComponent<engine::UiText>();
    auto* holder = go->addComponent<game::SingleAssetNameLocalizationHolder>();
    holder->itemNameText = label;

    // Only the stored setting changes here, not the container's current language, so the label's
    // font must come from the store at the time of the call.
    store().setString("CurrentLanguage", "Korean");
    holder->SetItemNameText("열쇠");
    EXPECT_EQ(label->font, "special_font_korean");
    EXPECT_FALSE(label->bold);
    EXPECT_EQ(label->text, "열쇠");

    store().setString("CurrentLanguage", "English");
    holder->SetItemNameText("Key");
    EXPECT_EQ(label->font, "Fonts/Default");
    // The Korean name switched bold off on this same label, so going back to a default font has to
    // switch it on again.
    EXPECT_TRUE(label->bold);

    // The lower-case id is deliberate input: the label accepts it. The name begins with Latin
    // letters, so a direction guessed from the first letter would be left to right; the expected
    // right-to-left line has to come from the language.
    store().setString("CurrentLanguage", "arabic");
    holder->SetItemNameText("OK مفتاح");
    EXPECT_TRUE(engine::TextLayout::layout(label->text, label->settings(1), {1000, 100}).lines.at(0).rightToLeft)
        << "an Arabic name runs from the right";
}

} // namespace
