// The language list: its buttons, taps with and without a font download,
// and the marker that follows the language the game shows.
#include "game/localization/LocalizationTestUtil.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/ChooseLanguageDialog.h"
#include "game/ui/GirlVersionBasedOnLanguage.h"
#include "game/ui/LogoBasedOnLanguage.h"
#include "game/ui/ScrollControllLanguages.h"
#include "game/ui/LanguageButton.h"

namespace {

using localization_test::LocalizationFixture;

// Tests call ready() first and build() second, because the dialog's buttons need the container and
// the stored language. Changes to the fixture's files and fonts maps belong before ready(), which
// writes them out through start().
class LanguageDialogTest : public LocalizationFixture {
protected:
    // The listed languages are those the container knows. They are separate from the list given to
    // the dialog: Vietnamese has a button in kList but is missing from this default, so a test
    // that switches to it passes its own list.
    void ready(std::vector<std::string> listed = {"English", "German", "Korean", "Arabic", "Thai"}) {
        start();
        texts = container(std::move(listed));
        // The position selects the language: 0 is Arabic, 2 Chinese, 3 Korean and 4 Japanese.
        // These fonts style the native names on the buttons, which is why the Korean button has
        // its font before a switch to Korean has loaded one.
        texts->optimizedFonts = {"special_font_arabic", "", "special_font_chinese", "special_font_korean",
                                 "special_font_japanese", "", ""};
        // Stored before the manager exists, so that this counts as a returning start and the
        // device language plays no part.
        store().setString("CurrentLanguage", "English");
        languages = manager();
    }
    // The dialog with `buttons` buttons for `list`, shown.
    void build(size_t buttons, std::vector<game::LanguagesSO> list) {
        auto* go = world().createObject("Dialog");
        // The dialog stays inactive until its list, holder and groups are set, because it reads
        // them when it is activated.
        go->setActive(false);
        behind = world().createObject("Behind")->addComponent<engine::CanvasGroup>();
        holder = world().createObject("Holder", go);
        for (size_t i = 0; i < buttons; ++i) {
            auto* b = world().createObject("Button" + std::to_string(i), holder);
            b->addComponent<engine::Button>();
            auto* lb = b->addComponent<game::LanguageButton>();
            // The order of creation matters: On becomes child 0, Off child 1 and Name child 2, and
            // marked() and name() find them by these indices.
            auto* on = world().createObject("On", b);
            auto* off = world().createObject("Off", b);
            auto* name = world().createObject("Name", b)->addComponent<engine::UiText>();
            // A known font and bold setting, so that a test can tell a name that kept its own
            // style from one that was restyled.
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
    // Both halves are checked, so a button that shows its active and inactive state together does
    // not count as marked.
    bool marked(size_t i) { return holder->child(i)->child(0)->activeSelf() && !holder->child(i)->child(1)->activeSelf(); }
    void tap(size_t i) { holder->child(i)->getComponent<engine::Button>()->press(); }

    // These are null until ready() has set the first two and build() the other three.
    game::ScriptableTextContainer* texts = nullptr;
    game::LanguageManager* languages = nullptr;
    game::ChooseLanguageDialog* dialog = nullptr;
    engine::GameObject* holder = nullptr;
    engine::CanvasGroup* behind = nullptr;
};

// Tests use positions in this list as button indices: 0 English, 1 German, 2 Korean, 3 Arabic, 4
// Thai, 5 Vietnamese. Reordering it changes which language a tap(i) chooses.
const std::vector<game::LanguagesSO> kList{
    {"English", "English", false}, {"German", "Deutsch", false}, {"Korean", "한국어", false},
    {"Arabic", "العربية", true},   {"Thai", "ไทย", false},        {"Vietnamese", "Tiếng Việt", false}};

TEST_F(LanguageDialogTest, ShowingTheListSetsUpOneButtonPerLanguage) {
    ready();
    // Eight buttons for six languages leave indices 6 and 7 without an entry, which must be hidden
    // and not left with stale content.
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
    // The group behind the dialog is blocked while the dialog is shown, and hiding the dialog must
    // release it, or the screen behind would stay dead to input.
    EXPECT_FALSE(behind->interactable);
    dialog->gameObject()->setActive(false);
    EXPECT_TRUE(behind->interactable);
}

TEST_F(LanguageDialogTest, TapsSwitchAtOnceOrAfterTheirFont) {
    ready();
    build(6, kList);
    tap(1);
    // Checked with no frame in between, since German needs no font of its own and the switch
    // completes within the tap.
    EXPECT_EQ(texts->currentLanguage, "German") << "German switches at once";
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(0));

    // The value stored under the font's own key is the marker that the font was downloaded
    // earlier. With it the tap goes straight to loading, which still takes some frames.
    store().setString("special_font_korean", "sss");
    tap(2);
    frames(5);
    EXPECT_EQ(texts->currentLanguage, "Korean") << "a stored marker skips the download";
    EXPECT_TRUE(marked(2));

    // Thai has neither a stored marker nor font content in the fixture, so it would need a
    // download. Without a connection the tap must end in the toast and leave Korean, chosen just
    // before, marked.
    doubles.device->reach = platform::Reachability::None;
    tap(4);
    frames(3);
    EXPECT_EQ(doubles.device->toasts.back(), game::LanguageButton::kNoInternetToast);
    EXPECT_TRUE(marked(2)) << "the marker stays on the language shown";
}

TEST_F(LanguageDialogTest, AFontWhoseContentIsAlreadyThereSwitchesWithoutAMarker) {
    // Both maps are filled before ready() writes the catalogue. The font is then local content, so
    // the tap needs neither a download nor a marker.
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
    // The address is in the catalogue but the font file does not exist. Together with the stored
    // marker this takes the tap past the download question and makes the load itself fail.
    fonts["special_font_korean"] = "/nonexistent/font.ttf";
    ready();
    store().setString("special_font_korean", "sss");
    build(6, kList);
    tap(2);
    frames(5);
    // The marker follows the language that was applied and not the button that was tapped, so a
    // failed load leaves button 0 marked.
    EXPECT_EQ(texts->currentLanguage, "English");
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(2));
}

} // namespace

