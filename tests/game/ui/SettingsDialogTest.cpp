// The settings dialogs: what a first start shows, each switch writing and
// deleting its key through its owner, difficulty, the story switch, the
// consent and cheat rows, the book twin and the small settings over the room.
#include "support/LevelTestUtil.h"

#include "game/analytics/EventLoggingController.h"
#include "game/Constants.h"
#include "game/level/audio/SoundManager.h"
#include "game/localization/LanguageManager.h"
#include "game/CheatAccess.h"
#include "game/ui/UIManager.h"
#include "game/level/audio/VibrationController.h"
#include "game/ui/settings/BookMainSettingsDialog.h"
#include "game/ui/settings/MainSettingsDialog.h"
#include "game/ui/settings/SettingsDialog.h"

namespace {

using game::DialogIDs;
using Object = engine::Handle<engine::GameObject>;

// Drives the settings dialogs by calling their button methods directly and checks four kinds of
// result: the indicator pairs, the store's keys, the static game flags and the dialogs open on the
// bus. SetUp starts the engine with the bus, the sound manager and the analytics controller, and
// each test then adds the dialog it needs. A dialog is built inactive, given its indicator objects
// and then shown, because showing it is what refreshes the indicators. Opening a dialog id on the
// bus is separate from activating the object under test.
class SettingsDialogTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UI");
        add<game::SoundManager>("Sounds");
        add<game::EventLoggingController>("Analytics");
        // Set before the dialogs exist, for the tests that look for recorded analytics events.
        game::Constants::firebaseLogEnabled = true;
        frames(1);
    }

    // An inactive object with the dialog on it; activate() shows it.
    template <class T> T* dialog(const std::string& name) {
        engine::GameObject* o = world().createObject(name);
        // Inactive before the component is added, so the dialog's first showing comes after the
        // test has filled in its object references.
        o->setActive(false);
        return o->addComponent<T>();
    }
    Object indicator(const std::string& name) { return world().createObject(name); }
    static bool on(const Object& o) { return o.get()->activeSelf(); }
    // "on" or "off" by which of the pair shows; "both" or "none" is a fault.
    static std::string pair(const Object& a, const Object& b) {
        // Equal states mean the dialog failed to switch one of the two, and the returned word then
        // names the failure in the test's output. For the difficulty pairs "on" stands for easy
        // and "off" for normal.
        if (on(a) == on(b)) return on(a) ? "both" : "none";
        return on(a) ? "on" : "off";
    }

    game::MainSettingsDialog* mainSettings() {
        auto* d = dialog<game::MainSettingsDialog>("MainSettings");
        d->soundOn = indicator("soundOn"), d->soundOff = indicator("soundOff");
        d->musicOn = indicator("musicOn"), d->musicOff = indicator("musicOff");
        d->vibrationOn = indicator("vibrationOn"), d->vibrationOff = indicator("vibrationOff");
        d->fullscreenOn = indicator("fullscreenOn"), d->fullscreenOff = indicator("fullscreenOff");
        d->easyDiff = indicator("easyDiff"), d->normalDiff = indicator("normalDiff");
        d->easyDiffCheck = indicator("easyDiffCheck"), d->normalDiffCheck = indicator("normalDiffCheck");
        d->diffPanel = indicator("diffPanel");
        d->storyOn = indicator("storyOn"), d->storyOff = indicator("storyOff");
        d->storyButton = indicator("storyButton");
        d->manageConsentButton = indicator("consent");
        d->cheatBtn = indicator("cheat"), d->cheatNewSpecialOfferBtn = indicator("cheatOffer");
        return d;
    }
    void show(engine::Behaviour* d) {
        // Switching off first makes a dialog that is already visible go through a fresh
        // activation, so tests can change a flag and show it again.
        d->gameObject()->setActive(false);
        d->gameObject()->setActive(true);
    }

    game::UIManager* ui = nullptr;
};

