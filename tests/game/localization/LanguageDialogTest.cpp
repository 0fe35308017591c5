// The language list: its buttons, taps with and without a font download,
// and the marker that follows the language the game shows.
#include "game/localization/LocalizationTestUtil.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "engine/text/TextLayout.h"
#include "game/ui/ChooseLanguageDialog.h"
#include "game/ui/LanguageButton.h"

namespace {

using localization_test::LocalizationFixture;

class LanguageDialogTest : public LocalizationFixture {
protected:
    void ready(std::vector<std::string> listed = {"English", "German", "Korean", "Arabic", "Thai"}) {
        start();
        texts = container(std::move(listed));
        texts->optimizedFonts = {"special_font_arabic", "", "special_font_chinese", "special_font_korean",
                                 "special_font_japanese", "", ""};
        store().setString("CurrentLanguage", "English");
        languages = manager();
    }
    // The dialog with `buttons` buttons for `list`, shown.
    void build(size_t buttons, std::vector<game::LanguagesSO> list) {
        auto* go = world().createObject("Dialog");
        go->setActive(false);
        behind = world().createObject("Behind")->addComponent<engine::CanvasGroup>();
        holder = world().createObject("Holder", go);
        for (size_t i = 0; i < buttons; ++i) {
            auto* b = world().createObject("Button" + std::to_string(i), holder);
            b->addComponent<engine::Button>();
            auto* lb = b->addComponent<game::LanguageButton>();
            auto* on = world().createObject("On", b);
            auto* off = world().createObject("Off", b);
            auto* name = world().createObject("Name", b)->addComponent<engine::UiText>();
            name->font = "Fonts/Default";
            name->bold = true;
            lb->activeState = on;
            lb->inactiveState = off;
            lb->langNameTxt = name;
        }
        dialog = go->addComponent<game::ChooseLanguageDialog>();
        dialog->languages = std::move(list);
        dialog->holderLang = holder;
        dialog->groupsToDisable = {behind};
        go->setActive(true);
        frames(1);
    }
    game::LanguageButton* button(size_t i) { return holder->child(i)->getComponent<game::LanguageButton>(); }
    engine::UiText* name(size_t i) { return holder->child(i)->child(2)->getComponent<engine::UiText>(); }
    bool marked(size_t i) { return holder->child(i)->child(0)->activeSelf() && !holder->child(i)->child(1)->activeSelf(); }
    void tap(size_t i) { holder->child(i)->getComponent<engine::Button>()->press(); }

    game::ScriptableTextContainer* texts = nullptr;
    game::LanguageManager* languages = nullptr;
    game::ChooseLanguageDialog* dialog = nullptr;
    engine::GameObject* holder = nullptr;
    engine::CanvasGroup* behind = nullptr;
};

const std::vector<game::LanguagesSO> kList{
    {"English", "English", false}, {"German", "Deutsch", false}, {"Korean", "한국어", false},
    {"Arabic", "العربية", true},   {"Thai", "ไทย", false},        {"Vietnamese", "Tiếng Việt", false}};

TEST_F(LanguageDialogTest, ShowingTheListSetsUpOneButtonPerLanguage) {
    ready();
    build(8, kList);
    EXPECT_FALSE(holder->child(6)->activeSelf());
    EXPECT_FALSE(holder->child(7)->activeSelf()) << "buttons past the list are hidden";
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(name(1)->text, "Deutsch");
    EXPECT_EQ(name(1)->font, "Fonts/Default") << "other languages keep the text's own font";
    EXPECT_TRUE(name(1)->bold);
    EXPECT_EQ(name(2)->font, "special_font_korean");
    EXPECT_FALSE(name(2)->bold);
    EXPECT_EQ(name(3)->font, "special_font_arabic");
    EXPECT_TRUE(engine::TextLayout::layout(name(3)->text, name(3)->settings(1), {1000, 100}).lines.at(0).rightToLeft);
    EXPECT_EQ(button(5)->currentLanguageId, "Vietnamese");
    EXPECT_FALSE(behind->interactable);
    dialog->gameObject()->setActive(false);
    EXPECT_TRUE(behind->interactable);
}

TEST_F(LanguageDialogTest, TapsSwitchAtOnceOrAfterTheirFont) {
    ready();
    build(6, kList);
    tap(1);
    EXPECT_EQ(texts->currentLanguage, "German") << "German switches at once";
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(0));

    store().setString("special_font_korean", "sss");
    tap(2);
    frames(5);
    EXPECT_EQ(texts->currentLanguage, "Korean") << "a stored marker skips the download";
    EXPECT_TRUE(marked(2));

    doubles.device->reach = platform::Reachability::None;
    tap(4);
    frames(3);
    EXPECT_EQ(doubles.device->toasts.back(), game::LanguageButton::kNoInternetToast);
    EXPECT_TRUE(marked(2)) << "the marker stays on the language shown";
}

TEST_F(LanguageDialogTest, AFontWhoseContentIsAlreadyThereSwitchesWithoutAMarker) {
    fonts["special_font_vietnamese"] = localization_test::kLatinFont;
    files["Vietnamese"] = localization_test::languageFile({{1, "Chơi"}});
    ready({"English", "Vietnamese"});
    build(6, kList);
    tap(5);
    frames(5);
    EXPECT_EQ(texts->currentLanguage, "Vietnamese");
    EXPECT_FALSE(store().hasKey("special_font_vietnamese")) << "nothing was downloaded, so no marker";
    EXPECT_TRUE(marked(5));
}

TEST_F(LanguageDialogTest, AFailedFontLeavesTheMarkerOnTheLanguageShown) {
    fonts["special_font_korean"] = "/nonexistent/font.ttf";
    ready();
    store().setString("special_font_korean", "sss");
    build(6, kList);
    tap(2);
    frames(5);
    EXPECT_EQ(texts->currentLanguage, "English");
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(2));
}

} // namespace