namespace {

class LanguageArtTest : public LocalizationFixture {};

TEST_F(LanguageArtTest, TheLogoAndTheArtVariantFollowTheStoredLanguage) {
    start();
    // The order sets the expected logo index: English 0, Japanese 1, Taiwan 2, Korean 3. The logos
    // are created in the same order below.
    auto* texts = container({"English", "Japanese", "Taiwan", "Korean"});
    std::vector<engine::GameObject*> logos;
    auto* go = world().createObject("Logos");
    go->setActive(false);
    auto* logo = go->addComponent<game::LogoBasedOnLanguage>();
    for (size_t i = 0; i < texts->languagesSos.size(); ++i) {
        logos.push_back(world().createObject("Logo" + std::to_string(i)));
        logo->logos.emplace_back(logos.back());
    }
    auto* art = world().createObject("Art");
    art->setActive(false);
    auto* girl = art->addComponent<game::GirlVersionBasedOnLanguage>();
    auto* normal = world().createObject("Normal");
    auto* manga = world().createObject("Manga");
    auto* korean = world().createObject("Korean");
    girl->normal = normal;
    girl->manga = manga;
    girl->korean = korean;

    // Logo and art are chosen by different rules. Taiwan has its own logo, index 2, but shares the
    // normal art; with nothing stored, both use the English choice, logo 0 and the normal art.
    struct Case {
        const char* stored;
        size_t logo;
        engine::GameObject* variant;
    } cases[] = {{"Taiwan", 2, normal}, {"Japanese", 1, manga}, {"Korean", 3, korean}, {nullptr, 0, normal}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        if (c.stored) store().setString("CurrentLanguage", c.stored);
        else store().deleteKey("CurrentLanguage");
        // Both components choose when they are enabled, so each object is switched off and on
        // after the store has changed.
        go->setActive(false);
        go->setActive(true);
        art->setActive(false);
        art->setActive(true);
        for (size_t i = 0; i < logos.size(); ++i) EXPECT_EQ(logos[i]->activeSelf(), i == c.logo) << i;
        for (engine::GameObject* v : {normal, manga, korean}) EXPECT_EQ(v->activeSelf(), v == c.variant) << v->name();
    }
}

TEST_F(LanguageArtTest, TheListScrollsOneStepTowardsASelectedButton) {
    start();
    auto* canvas = world().createObject("Canvas");
    canvas->addComponent<engine::RectTransform>()->sizeDelta = {1000, 1000};
    canvas->addComponent<engine::Canvas>();
    auto* list = world().createObject("List", canvas);
    list->setActive(false);
    auto* listRect = list->addComponent<engine::RectTransform>();
    listRect->sizeDelta = {400, 400};
    auto* scroll = list->addComponent<engine::ScrollRect>();
    auto* content = world().createObject("Content", list)->addComponent<engine::RectTransform>();
    // Anchor and pivot are both at the top edge, so the content hangs down from the top of the
    // list and a bar value of 1 shows its beginning.
    content->anchorMin = content->anchorMax = {0.5f, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {400, 1600};
    auto* bar = world().createObject("Bar", list)->addComponent<engine::Scrollbar>();
    scroll->content = content;
    scroll->verticalScrollbar = bar;
    auto* scroller = list->addComponent<game::ScrollControllLanguages>();
    list->setActive(true);
    // The step depends on the laid-out content, so some time has to pass after activation before
    // it is read.
    seconds(0.1);
    EXPECT_FLOAT_EQ(scroller->step, 0.2f) << "320 of 1600 units";

    // One step of 0.2 from 0.9 would reach 1.1, which is past the end, so the target is held at 1.
    // The move takes time, hence the wait before the value is checked.
    bar->setValue(0.9f);
    scroller->DecrementForSelection(); // one step up from 0.9 aims at 1, clamped
    seconds(0.5);
    EXPECT_GT(bar->value, 0.99f);
    EXPECT_LE(bar->value, 1.0f);

    // A button far below the viewport asks for scrolls until it is in view.
    auto* item = world().createObject("Item", content->gameObject());
    auto* itemRect = item->addComponent<engine::RectTransform>();
    itemRect->anchorMin = itemRect->anchorMax = {0.5f, 1};
    // With the bar at 1 the list shows the top 400 units of the content. An item 1500 units down
    // is far outside them, so one step of 0.2 cannot bring it into view.
    itemRect->anchoredPosition = {0, -1500};
    itemRect->sizeDelta = {300, 60};
    auto* action = item->addComponent<game::ButtonAction>();
    action->scroller = scroller;
    bar->setValue(1);
    // Selecting the item, not pressing it, is what starts the scrolling, as happens when the focus
    // moves through the list.
    action->onSelect();
    EXPECT_TRUE(scroller->moveForSelection);
    seconds(0.3);
    EXPECT_EQ(scroller->lastSelectedButton.get(), action);
    EXPECT_LT(bar->value, 1.0f) << "moved down the list";
}

} // namespace