TEST_F(SettingsDialogTest, AFirstStartShowsSoundAndMusicOnVibrationOffNormalAndTheStoryOn) {
    auto* d = mainSettings();
    show(d);
    EXPECT_EQ(pair(d->soundOn, d->soundOff), "on");
    EXPECT_EQ(pair(d->musicOn, d->musicOff), "on");
    EXPECT_EQ(pair(d->vibrationOn, d->vibrationOff), "off");
    EXPECT_EQ(pair(d->fullscreenOn, d->fullscreenOff), "off") << "no window: not fullscreen";
    EXPECT_EQ(pair(d->easyDiff, d->normalDiff), "off");
    EXPECT_EQ(pair(d->easyDiffCheck, d->normalDiffCheck), "off");
    EXPECT_EQ(pair(d->storyOn, d->storyOff), "on");
    // The first start itself stores the sound and music keys, since nothing has been toggled yet.
    // For these three switches a present key means on.
    EXPECT_TRUE(store().hasKey("SoundOn") && store().hasKey("MusicOn"));
    EXPECT_FALSE(store().hasKey("VibrationOn"));
}

TEST_F(SettingsDialogTest, EachSwitchWritesAndDeletesItsKeyAndItsPairFollows) {
    auto* d = mainSettings();
    show(d);
    struct Case {
        const char* key;
        // Member pointers let one loop drive three switches. They are taken from the full dialog's
        // class and applied to the main settings object, which derives from it.
        void (game::FullSettingsDialog::*toggle)();
        Object game::FullSettingsDialog::*onObject;
        Object game::FullSettingsDialog::*offObject;
        bool startsOn;
    };
    const Case cases[] = {
        {"SoundOn", &game::FullSettingsDialog::ToggleSound, &game::FullSettingsDialog::soundOn, &game::FullSettingsDialog::soundOff, true},
        {"MusicOn", &game::FullSettingsDialog::ToggleMusic, &game::FullSettingsDialog::musicOn, &game::FullSettingsDialog::musicOff, true},
        {"VibrationOn", &game::FullSettingsDialog::ToggleVibration, &game::FullSettingsDialog::vibrationOn, &game::FullSettingsDialog::vibrationOff, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Two toggles per switch, there and back. Sound starts on, so its key must first vanish
        // and then return; vibration starts off, so its key first appears and then goes. Each
        // switch ends in the state it started in.
        for (bool expected : {!c.startsOn, c.startsOn}) {
            (d->*c.toggle)();
            EXPECT_EQ(store().hasKey(c.key), expected);
            if (expected) {
                EXPECT_EQ(store().getString(c.key), "sss");
            }
            EXPECT_EQ(pair(d->*c.onObject, d->*c.offObject), expected ? "on" : "off");
        }
    }
    // The loop left music on and vibration off, so one more toggle of each reverses both. The
    // showing below must then display these states and not the defaults.
    d->ToggleMusic();
    EXPECT_FALSE(game::SoundManager::musicOn);
    d->ToggleVibration();
    EXPECT_TRUE(game::VibrationController::vibrationOn);
    show(d);
    EXPECT_EQ(pair(d->musicOn, d->musicOff), "off") << "a new showing reads the flags again";
    EXPECT_EQ(pair(d->vibrationOn, d->vibrationOff), "on");
    d->ToggleFullscreen();
    EXPECT_EQ(pair(d->fullscreenOn, d->fullscreenOff), "off") << "no window to switch";
    EXPECT_FALSE(store().hasKey("fullscreen"));
}

TEST_F(SettingsDialogTest, DifficultyIsReadAsOneForEasyAndWrittenByTheTwoButtons) {
    auto* d = mainSettings();
    store().setInt("EasyModeOn", 2);
    // The flag is set against the expected result, so the check passes only if showing the dialog
    // overwrites it from the stored 2.
    game::Constants::easyModeOn = true;
    show(d);
    EXPECT_FALSE(game::Constants::easyModeOn) << "only 1 is easy";
    EXPECT_EQ(pair(d->easyDiff, d->normalDiff), "off");

    d->DifficultyButton();
    EXPECT_TRUE(on(d->diffPanel));
    d->EasyClicked();
    EXPECT_TRUE(game::Constants::easyModeOn);
    EXPECT_EQ(store().getInt("EasyModeOn"), 1);
    EXPECT_EQ(pair(d->easyDiffCheck, d->normalDiffCheck), "on");
    EXPECT_FALSE(on(d->diffPanel));
    d->NormalClicked();
    // The default of -1 tells a stored 0 from a missing key: normal must be written as 0, not
    // expressed by deleting the key.
    EXPECT_EQ(store().getInt("EasyModeOn", -1), 0);
    EXPECT_EQ(pair(d->easyDiff, d->normalDiff), "off");
    d->DifficultyButton();
    d->DiffPanelClicked();
    EXPECT_FALSE(on(d->diffPanel));
}

TEST_F(SettingsDialogTest, TheStorySwitchWritesSssOnceAndLeavesNoKeyWhenSwitchedBack) {
    auto* d = mainSettings();
    // The feature flag decides whether the row is there at all, while storyDisabledByUser is the
    // player's own choice within it. The dialog must be shown again to pick up a changed feature
    // flag.
    game::Constants::storyEnabled = false;
    show(d);
    EXPECT_FALSE(on(d->storyButton)) << "the row shows only while the story feature is on";
    game::Constants::storyEnabled = true;
    show(d);
    EXPECT_TRUE(on(d->storyButton));

    // This key works the other way round from the sound keys: its presence means off. The first
    // toggle writes it and the second deletes it.
    d->ToggleStory();
    EXPECT_TRUE(game::Constants::storyDisabledByUser);
    EXPECT_EQ(store().getString("storyDisabledByUser"), "sss");
    EXPECT_EQ(pair(d->storyOn, d->storyOff), "off");
    d->ToggleStory();
    EXPECT_FALSE(game::Constants::storyDisabledByUser);
    EXPECT_FALSE(store().hasKey("storyDisabledByUser"));
    EXPECT_EQ(pair(d->storyOn, d->storyOff), "on");
    // Switching off and switching on are both logged, one event for each toggle.
    EXPECT_EQ(doubles.analytics->count("story_btn_settings_cl"), 2u);
}

TEST_F(SettingsDialogTest, TheConsentButtonNeedsAFormAndTheRemoteSwitch) {
    auto* d = mainSettings();
    struct Case {
        platform::ConsentStatus status;
        bool remote;
        bool shown;
    };
    // Obtained and Required both count as having a form to show. The last row repeats Obtained
    // with the remote switch off, so that the switch alone is seen to hide the button.
    const Case cases[] = {
        {platform::ConsentStatus::Obtained, true, true},
        {platform::ConsentStatus::Required, true, true},
        {platform::ConsentStatus::NotRequired, true, false},
        {platform::ConsentStatus::Obtained, false, false},
    };
    for (const Case& c : cases) {
        doubles.consent->statusAfterUpdate = c.status;
        // The new status takes effect through an update request, and the frame after it lets the
        // answer arrive before the dialog reads it.
        doubles.consent->requestUpdate(false, [](platform::ConsentStatus) {});
        frames(1);
        game::Constants::revoke_consent_settings_required = c.remote;
        show(d);
        EXPECT_EQ(on(d->manageConsentButton), c.shown) << static_cast<int>(c.status) << " remote " << c.remote;
    }
    // Compared as a difference, so form shows from the update requests above would not matter. The
    // remote switch is still off from the last row: it hides the button but does not stop the
    // click from showing the form.
    const int before = doubles.consent->formShows;
    d->ManageConsentClick();
    frames(2);
    EXPECT_EQ(doubles.consent->formShows, before + 1);
}

TEST_F(SettingsDialogTest, CheatButtonsNeedTheRemoteSwitchAndABuildThatAllowsCheats) {
    auto* d = mainSettings();
    struct Case {
        bool remote, access, shown;
    };
    // Each condition is first tried alone and must hide both buttons; the two together show them.
    for (const Case c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        game::Constants::isTestAds = c.remote;
        game::CheatAccess::allowByOption(c.access);
        show(d);
        EXPECT_EQ(on(d->cheatBtn), c.shown) << "remote " << c.remote << " access " << c.access;
        EXPECT_EQ(on(d->cheatNewSpecialOfferBtn), c.shown);
    }
}

TEST_F(SettingsDialogTest, NavigationButtonsCloseTheSettingsAndOpenTheirDialog) {
    auto* d = mainSettings();
    struct Case {
        void (game::FullSettingsDialog::*button)();
        DialogIDs opens;
    };
    for (const Case c : {Case{&game::FullSettingsDialog::Credits, DialogIDs::CreditsInfoDialog},
                         Case{&game::FullSettingsDialog::ResetProgress, DialogIDs::ResetProgressDialog},
                         Case{&game::FullSettingsDialog::ShowIntro, DialogIDs::IntroDummyDialog}}) {
        // Every round starts with the main settings open, so a list holding just the new dialog
        // proves both halves: the settings closed and the target opened. Closing the target
        // afterwards keeps it out of the next round.
        game::UIManager::Show(DialogIDs::MainSettings);
        (d->*c.button)();
        EXPECT_EQ(ui->openedDialogs, std::vector<DialogIDs>{c.opens});
        game::UIManager::Close(c.opens);
    }
    // Left set by the ShowIntro round, the last one in the loop.
    EXPECT_TRUE(game::Constants::introFromSettings);
    game::UIManager::Show(DialogIDs::MainSettings);
    d->Language();
    EXPECT_EQ(ui->openedDialogs, std::vector<DialogIDs>{DialogIDs::ChooseLanguageDialog}) << "without a language manager, at once";
}

TEST_F(SettingsDialogTest, TheFullScreensLanguageButtonShowsTheListOnlyAfterTheFontsPreload) {
    auto* d = mainSettings();
    add<game::LanguageManager>("Languages");
    // The language manager gets its frames before the button is pressed, so the button finds it
    // running and takes the path that waits for the fonts.
    frames(2);
    game::UIManager::Show(DialogIDs::MainSettings);
    d->Language();
    // One frame is too short for the preload, so the settings must still be the open dialog; the
    // 0.2 seconds that follow are enough for the switch.
    frames(1);
    EXPECT_EQ(ui->openedDialogs, std::vector<DialogIDs>{DialogIDs::MainSettings}) << "the fonts preload first";
    seconds(0.2);
    EXPECT_EQ(ui->openedDialogs, std::vector<DialogIDs>{DialogIDs::ChooseLanguageDialog});
}

TEST_F(SettingsDialogTest, TheLinksOpenAsThePlayersActionAndTheReviewFallsBackToTheStorePage) {
    auto* d = mainSettings();
    d->PrivacyPolicy();
    d->MoreGames();
    using Call = platform::LinkCall;
    EXPECT_EQ(doubles.links->links, (std::vector<Call>{{d->gameDetails.privacyUrl, platform::CallOrigin::UserAction},
                                                       {d->gameDetails.moreGamesUrl, platform::CallOrigin::UserAction}}));
    // The review service is scripted to refuse, which is what sends RateGame on to the store page.
    // The answer comes over several frames, so the script must be set before the call.
    doubles.review->requestAnswer = platform::Scripted::failure();
    d->RateGame();
    frames(3);
    EXPECT_EQ(doubles.links->storePages, (std::vector<Call>{{d->gameDetails.packageName, platform::CallOrigin::UserAction}}))
        << "a failed review from the settings opens the store page";
}

TEST_F(SettingsDialogTest, TheBookTwinShowsTheSwitchesAndOpensTheLanguagesAtOnce) {
    auto* d = dialog<game::BookMainSettingsDialog>("Book");
    // The sound, vibration and story indicators stay empty here, so showing the dialog must cope
    // with unassigned objects.
    d->musicOn = indicator("musicOn"), d->musicOff = indicator("musicOff");
    d->easyDiff = indicator("easy"), d->normalDiff = indicator("normal");
    // Music is switched off before the first showing, so the pair can't pass by displaying a
    // default.
    game::SoundManager::instance->SetMusic(false);
    show(d);
    EXPECT_EQ(pair(d->musicOn, d->musicOff), "off");
    EXPECT_EQ(pair(d->easyDiff, d->normalDiff), "off");
    game::UIManager::Show(DialogIDs::MainSettings);
    d->Language();
    EXPECT_EQ(ui->openedDialogs, std::vector<DialogIDs>{DialogIDs::ChooseLanguageDialog});
    d->GiveFeedback();
    // A fatal check, because the next line indexes the first link and would read past an empty
    // list.
    ASSERT_EQ(doubles.links->links.size(), 1u);
    EXPECT_EQ(doubles.links->links[0].target, d->gameDetails.feedbackUrl);
}

TEST_F(SettingsDialogTest, TheSmallSettingsHideTheHudButtonSkipEmptyIndicatorsAndNavigate) {
    auto* d = dialog<game::SettingsDialog>("InLevel");
    d->musicOn = indicator("musicOn"), d->musicOff = indicator("musicOff");
    // With just one half assigned, showing and toggling must still update the half that exists, as
    // the sound check further down confirms.
    d->soundOn = indicator("soundOn"); // its off object left empty
    d->settingsButton = indicator("HudSettings");
    show(d);
    EXPECT_FALSE(on(d->settingsButton));
    EXPECT_EQ(pair(d->musicOn, d->musicOff), "on");

    d->ToggleMusic();
    EXPECT_FALSE(store().hasKey("MusicOn"));
    EXPECT_EQ(pair(d->musicOn, d->musicOff), "off");
    // The flag must still be on right after the call and off once 0.6 seconds have passed, which
    // is beyond the 0.5 second delay.
    d->ToggleSoundWithDelay(0.5f);
    EXPECT_TRUE(game::SoundManager::soundOn);
    seconds(0.6);
    EXPECT_FALSE(game::SoundManager::soundOn) << "the delayed toggle ran";
    EXPECT_FALSE(on(d->soundOn));

    game::UIManager::Show(DialogIDs::SettingsDialog);
    d->OpenMainSettings();
    EXPECT_EQ(ui->openedDialogs, std::vector<DialogIDs>{DialogIDs::MainSettings});
    game::UIManager::Close(DialogIDs::MainSettings);
    // The small settings are put back on the bus, because the button before this one replaced them
    // with the main settings.
    game::UIManager::Show(DialogIDs::SettingsDialog);
    d->OpenQuitDialog();
    EXPECT_EQ(ui->openedDialogs, std::vector<DialogIDs>{DialogIDs::QuitGameDialog});

    // The evidence button marks that it was reached from the header and logs its placement and the
    // level index as text, the first level being "000".
    d->OpenEvidenceFromGameplay();
    EXPECT_TRUE(game::Constants::evidenceDialogFromHeader);
    const platform::RecordedEvent* evidence = doubles.analytics->last("evidence_btn_cl");
    ASSERT_TRUE(evidence);
    EXPECT_EQ(evidence->text("events_placement"), "help");
    EXPECT_EQ(evidence->text("level_index"), "000");

    // Hiding the dialog is what restores the HUD button that showing it had hidden.
    d->gameObject()->setActive(false);
    EXPECT_TRUE(on(d->settingsButton)) << "the HUD's button comes back";
}

} // namespace
