// The dialog bus as a whole: the banner that follows the open-dialog list,
// the back button taken by one dialog per press, the shop's return point,
// button sounds and vibration, the dialogs' fades, and the loading panel.
#include "support/LevelTestUtil.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdsManager.h"
#include "game/Constants.h"
#include "game/level/audio/SoundManager.h"
#include "game/room/input/InputManager.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"
#include "game/level/audio/VibrationController.h"

namespace {

using game::DialogIDs;
using Ids = std::vector<DialogIDs>;

// Drives the bus through the static calls of UIManager and reads the outcome from its lists, from
// the dialogs' objects and from the banner wish of the ads manager. There is no SoundManager
// unless a test adds one, and some tests depend on that.
class DialogBusTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        // The flag is static and outlives a test. Left on, it would make the back button do
        // nothing here.
        game::LoadingPanel::loadingShown = false;
        ui = add<game::UIManager>("UI");
        blocker = world().createObject("Blocker");
        // Starts inactive, so that finding it active later proves that the bus switched it on.
        blocker->setActive(false);
        ui->gameplayBlocker = blocker;
        ads = add<game::AdsManager>("Ads");
        hub = add<game::InputManager>("Input");
    }
    // Builds a dialog object with a Frame child and a Panel inside it. onClose lists the dialogs
    // that open, in that order, once this one closes. The tests run a frame after building their
    // dialogs, so that the instances have started before the first Show.
    game::DialogInstance* dialog(DialogIDs id, std::vector<DialogIDs> onClose = {}) {
        auto* d = add<game::DialogInstance>(engine::enumName(id));
        d->dialogInstanceId = id;
        d->openDialogsOnClose = std::move(onClose);
        auto* frame = world().createObject("Frame", d->gameObject());
        // The Panel is the content that shows() looks at. It starts hidden, so it is visible only
        // when something has opened it.
        world().createObject("Panel", frame)->setActive(false);
        return d;
    }
    bool shows(game::DialogInstance* d) { return d->gameObject()->child(0)->child(0)->activeSelf(); }
    // Reads whether the game wants the banner, not whether an ad is on screen, so the result does
    // not depend on an ad having loaded.
    bool banner() const { return ads->gameScreenBannerWanted; }

    game::UIManager* ui = nullptr;
    game::AdsManager* ads = nullptr;
    game::InputManager* hub = nullptr;
    engine::GameObject* blocker = nullptr;
};

