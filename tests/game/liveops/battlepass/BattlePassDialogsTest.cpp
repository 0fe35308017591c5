// The two track dialogs: the level's end chooses the battle-pass level-done
// dialog while the pass is on, the unlock animation of a first finish
// (marker, fills, the block panel), what continue opens, a store purchase
// made while the dialog is open, and the listeners both dialogs drop when
// they hide or are destroyed.
#include "BattlePassFixture.h"

#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/liveops/battlepass/BattlepassCurrentStateDialog.h"
#include "game/liveops/battlepass/BattlepassLevelDoneDialog.h"
#include "game/liveops/battlepass/BuyBattlePassDialog.h"
#include "game/room/input/InputManager.h"

namespace battlepass_test {
namespace {

using game::BattlepassCurrentStateDialog;
using game::BattlepassLevelDoneDialog;
using game::Constants;
using game::DialogIDs;
using DoneState = game::LevelDoneState;

// Runs both dialogs on the same hand-built track. dialog() puts the fields and the marker on a
// hidden object, a test sets the level states and order->activeLevelIndex, and only then switches
// the object on. Opening is when the level-done dialog acts on those inputs and on the static
// levelDoneState, so they have to be in place first. Results are read from the marker's x, the
// fields' states and fills, and the dialog ids recorded as dialogs open and close.
class BattlePassDialogsTest : public BattlePassFixture {
protected:
    void SetUp() override {
        // Both products go on offer before the base set-up runs, so they are already there for
        // anything that reads the offer during it.
        doubles.store->offered = {{"coins_500", "500 coins", "0.99 EUR", 990000, "EUR"},
                                  {"battle_pass", "Battle pass", "4.99 EUR", 4990000, "EUR"}};
        BattlePassFixture::SetUp();
        // The pass is a one-time purchase that carries 500 coins and removes ads. The last test
        // counts on these 500 coming on top of the coins it has bought before.
        game::PurchasableItem pass = economy_test::storeItem("battle_pass", economy_test::Type::DurableInApp, 500, "battle_pass");
        pass.purchaseType = economy_test::Pay::NonConsumable;
        pass.removeAds = true;
        iap->inApps.push_back(pass);
    }
    // A dialog on an inactive object with a track of every level, fields
    // one step apart, and the marker as the track's last child.
    template <class D> D* dialog() {
        // The object stays inactive until a test opens it, so the dialog has its holder and marker
        // assigned before it is first shown.
        engine::GameObject* go = world().createObject("Dialog");
        go->setActive(false);
        engine::GameObject* holder = child(go, "Track");
        auto* holderRect = holder->addComponent<engine::RectTransform>();
        // Field i is child i of the holder and stands at x = 410 * i, so the five fields sit at 0,
        // 410, 820, 1230 and 1640. Tests fetch fields with child(i) and check the marker against
        // these numbers, so the marker must be added after the fields.
        for (int i = 0; i < kLevels; ++i) makeField(i, holder)->gameObject()->transform().setLocalPosition({410.0f * static_cast<float>(i), 0, 0});
        engine::GameObject* marker = child(holder, "Marker");
        marker->transform().setLocalPosition({0, 250, 0});
        auto* d = go->addComponent<D>();
        d->fieldsHolder = holderRect;
        d->newLevelCompletedAnimator = marker->addComponent<engine::Animator>();
        return d;
    }
    // World x can be compared with the fields' local offsets because nothing here moves the dialog
    // or its holder away from the origin.
    template <class D> float markerX(D* d) { return d->newLevelCompletedAnimator->gameObject()->transform().position().x; }
};

// The dialog is created but never opened: being in the scene is enough for LevelDoneDialogId to
// choose it. Both conditions have to hold, so turning the pass off brings the plain dialog back
// although the object still exists.
TEST_F(BattlePassDialogsTest, ALevelsEndOpensTheBattlePassDialogWhileThePassIsOnAndTheSceneHasIt) {
    EXPECT_EQ(order->LevelDoneDialogId(), DialogIDs::LevelDone) << "no battle-pass dialog in the scene";
    dialog<BattlepassLevelDoneDialog>();
    EXPECT_EQ(order->LevelDoneDialogId(), DialogIDs::LevelDoneBattlePass);
    Constants::battlePassEnabled = false;
    EXPECT_EQ(order->LevelDoneDialogId(), DialogIDs::LevelDone);
}

// With level 3 active, the level just finished is 2, so the marker has to travel from field 1 (x
// 410) to field 2 (x 820). The checks at 0.2, 2.2 and 4.2 seconds catch the start, the arrival
// with input still blocked, and the end.
TEST_F(BattlePassDialogsTest, AFirstFinishMovesTheMarkerOntoTheNewFieldOnce) {
    auto* d = dialog<BattlepassLevelDoneDialog>();
    engine::GameObject* block = child(d->gameObject(), "Block");
    d->blockPanel = block;
    // Set after the fields were built, so the fills checked below also prove that opening the
    // dialog refreshes its fields.
    setStates({LevelState::Completed, LevelState::Completed, LevelState::Completed, LevelState::Active});
    order->activeLevelIndex = 3;
    BattlepassLevelDoneDialog::levelDoneState = DoneState::FirstTime;
    d->gameObject()->setActive(true);
    EXPECT_TRUE(block->activeSelf());
    seconds(0.2);
    EXPECT_FLOAT_EQ(markerX(d), 410) << "starts on the field before the new one";
    // The first-time mark is used up as soon as the animation starts, not when it ends. That is
    // what keeps a reopened dialog from playing it again.
    EXPECT_EQ(BattlepassLevelDoneDialog::levelDoneState, DoneState::NthTime);
    auto* newField = d->fieldsHolder->gameObject()->child(2)->getComponent<BattlePassField>();
    EXPECT_FLOAT_EQ(newField->fillAmount(), 0) << "the new field fills from nothing";
    seconds(2);
    EXPECT_FLOAT_EQ(markerX(d), 820) << "moved onto the new field";
    EXPECT_TRUE(block->activeSelf()) << "input blocked while the glow plays";
    seconds(2);
    EXPECT_FALSE(block->activeSelf());
    // Half a fill means this level is done and the next is not. Field 1 is full because both it
    // and field 2 are done.
    EXPECT_FLOAT_EQ(newField->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(d->fieldsHolder->gameObject()->child(1)->getComponent<BattlePassField>()->fillAmount(), 1);

    // Reopened for the same level: no second animation.
    d->gameObject()->setActive(false);
    // The marker is pushed back to x 0 by hand, so finding it at 820 shows that reopening places
    // it there and that it was not merely left over from the first run.
    d->newLevelCompletedAnimator->gameObject()->transform().setPosition({0, 250, 0});
    d->gameObject()->setActive(true);
    seconds(0.2);
    EXPECT_FLOAT_EQ(markerX(d), 820);
    EXPECT_FALSE(block->activeSelf());
}

// Same inputs as a first finish, but with the main menu shown. The marker goes straight to field 1
// (active level 2, so x 410), continue replaces the next-level button, and FirstTime is left
// unused.
TEST_F(BattlePassDialogsTest, OverTheMainMenuTheDialogIsAPlainTrackView) {
    auto* d = dialog<BattlepassLevelDoneDialog>();
    d->nextLevelButton = child(d->gameObject(), "Next");
    d->continueButton = child(d->gameObject(), "Continue");
    game::UIManager::Show(DialogIDs::MainMenu);
    setStates({LevelState::Completed, LevelState::Completed, LevelState::Active});
    order->activeLevelIndex = 2;
    BattlepassLevelDoneDialog::levelDoneState = DoneState::FirstTime;
    d->gameObject()->setActive(true);
    seconds(0.5);
    EXPECT_FLOAT_EQ(markerX(d), 410);
    EXPECT_FALSE(d->nextLevelButton->activeSelf());
    EXPECT_TRUE(d->continueButton->activeSelf());
    EXPECT_EQ(BattlepassLevelDoneDialog::levelDoneState, DoneState::FirstTime) << "no animation over the menu";
}

// Counts the listeners of the inventory event around each step. The dialog is hidden once, then
// shown again and destroyed while visible, because the two ways out have to unsubscribe
// separately.
TEST_F(BattlePassDialogsTest, BothDialogsDropTheirListenersWhenHiddenOrDestroyed) {
    struct Case {
        const char* name;
        std::function<engine::Behaviour*()> make;
    } cases[] = {
        {"current state", [&] { return dialog<BattlepassCurrentStateDialog>(); }},
        {"level done", [&] { return dialog<BattlepassLevelDoneDialog>(); }},
    };
    setStates({LevelState::Completed, LevelState::Active});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each dialog and before it is made, so the counts are relative to whatever
        // else already listens.
        const size_t before = economy->refreshInventory.listenerCount();
        engine::Behaviour* d = c.make();
        d->gameObject()->setActive(true);
        frames(1);
        EXPECT_EQ(economy->refreshInventory.listenerCount(), before + 1);
        d->gameObject()->setActive(false);
        EXPECT_EQ(economy->refreshInventory.listenerCount(), before) << "hidden";
        d->gameObject()->setActive(true);
        // Destroyed while still active, so no earlier hide has removed the listener.
        world().destroyImmediate(d->gameObject());
        EXPECT_EQ(economy->refreshInventory.listenerCount(), before) << "destroyed";
        // A listener left behind would be called on a destroyed dialog here.
        economy->RewardBattlePassField(0, false); // raises the event with the dialog gone
        frames(2);
    }
}

// Setting battlePassBought alone changes nothing on screen. The open dialog redraws on the
// inventory event, which granting the free side of field 0 raises.
TEST_F(BattlePassDialogsTest, AnOpenDialogRefreshesItsFieldsWhenTheInventoryChanges) {
    auto* d = dialog<BattlepassCurrentStateDialog>();
    setStates({LevelState::Completed, LevelState::Active});
    d->gameObject()->setActive(true);
    frames(1);
    auto* f = d->fieldsHolder->gameObject()->child(0)->getComponent<BattlePassField>();
    // VIP state 5 is a done level whose pass is not bought, 3 is one that can be collected.
    ASSERT_EQ(f->vipState, 5);
    Constants::battlePassBought = true;
    economy->RewardBattlePassField(0, false);
    EXPECT_EQ(f->vipState, 3) << "the bought pass shows on the next inventory change";
}

// The back button reports press and release separately, and the dialog closes only on a release
// that follows a press it saw itself. Otherwise the release of a press made before it opened would
// close it at once.
TEST_F(BattlePassDialogsTest, TheBuyDialogClosesOnABackPressThatWentDownAndUpInItAndReopensWhereItCameFrom) {
    auto* input = add<game::InputManager>("Input");
    std::vector<DialogIDs> closed;
    ui->closeDialog.add([&](DialogIDs id) { closed.push_back(id); });
    engine::GameObject* go = world().createObject("Buy");
    auto* buy = go->addComponent<game::BuyBattlePassDialog>();
    frames(1);
    // Names the dialog to show again on closing. The field's VIP button sets it before opening the
    // buy dialog, here the test does.
    Constants::purchaseBattlePassOpenedFrom = DialogIDs::BattlepassCurrentStateDialog;
    game::UIManager::Show(DialogIDs::BuyBattlePassDialog);
    // Drops the entry for the buy dialog's own opening, so only what closing it opens is compared.
    shown.clear();
    input->systemBackButton.raise();
    EXPECT_TRUE(closed.empty()) << "a release without its press here does nothing";
    input->systemBackDownButton.raise();
    EXPECT_TRUE(buy->didStartEscape);
    input->systemBackButton.raise();
    EXPECT_FALSE(buy->didStartEscape);
    EXPECT_EQ(closed, (std::vector<DialogIDs>{DialogIDs::BuyBattlePassDialog}));
    EXPECT_EQ(shown, (std::vector<DialogIDs>{DialogIDs::BattlepassCurrentStateDialog}));

    // Destroyed, it hears the back button no more.
    world().destroyImmediate(go);
    input->systemBackDownButton.raise();
    input->systemBackButton.raise();
    EXPECT_EQ(closed.size(), 1u);
}

// Each case arranges one follow-up, reopens the same dialog and presses continue. In the cases
// where something is due, the dialog opens that and the level order stays put. Otherwise the order
// moves from level 2 to the active level 3 and one interstitial is shown.
TEST_F(BattlePassDialogsTest, ContinueOpensTheFirstFollowUpThatAppliesElseTheNextLevelWithAnInterstitial) {
    using Format = platform::AdFormat;
    store().setInt("isDiaryButtonActive", 1); // past the first room: interstitials load
    auto* ads = add<game::AdsManager>("Ads");
    ads->InitializeAds();
    // Gives the ads time to initialise before the first case opens the dialog and loads its
    // interstitial.
    seconds(2.5);
    auto* levels = add<game::LevelManager>("Levels");
    levels->singleLevel = std::make_shared<game::SingleLevel>();
    std::vector<DialogIDs> closed;
    ui->closeDialog.add([&](DialogIDs id) { closed.push_back(id); });
    auto* d = dialog<BattlepassLevelDoneDialog>();
    setStates({LevelState::Completed, LevelState::Completed, LevelState::Completed, LevelState::Active});
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<DialogIDs> opens; // on the dialog bus
        bool nextLevel;               // the level order goes on, with an interstitial
        bool closes;                  // the dialog closes
        const char* written;          // a key the step stores, or null
    } cases[] = {
        {"the finished live event's leaderboard", [] { Constants::showLiveOpsFinishedDialog = true; },
         {DialogIDs::LiveOpsLeaderboardDialog}, false, false, nullptr},
        {"the finished live event offline: nothing until a network",
         [&] {
             Constants::showLiveOpsFinishedDialog = true;
             doubles.device->reach = platform::Reachability::None;
         },
         {}, false, false, nullptr},
        {"the first room before its tutorial counts as done", [&] { levels->singleLevel->levelName = "Room A1"; },
         {DialogIDs::TutorialCompleteDialog}, false, true, "TutorialCompleted"},
        {"the first room replayed after its tutorial",
         [&] {
             levels->singleLevel->levelName = "Room A1";
             store().setString("TutorialCompleted", "aaa");
         },
         {}, true, true, nullptr},
        {"the rating at its level", [] { Constants::levelForRateDialog = 3; }, {DialogIDs::Rate1Dialog}, false, true,
         "GameRatedGameOver"},
        {"the rating once rated",
         [&] {
             Constants::levelForRateDialog = 3;
             store().setString("GameRated", "aaa");
         },
         {}, true, true, nullptr},
        {"nothing due", [] {}, {}, true, true, nullptr},
    };
    // The cases share one dialog, store and level order, so everything a case may change is put
    // back before the next is arranged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Constants::showLiveOpsFinishedDialog = false;
        Constants::levelForRateDialog = 0;
        doubles.device->reach = platform::Reachability::LocalNetwork;
        levels->singleLevel->levelName = "Level 3";
        // The rating case writes GameRatedGameOver. Left in place, it could keep the rating away
        // in the following case, which is meant to test GameRated alone.
        for (const char* key : {"TutorialCompleted", "GameRated", "GameRatedGameOver"}) store().deleteKey(key);
        order->activeLevelIndex = 3;
        order->startedLevelIndex = 2;
        c.arrange();
        d->gameObject()->setActive(false);
        d->gameObject()->setActive(true); // loads the level-complete interstitial
        seconds(0.5);
        // Cleared after the reopening, so the lists hold only what the button press causes.
        shown.clear();
        closed.clear();
        const int interstitials = doubles.ads->shows(Format::Interstitial);
        d->ContinueButtonClicked();
        frames(2);
        EXPECT_EQ(shown, c.opens);
        EXPECT_EQ(order->startedLevelIndex, c.nextLevel ? 3 : 2) << "the next level is the active one";
        EXPECT_EQ(doubles.ads->shows(Format::Interstitial), interstitials + (c.nextLevel ? 1 : 0));
        // Looks only for this dialog's id, because other dialogs may be closed in the same step.
        EXPECT_EQ(std::count(closed.begin(), closed.end(), DialogIDs::LevelDoneBattlePass) > 0, c.closes);
        if (c.written) {
            EXPECT_EQ(store().getString(c.written, ""), "aaa");
        }
        order->cancelInvoke("WaitAndLoadNewLevel"); // no room is loaded here
    }
}

