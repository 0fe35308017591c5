// The pre-start dialog's text: the level to reach in the current language's
// wording, after every opening and every language change.

#include "game/localization/LocalizationTestUtil.h"

#include "engine/ui/UiText.h"
#include "game/liveops/LiveOpsController.h"
#include "game/liveops/LiveOpsPreStartDialog.h"
#include "game/localization/LocalizeMe.h"

namespace {

using game::LiveOpsPreStartDialog;
using localization_test::LocalizationFixture;
using localization_test::languageFile;

// Opens the pre-start dialog in a world with two languages and compares its label with the full
// sentence. The level shown is one more than the stored number, or than the settings' number when
// nothing is stored. The wording, kept under this text id in both language files, reaches the
// label either through the label's own localiser or through the id set on the dialog, and both
// ways must read the same. Fill(), which puts the level into a wording, is also tested alone.
constexpr int kWording = 5307;

class LiveOpsEntrancePreStartTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        // Both wordings hold a fixed 20 beside the placeholder, so code that replaced a number
        // instead of the placeholder would be caught. The files are in place before start().
        files["English"] = languageFile({{1, "Play"}, {kWording, "Reach level [level] to join; 20 prizes wait."}});
        files["German"] = languageFile({{1, "Spielen"}, {kWording, "Erreiche Level [level]; 20 Preise warten."}});
        start();
        texts = container();
        languages = manager();
        liveOps = add<game::LiveOpsController>("LiveOps");
        game::LiveOpsField f;
        // The fallback when the store has no number; it shows as level 6.
        f.numberToStartEvent = 5;
        liveOps->liveOpsSettings.field.liveOpsList = {f};
        frames(2);
    }
    // The dialog on an inactive object with its label; `localized` gives the label its own localiser.
    LiveOpsPreStartDialog* dialog(bool localized) {
        engine::GameObject* go = world().createObject("PreStart");
        // Kept inactive until the test activates it, so that label, text id and localiser are all
        // set before the dialog first runs.
        go->setActive(false);
        auto* d = go->addComponent<LiveOpsPreStartDialog>();
        engine::GameObject* labelObject = world().createObject("ContentText", go);
        label = labelObject->addComponent<engine::UiText>();
        if (localized) {
            auto* l = labelObject->addComponent<game::LocalizeMe>();
            l->textId = kWording;
            // The replacement starts empty; the dialog has to supply the level.
            l->replaceTexts = {{LiveOpsPreStartDialog::kPlaceholder, ""}};
        } else {
            d->contentTextId = kWording;
        }
        d->contentText = label;
        return d;
    }
    void switchTo(const char* language) {
        languages->SwitchToLanguage(language, true);
        frames(5);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(texts->currentLanguage, language);
    }

    game::ScriptableTextContainer* texts = nullptr;
    game::LanguageManager* languages = nullptr;
    game::LiveOpsController* liveOps = nullptr;
    // Belongs to the dialog made last, since each call of dialog() overwrites it.
    engine::UiText* label = nullptr;
};

TEST_F(LiveOpsEntrancePreStartTest, TheLevelToReachReplacesOnlyThePlaceholderAndFollowsTheLanguage) {
    for (bool localized : {true, false}) {
        SCOPED_TRACE(localized ? "localised label" : "text id on the dialog");
        // Needed on the second pass too, because the first one ends in German.
        switchTo("English");
        // 7 is stored, so level 8 is shown.
        store().setInt("liveOpsNumberToStart", 7);
        LiveOpsPreStartDialog* d = dialog(localized);
        d->gameObject()->setActive(true);
        EXPECT_EQ(label->text, "Reach level 8 to join; 20 prizes wait.");

        switchTo("German");
        EXPECT_EQ(label->text, "Erreiche Level 8; 20 Preise warten.") << "the open dialog follows the language";
        d->gameObject()->setActive(false);

        // Without the stored number the settings' number counts.
        store().deleteKey("liveOpsNumberToStart");
        // The number is looked up again at each opening: with the key gone, the settings' 5 gives
        // level 6.
        d->gameObject()->setActive(true);
        EXPECT_EQ(label->text, "Erreiche Level 6; 20 Preise warten.");
        d->gameObject()->setActive(false);
        // Removes the old dialog, so that only the new one follows the language changes of the
        // next pass.
        world().destroyImmediate(d->gameObject());
    }
}

TEST_F(LiveOpsEntrancePreStartTest, AnOldStoredWordingIsDroppedForTheCurrentLanguage) {
    switchTo("German");
    // An English sentence with its level already filled in: using it would show the wrong language
    // and 20 instead of 3.
    store().setString(LiveOpsPreStartDialog::kStoredTemplateKey, "Reach level 20 to join; 20 prizes wait.");
    store().setInt("liveOpsNumberToStart", 2);
    LiveOpsPreStartDialog* d = dialog(false);
    d->gameObject()->setActive(true);
    EXPECT_EQ(label->text, "Erreiche Level 3; 20 Preise warten.");
    EXPECT_FALSE(store().hasKey(LiveOpsPreStartDialog::kStoredTemplateKey));
    // Running the text step once more must give the same sentence, now without the stored key.
    d->TextLocalized();
    EXPECT_EQ(label->text, "Erreiche Level 3; 20 Preise warten.");
}

TEST(LiveOpsPreStartFill, EveryPlaceholderAndNothingElse) {
    // The level goes in exactly as passed, so adding one is the caller's part. Adjoining
    // placeholders are each replaced, 100 giving "100100", and a wording without one comes back
    // unchanged.
    struct Case {
        const char* wording;
        int level;
        const char* shown;
    } cases[] = {{"Level [level]", 8, "Level 8"},
                 {"[level] and [level]", 21, "21 and 21"},
                 {"20 levels, then 20", 8, "20 levels, then 20"},
                 {"no number", 3, "no number"},
                 {"[level][level]", 100, "100100"}};
    for (const Case& c : cases) EXPECT_EQ(LiveOpsPreStartDialog::Fill(c.wording, c.level), c.shown) << c.wording;
}

} // namespace