// The bus demonstration: the HUD, the in-level settings, help, the shop and
// its coins tab, the level-done dialog and the main menu.
TEST_F(DialogBusTest, TheBannerFollowsTheOpenDialogList) {
    auto* hud = dialog(DialogIDs::GamePlayMenu);
    // The HUD neither blocks the room nor answers the back button. The second setting is what
    // keeps it open when back is pressed near the end of the test.
    hud->blockGameplay = false;
    hud->controlEscapeButton = false;
    dialog(DialogIDs::SettingsDialog);
    auto* help = dialog(DialogIDs::HelpDialog, {DialogIDs::SettingsDialog, DialogIDs::MainShopDialog});
    dialog(DialogIDs::MainShopDialog);
    dialog(DialogIDs::CoinsShopDialog);
    dialog(DialogIDs::LevelDone);
    dialog(DialogIDs::MainMenu);
    frames(1);

    // The steps build on each other: each starts from the dialogs and the banner state left by the
    // one before, so a step cannot be moved or removed without working out the later rows again.
    // The banner is read twice, right after the call and again after the delay of 1 s has passed.
    struct Step {
        const char* what;
        bool show;
        DialogIDs id;
        Ids open;
        bool bannerAtOnce;
        bool bannerAfterASecond;
    } steps[] = {
        {"the HUD alone asks for the banner after 1 s", true, DialogIDs::GamePlayMenu, {DialogIDs::GamePlayMenu}, false, true},
        {"the in-level settings keep it", true, DialogIDs::SettingsDialog, {DialogIDs::GamePlayMenu, DialogIDs::SettingsDialog}, true, true},
        {"closing them schedules nothing new", false, DialogIDs::SettingsDialog, {DialogIDs::GamePlayMenu}, true, true},
        {"help hides it at once", true, DialogIDs::HelpDialog, {DialogIDs::GamePlayMenu, DialogIDs::HelpDialog}, false, false},
        {"closing help asks again after 1 s", false, DialogIDs::HelpDialog, {DialogIDs::GamePlayMenu}, false, true},
        {"the coins tab hides it", true, DialogIDs::CoinsShopDialog, {DialogIDs::GamePlayMenu, DialogIDs::CoinsShopDialog}, false, false},
        {"closing a shop tab does not ask", false, DialogIDs::CoinsShopDialog, {DialogIDs::GamePlayMenu}, false, false},
        {"the level-done dialog over the HUD hides it", true, DialogIDs::LevelDone, {DialogIDs::GamePlayMenu, DialogIDs::LevelDone}, false, false},
        {"showing an open id again changes nothing", true, DialogIDs::LevelDone, {DialogIDs::GamePlayMenu, DialogIDs::LevelDone}, false, false},
        {"closing an id that is not open", false, DialogIDs::MainMenu, {DialogIDs::GamePlayMenu, DialogIDs::LevelDone}, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.show) game::UIManager::Show(s.id);
        else game::UIManager::Close(s.id);
        EXPECT_EQ(ui->openedDialogs, s.open);
        // The last id is recorded even when the list does not change: the final row closes the
        // main menu, which is not open, and lastClosedDialog still becomes MainMenu.
        EXPECT_EQ(s.show ? ui->lastOpenedDialog : ui->lastClosedDialog, s.id);
        EXPECT_EQ(banner(), s.bannerAtOnce);
        // Just over the delay of 1 s, so a banner request scheduled by this step has run before
        // the next step begins.
        seconds(1.05);
        EXPECT_EQ(banner(), s.bannerAfterASecond);
    }

    // The table ends with LevelDone open over the HUD, so it is closed first to leave the HUD
    // alone for the back button.
    game::UIManager::Close(DialogIDs::LevelDone);
    seconds(1.05);
    hub->SystemBackButton(); // the HUD does not take the back button
    EXPECT_EQ(ui->openedDialogs, (Ids{DialogIDs::GamePlayMenu}));
    game::UIManager::Show(DialogIDs::HelpDialog);
    frames(1);
    // Help leaves the list and its two followers are appended behind the HUD: [GamePlayMenu,
    // HelpDialog] becomes [GamePlayMenu, SettingsDialog, MainShopDialog].
    hub->SystemBackButton();
    EXPECT_FALSE(shows(help));
    EXPECT_EQ(ui->openedDialogs, (Ids{DialogIDs::GamePlayMenu, DialogIDs::SettingsDialog, DialogIDs::MainShopDialog}))
        << "help closes and its followers open, in order";
}

TEST_F(DialogBusTest, OneBackPressClosesOnlyTheDialogThatTookIt) {
    // The follower subscribes after the quit dialog, so it opens while the same press is still
    // being handed round. If it took that press too, the list would end up empty instead of
    // holding ResetProgressDialog.
    dialog(DialogIDs::QuitGameDialog, {DialogIDs::ResetProgressDialog});
    auto* reset = dialog(DialogIDs::ResetProgressDialog); // subscribed after quit
    frames(1);
    game::UIManager::Show(DialogIDs::QuitGameDialog);
    frames(1);
    hub->SystemBackButton();
    EXPECT_EQ(ui->openedDialogs, (Ids{DialogIDs::ResetProgressDialog}));
    EXPECT_TRUE(shows(reset)) << "the dialog opened by the press stays";
    // A new frame separates the two presses, so the second counts as a press of its own.
    frames(1);
    hub->SystemBackButton();
    EXPECT_TRUE(ui->openedDialogs.empty()) << "the next press closes it";
}

