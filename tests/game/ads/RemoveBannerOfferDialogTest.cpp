// The remove-banner offer's text in the scene's shape: the dialog on its
// panel, the label below it with only its font localised. The hours are
// filled into the current language's text at each opening and again when
// another language is applied while it is open; a text id with no text
// falls back to the label's own text.
#include "../localization/LocalizationTestUtil.h"

#include "engine/ui/UiText.h"
#include "game/ads/RemoveBannerForXController.h"
#include "game/ads/RemoveBannerOfferDialog.h"
#include "game/localization/OnlyLocalizeFont.h"

using namespace localization_test;

namespace {

constexpr int kOfferText = 4200;

class RemoveBannerOfferDialogTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        files["English"] = languageFile({{1, "Play"}, {kOfferText, "No banner for [x]24[y] hours"}});
        files["German"] = languageFile({{1, "Spielen"}, {kOfferText, "[y]24[x] Stunden ohne Banner"}});
    }
    // The dialog's panel, closed, with its label below it.
    void build(int textId) {
        start();
        container({"English", "German"});
        languages = manager();
        auto* controller = add<game::RemoveBannerForXController>("RemoveBanner");
        game::PurchasableItem item;
        item.durationOfTurnOff = 6;
        controller->removeAdsForXItem = item;
        panel = world().createObject("Panel");
        panel->setActive(false);
        engine::GameObject* text = world().createObject("Text", panel);
        label = text->addComponent<engine::UiText>();
        label->text = "The label's own [x]24[y]";
        text->addComponent<game::OnlyLocalizeFont>();
        dialog = panel->addComponent<game::RemoveBannerOfferDialog>();
        dialog->dialog_text = label;
        dialog->textId = textId;
        frames(2);
    }
    void switchTo(const std::string& language) {
        languages->SwitchToLanguage(language, true);
        frames(5);
    }

    game::LanguageManager* languages = nullptr;
    engine::GameObject* panel = nullptr;
    engine::UiText* label = nullptr;
    game::RemoveBannerOfferDialog* dialog = nullptr;
};

TEST_F(RemoveBannerOfferDialogTest, TheLanguagesTextIsFilledAtOpeningAndAgainWhenTheLanguageChanges) {
    build(kOfferText);
    panel->setActive(true);
    frames(1);
    EXPECT_EQ(label->text, "No banner for 6 hours");
    switchTo("German");
    EXPECT_EQ(label->text, "6 Stunden ohne Banner") << "not refilled when the language was applied";
    panel->setActive(false);
    switchTo("English");
    panel->setActive(true);
    frames(1);
    EXPECT_EQ(label->text, "No banner for 6 hours") << "not refilled at the next opening";
}

TEST_F(RemoveBannerOfferDialogTest, AnIdWithNoTextFallsBackToTheLabelsOwn) {
    build(kOfferText + 1);
    panel->setActive(true);
    frames(1);
    EXPECT_EQ(label->text, "The label's own 6");
}

} // namespace