// The level-done dialog has to return to its resting view after each purchase: input unblocked,
// marker on field 1 (x 410) and VIP sides matching the pass.
TEST_F(BattlePassDialogsTest, AStorePurchaseMadeWhileTheLevelDoneDialogIsOpenShowsTheTrackAsItStands) {
    auto* d = dialog<BattlepassLevelDoneDialog>();
    engine::GameObject* block = child(d->gameObject(), "Block");
    d->blockPanel = block;
    d->getButton = child(d->gameObject(), "Get");
    setStates({LevelState::Completed, LevelState::Completed, LevelState::Active});
    order->activeLevelIndex = 2;
    BattlepassLevelDoneDialog::levelDoneState = DoneState::NthTime;
    d->gameObject()->setActive(true);
    seconds(0.5);
    ASSERT_FALSE(block->activeSelf());
    ASSERT_FLOAT_EQ(markerX(d), 410);
    auto* first = d->fieldsHolder->gameObject()->child(0)->getComponent<BattlePassField>();
    EXPECT_EQ(first->vipState, 5);

    // Coins bought in a shop opened over it: the dialog is set right again once they are granted.
    block->setActive(true);
    d->newLevelCompletedAnimator->gameObject()->transform().setPosition({0, 250, 0});
    buy("coins_500");
    seconds(1);
    EXPECT_EQ(economy->coins, 500);
    EXPECT_FALSE(block->activeSelf());
    EXPECT_FLOAT_EQ(markerX(d), 410);

    // The pass: the VIP sides can be collected and the dialog no longer sells it.
    engine::GameObject* buyObject = world().createObject("Buy");
    auto* buyDialog = buyObject->addComponent<game::BuyBattlePassDialog>();
    buyDialog->battlePassItem = *iap->GetPurchasableItem2("battle_pass");
    frames(1);
    // Goes through the buy dialog's own button, unlike the coins above, so its success dialog is
    // covered too.
    buyDialog->BuyButtonClicked();
    seconds(1);
    EXPECT_TRUE(Constants::battlePassBought);
    // 500 from the coin product plus the 500 that SetUp gives the pass.
    EXPECT_EQ(economy->coins, 1000) << "with the pass's coins";
    EXPECT_EQ(first->vipState, 3);
    EXPECT_FALSE(d->getButton->activeSelf());
    EXPECT_FALSE(block->activeSelf());
    EXPECT_FLOAT_EQ(markerX(d), 410);
    seconds(2);
    EXPECT_TRUE(wasShown(DialogIDs::SuccessfulPurchaseDialog)) << "bought here: shown with its coins";
}

} // namespace
} // namespace battlepass_test