TEST_F(DialogBusTest, TwoInstancesOfOneIdAndTheBlockingLists) {
    auto* a = dialog(DialogIDs::MainSettings);
    auto* b = dialog(DialogIDs::MainSettings);
    // The two instances share an id but block different things: the first keeps the default and
    // blocks the room, this one blocks only the book. Showing the id once must therefore switch on
    // both blockers.
    b->blockGameplay = false;
    b->blockBook = true;
    auto* book = world().createObject("BookBlocker");
    book->setActive(false);
    ui->bookBlocker = book;
    frames(1);
    game::UIManager::Show(DialogIDs::MainSettings);
    EXPECT_TRUE(shows(a) && shows(b));
    EXPECT_TRUE(blocker->activeSelf() && book->activeSelf());
    // Adds an entry to the blocking list without opening a dialog. The blocker goes off only when
    // the list is empty, so closing the settings is not enough and the entry needs its own unblock
    // call.
    ui->BlockGameplay(DialogIDs::LoadingDummyDialog);
    game::UIManager::Close(DialogIDs::MainSettings);
    EXPECT_FALSE(shows(a) || shows(b));
    EXPECT_TRUE(blocker->activeSelf()) << "the loading entry still blocks";
    EXPECT_FALSE(book->activeSelf());
    ui->UnblockGameplay(DialogIDs::LoadingDummyDialog);
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(DialogBusTest, TheShopReturnsWhereItWasOpenedFrom) {
    struct Case {
        game::ButtonAction::ShopOpenedFrom from;
        DialogIDs expected;
    } cases[] = {{game::ButtonAction::ShopOpenedFrom::MainMenu, DialogIDs::MainMenu},
                 {game::ButtonAction::ShopOpenedFrom::GamePlay, DialogIDs::GamePlayMenu},
                 {game::ButtonAction::ShopOpenedFrom::LastOpenedDialog, DialogIDs::SpecialOfferDialog}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.from));
        // All cases use the same UIManager, so the dialog left open by the previous case has to go
        // first.
        ui->openedDialogs.clear();
        game::UIManager::Show(DialogIDs::SpecialOfferDialog); // an offer raises the shop
        // Called while the offer is still open, because this is when the bus notes the dialog to
        // return to. The offer closes before the shop opens, so by the time of CloseShop the list
        // no longer tells where the player came from.
        ui->ShopIsOpening(c.from);
        game::UIManager::Close(DialogIDs::SpecialOfferDialog);
        game::UIManager::Show(DialogIDs::MainShopDialog);
        // A second shop tab is opened on top, so CloseShop has to remove both tabs and leave just
        // the dialog to return to.
        game::UIManager::Show(DialogIDs::HintsShopDialog);
        ui->CloseShop();
        EXPECT_EQ(ui->openedDialogs, (Ids{c.expected}));
    }

    // The shop opened from the HUD leaves its toggled objects as they are.
    auto* shop = dialog(DialogIDs::MainShopDialog);
    auto* coins = world().createObject("CoinsCounter");
    coins->setActive(false);
    shop->toggleObjects = {coins};
    frames(1);
    // From the main menu the counter is switched on with the shop; from the HUD it stays off.
    // Closing turns it off in both cases, so the second pass starts from the same state as the
    // first.
    for (auto from : {game::ButtonAction::ShopOpenedFrom::MainMenu, game::ButtonAction::ShopOpenedFrom::GamePlay}) {
        ui->ShopIsOpening(from);
        game::UIManager::Show(DialogIDs::MainShopDialog);
        EXPECT_EQ(coins->activeSelf(), from == game::ButtonAction::ShopOpenedFrom::MainMenu);
        ui->CloseShop();
        EXPECT_FALSE(coins->activeSelf()) << "closing always turns them off";
    }

    auto* go = world().createObject("ShopButton");
    auto* button = go->addComponent<engine::Button>();
    auto* action = go->addComponent<game::ButtonAction>();
    action->opensShop = true;
    action->shopOpenedFrom = game::ButtonAction::ShopOpenedFrom::GamePlay;
    action->openDialogs = {DialogIDs::MainShopDialog};
    frames(1);
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    button->press();
    // The press both notes the return point and opens the shop. The noted dialog has to be the HUD
    // that was open before the press, not the shop that the press opens.
    EXPECT_EQ(ui->tempLastDialog, DialogIDs::GamePlayMenu);
    EXPECT_EQ(ui->shopOpenedFrom, game::ButtonAction::ShopOpenedFrom::GamePlay);
}

TEST_F(DialogBusTest, ButtonsVibrateWhenAskedAndWhileTheSwitchIsOn) {
    auto* go = world().createObject("Button");
    auto* button = go->addComponent<engine::Button>();
    auto* action = go->addComponent<game::ButtonAction>();
    frames(1);
    engine::LogCapture log;
    // The switch is static, so the test sets it itself and does not rely on what an earlier test
    // left behind.
    game::VibrationController::vibrationOn = true;
    button->press();
    EXPECT_TRUE(doubles.vibration->felt.empty()) << "vibrate is off on this button";
    // The missing sound manager is logged as an error, but the press still goes through; the
    // vibration further down comes from the same button.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "SoundManager missing"));
    action->vibrate = true;
    button->press();
    game::VibrationController::vibrationOn = false;
    button->press();
    // Three presses give one pulse: the first has vibrate off on the button, the third has the
    // global switch off, and only the second has both on.
    EXPECT_EQ(doubles.vibration->felt, (std::vector<platform::VibrationCall>{platform::VibrationCall::pulse(50)}));

    using B = game::ButtonAction::ButtonType;
    using S = game::SoundItem;
    // The mapping is asked directly, so it needs no SoundManager. An empty optional means that the
    // type has no click sound, which differs from falling back to Click_Main as Regular and
    // Negative do.
    const std::pair<B, std::optional<S>> sounds[] = {
        {B::Regular, S::Click_Main},        {B::Negative, S::Click_Main},   {B::Locked, S::ButtonLocked},
        {B::NoSound, std::nullopt},         {B::Click_Exit, S::Click_Close}, {B::Click_Settings_Exit, S::Click_Close_Settings},
        {B::Mouse_Click, S::Click_Main},    {B::Play_Click, S::Click_Play}, {B::Purchase_Mice, S::Purchase_Coins},
        {B::Settings_Main_Click, S::Click_Settings}, {B::HelpBtnClosed, S::Click_Help_Close}, {B::ClickOffer, S::Click_Offer}};
    for (const auto& [type, sound] : sounds) EXPECT_EQ(game::ButtonAction::clickSound(type), sound) << engine::enumName(type);
}

TEST_F(DialogBusTest, VibrationIsSilentWhileOffAndPlaysItsPatternsWhileOn) {
    using V = platform::VibrationCall;
    game::VibrationController::vibrationOn = false;
    game::VibrationController::ClassicVibration();
    game::VibrationController::PopVibration();
    game::VibrationController::CustomDurationVibration(300);
    game::VibrationController::PatternVibration({0, 10});
    // Checked before the switch goes on, because felt keeps collecting calls and could not tell
    // later which of them came while it was off.
    EXPECT_TRUE(doubles.vibration->felt.empty());
    game::VibrationController::vibrationOn = true;
    game::VibrationController::ClassicVibration();
    game::VibrationController::PopVibration();
    game::VibrationController::PeekVibration();
    game::VibrationController::NopeVibration();
    // The calls are compared in order and in number, so an extra or a missing vibration fails as
    // well. PopVibration gives the same pulse of 50 as a button press.
    EXPECT_EQ(doubles.vibration->felt,
              (std::vector<V>{V::standard(), V::pulse(50), V::pulse(100), V::pattern({0, 50, 50, 50})}));
}

TEST_F(DialogBusTest, HelpClosesSilentlyOnceAfterAHintOrSkip) {
    auto* help = dialog(DialogIDs::HelpDialog);
    help->playCloseSound = false;
    frames(1);
    game::UIManager::Show(DialogIDs::HelpDialog);
    // False asks for one silent close. The close that honours it sets the flag back to true, so it
    // must not be used up by a close that would have made no sound anyway.
    game::Constants::playHelpDialogCloseSound = false; // a hint was taken
    game::UIManager::Close(DialogIDs::HelpDialog);
    EXPECT_FALSE(game::Constants::playHelpDialogCloseSound) << "no sound manager, no close sound: the flag waits";

    add<game::SoundManager>("Sounds");
    // Now the manager exists and the dialog wants its sound. The flag is still false from the
    // first half, so this close is the silent one and turns it back to true.
    help->playCloseSound = true;
    frames(1);
    game::UIManager::Show(DialogIDs::HelpDialog);
    game::UIManager::Close(DialogIDs::HelpDialog);
    EXPECT_TRUE(game::Constants::playHelpDialogCloseSound) << "this close was the silent one; the next plays again";
    EXPECT_FALSE(help->IsDialogShown());
}

TEST_F(DialogBusTest, AnimatedDialogsUseTheirAnimatorOrFadeTheirFrame) {
    auto* faded = dialog(DialogIDs::CreditsInfoDialog);
    // The group sits on the Frame, the parent of the Panel, so its alpha fades the content while
    // the Panel itself stays active.
    auto* group = faded->gameObject()->child(0)->addComponent<engine::CanvasGroup>();
    auto* animated = dialog(DialogIDs::LevelDone);
    animated->gameObject()->child(0)->addComponent<engine::Animator>();
    frames(1);
    game::UIManager::Show(DialogIDs::CreditsInfoDialog);
    EXPECT_TRUE(shows(faded));
    // The content is active at once but starts fully transparent; the 0.3 s that follow are enough
    // for the whole fade.
    EXPECT_EQ(group->alpha, 0);
    seconds(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    game::UIManager::Close(DialogIDs::CreditsInfoDialog);
    EXPECT_TRUE(shows(faded)) << "the content stays while it fades";
    seconds(0.3);
    EXPECT_FALSE(shows(faded));
    EXPECT_FLOAT_EQ(group->alpha, 0);

    game::UIManager::Show(DialogIDs::CreditsInfoDialog);
    game::UIManager::Close(DialogIDs::CreditsInfoDialog);
    // No time passes between the three calls, so the fade-out is still pending when the dialog is
    // shown again. If it were left running, its end would hide the content within the 0.3 s below.
    game::UIManager::Show(DialogIDs::CreditsInfoDialog); // shown again before the fade ended
    seconds(0.3);
    EXPECT_TRUE(shows(faded));

    game::UIManager::Show(DialogIDs::LevelDone);
    // With an animator on the Frame the dialog counts as shown while its Panel is still off, so
    // IsDialogShown and the visible content can differ.
    EXPECT_TRUE(animated->IsDialogShown());
    EXPECT_FALSE(shows(animated)) << "the animator shows the content";
}

// Adds a loading panel with its five parts to the bus fixture. Unlike the base fixture, it starts
// with loading switched on.
class LoadingPanelTest : public DialogBusTest {
protected:
    void SetUp() override {
        DialogBusTest::SetUp();
        // Has to follow the base SetUp, which clears the flag, and comes before the panel is
        // added, so the panel starts in a game that is already loading.
        game::LoadingPanel::loadingShown = true;
        panel = add<game::LoadingPanel>("Loading");
        for (auto* h : {&panel->mainMenuBlock, &panel->loadingObject, &panel->continueObject, &panel->loadingBlock,
                        &panel->uiLoader}) {
            auto* o = world().createObject("Part");
            // h points at the panel's own field, so comparing addresses picks out one part:
            // loadingObject starts active and the other four inactive.
            o->setActive(h == &panel->loadingObject);
            *h = o;
        }
    }
    bool on(const engine::Handle<engine::GameObject>& h) { return h.get()->activeSelf(); }
    game::LoadingPanel* panel = nullptr;
};

TEST_F(LoadingPanelTest, ShowingBlocksTheRoomAndHidesTheBannerUntilAfterTheHide) {
    frames(1);
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    // Waits past the delay of 1 s so that the banner is really wanted; otherwise its absence after
    // ShowLoading would prove nothing.
    seconds(1.05);
    ASSERT_TRUE(banner());
    panel->ShowLoading();
    EXPECT_TRUE(game::LoadingPanel::loadingShown);
    EXPECT_FALSE(banner());
    EXPECT_TRUE(on(panel->mainMenuBlock) && blocker->activeSelf());
    // Loading blocks the room through an entry in the blocking list and never joins openedDialogs,
    // so the dialogs under it stay as they were.
    EXPECT_EQ(ui->blockGameplayDialogs, (Ids{DialogIDs::LoadingDummyDialog}));
    hub->SystemBackButton();
    EXPECT_EQ(ui->openedDialogs, (Ids{DialogIDs::GamePlayMenu})) << "no back button while loading";

    panel->HideLoading();
    EXPECT_FALSE(game::LoadingPanel::loadingShown);
    EXPECT_FALSE(panel->waitingForContinue()) << "no interstitial ready: no continue button";
    // The flag drops at once, but the room stays blocked a little longer: still blocked after 1.0
    // s, free by 1.2 s. Code that reads loadingShown alone would take the room as usable too
    // early.
    seconds(1.0);
    EXPECT_TRUE(blocker->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(blocker->activeSelf() || on(panel->mainMenuBlock));
    EXPECT_TRUE(ui->blockGameplayDialogs.empty());
}

TEST_F(LoadingPanelTest, TheFirstHideWaitsForContinueOnlyForAReturningPlayerWithAnAdReady) {
    struct Case {
        int sessions;
        bool adReady;
        bool waits;
    } cases[] = {{1, true, false}, {2, false, false}, {2, true, true}};
    // Both conditions are needed: a first session with an ad ready does not wait, nor does a
    // second session without an ad; only a second session with an ad does.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sessions) + (c.adReady ? " ad" : " no ad"));
        store().setInt("SessionsCount", c.sessions);
        doubles.ads->loadAnswer.succeed = c.adReady;
        // The answer is set before the load, because it decides whether this load leaves an
        // interstitial ready.
        doubles.ads->load(platform::AdFormat::Interstitial, {});
        // A new panel for each case, since only a panel's first hide can wait. The one from the
        // fixture just lends its parts.
        auto* p = add<game::LoadingPanel>("Panel");
        p->loadingObject = panel->loadingObject;
        p->continueObject = panel->continueObject;
        p->loadingBlock = panel->loadingBlock;
        p->ShowLoading();
        p->HideLoading();
        EXPECT_EQ(p->waitingForContinue(), c.waits);
        // While the panel waits for the button the game still counts as loading, so whatever
        // depends on the flag stays held until the player continues.
        EXPECT_EQ(game::LoadingPanel::loadingShown, c.waits);
        EXPECT_EQ(on(panel->continueObject), c.waits);
        if (c.waits) {
            p->ContinueButtonClicked();
            // The button shows the ad, ends the loading and swaps the two objects back. Only the
            // last case gets here, so the count over the whole test is 1.
            EXPECT_EQ(doubles.ads->shows(platform::AdFormat::Interstitial), 1);
            EXPECT_FALSE(game::LoadingPanel::loadingShown || on(panel->continueObject));
            EXPECT_TRUE(on(panel->loadingObject));
        }
        // The session count has not changed since the first round, yet this hide goes straight
        // through, because the panel has already had its first one.
        p->ShowLoading();
        p->HideLoading();
        EXPECT_FALSE(p->waitingForContinue()) << "only the first hide of a run";
    }
}

TEST_F(LoadingPanelTest, APanelHiddenBeforeItsFirstFrameStaysHidden) {
    auto* book = world().createObject("Book");
    panel->panel = book;
    // The hide comes before the panel has had a frame. When the panel starts in the next frame it
    // must respect that and not bring the book back over the menu.
    panel->HideLoading(); // the room loaded before the panel's start
    frames(1);
    EXPECT_FALSE(book->activeSelf()) << "nothing covers the menu";
    // Shows that the early hide is not final: a later ShowLoading still brings the book up.
    panel->ShowLoading();
    EXPECT_TRUE(book->activeSelf());
}

TEST_F(LoadingPanelTest, TheBusyIndicatorHoldsTheBackButton) {
    auto* settings = dialog(DialogIDs::SettingsDialog);
    frames(1);
    // The fixture leaves loading on, which would hold the back button by itself. With it off, only
    // the busy indicator can be what keeps the settings open.
    game::LoadingPanel::loadingShown = false;
    game::UIManager::Show(DialogIDs::SettingsDialog);
    panel->UILoaderState(true);
    frames(1);
    hub->SystemBackButton();
    EXPECT_TRUE(shows(settings));
    panel->UILoaderState(false);
    // A frame passes after the indicator goes off, as it did after it went on, before back is
    // pressed again; this time the press closes the dialog.
    frames(1);
    hub->SystemBackButton();
    EXPECT_FALSE(shows(settings));
}

} // namespace
