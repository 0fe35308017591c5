// The level-complete dialog: which buttons it offers, a watched video
// (doubled coins once, or one hint), what continue and miss out open next,
// the interstitials, and the grant when it closes.
#include "ScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdUnitId.h"
#include "game/ads/AdsManager.h"
#include "game/economy/EconomyManager.h"
#include "game/liveops/SpecialOfferController.h"
#include "game/offers/packs/SpecialOfferPackDialog.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/UIManager.h"

namespace {

using game::DialogIDs;
using game::LevelDoneDialog;
using State = game::LevelDoneState;
using Format = platform::AdFormat;

game::RewardableItem coins(int amount) { return {{{game::EconomyManager::ItemType::Coins, amount}}}; }

class LevelDoneDialogTest : public ui_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        startBus();
        ui->showDialog.add([this](DialogIDs id) { shownIds.push_back(id); });
        ads = add<game::AdsManager>("Ads");
        economy = add<game::EconomyManager>("Economy");
        order = add<game::LevelOrder>("LevelOrder");
        dialog = screen<LevelDoneDialog>(DialogIDs::LevelDone);
        engine::GameObject* panel = dialog->gameObject();
        dialog->doneTitle = text("DoneTitle", panel);
        dialog->skippedTitle = text("SkippedTitle", panel);
        dialog->rewardLabel = text("Reward", panel);
        hint = world().createObject("HintReward", panel);
        dialog->hintReward = hint;
        for (const char* name : {"Continue", "MissOut", "HintVideo", "DoubleVideo"})
            dialog->buttons.push_back(world().createObject(name, panel)->addComponent<engine::Button>());
        dialog->rewardItem = coins(20);
        dialog->rewardItemSkipped = coins(5);
        closeFirstScreen();
        shownIds.clear();
    }
    // Frames whose real time passes too (the count-up waits in real time).
    void realSeconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    engine::UiText* text(const std::string& name, engine::GameObject* parent) {
        return world().createObject(name, parent)->addComponent<engine::UiText>();
    }
    // The ads the dialog asks for load or fail to; the first call
    // starts them and lets their units get wrappers.
    void adsLoad(bool succeed) {
        if (!ads->initialized) {
            ads->InitializeAds();
            seconds(2.5);
        }
        doubles.ads->loadAnswer = succeed ? platform::Scripted::success() : platform::Scripted::failure();
        ads->RequestVideo("LevelEnd"); // loaded before the dialog opens
        frames(2);
    }
    void open(State state, int index) {
        LevelDoneDialog::levelDoneState = state;
        LevelDoneDialog::levelIndex = index;
        game::UIManager::Show(DialogIDs::LevelDone);
        shownIds.clear();
        frames(1);
    }
    void watchVideo() {
        dialog->buttons[LevelDoneDialog::levelDoneState == State::FirstTime ? 3 : 2]->press();
        frames(2); // the video closes and its reward is dispatched
    }
    std::string buttonsShown() {
        std::string shown;
        for (auto& b : dialog->buttons) shown += b->gameObject()->activeSelf() ? '1' : '0';
        return shown;
    }
    std::string label() { return dialog->rewardLabel->text; }
    bool open(DialogIDs id) { return ui->IsThisDialogActive(id); }

    game::AdsManager* ads = nullptr;
    game::EconomyManager* economy = nullptr;
    game::LevelOrder* order = nullptr;
    LevelDoneDialog* dialog = nullptr;
    engine::GameObject* hint = nullptr;
    std::vector<DialogIDs> shownIds;
};

TEST_F(LevelDoneDialogTest, TheVideoIsOfferedFromTheFifthLevelWithAVideoReadyAndNoOfferDue) {
    struct Case {
        State state;
        int index;
        bool videoReady, offerDue;
        const char* buttons; // continue, miss out, hint video, double video
    } cases[] = {
        {State::FirstTime, 3, true, false, "1000"},  // the fourth level never
        {State::FirstTime, 4, true, false, "0101"},  // double coins on a first finish
        {State::NthTime, 4, true, false, "0110"},    // one hint on a replay
        {State::Skipped, 9, true, false, "0110"},
        {State::FirstTime, 4, false, false, "1000"}, // no video loaded
        {State::FirstTime, 4, true, true, "1000"},   // an offer wants the level-done slot
    };
    auto* offers = add<game::SpecialOfferController>("Offers");
    frames(1);
    for (const Case& c : cases) {
        adsLoad(c.videoReady);
        offers->SetActive(game::SpecialOfferController::SpecialOfferType::StarterPack, c.offerDue);
        open(c.state, c.index);
        EXPECT_EQ(buttonsShown(), c.buttons) << "index " << c.index << " state " << static_cast<int>(c.state);
        EXPECT_EQ(label(), c.state == State::FirstTime ? "+20" : "+5");
        EXPECT_EQ(dialog->skippedTitle->gameObject()->activeSelf(), c.state == State::Skipped);
        game::UIManager::Close(DialogIDs::LevelDone);
        frames(1);
        // Drain what the dialog loaded so the next case starts clean.
        if (doubles.ads->isLoaded(Format::Rewarded)) doubles.ads->show(Format::Rewarded, {});
        for (const auto& unit : ads->adUnits) unit->isReady = false;
        frames(1);
    }
}

TEST_F(LevelDoneDialogTest, AWatchedVideoDoublesAFirstFinishOnceAndLeavesTheRewardAssetAlone) {
    adsLoad(true);
    open(State::FirstTime, 4);
    EXPECT_EQ(dialog->doneTitle->text, "Level 5 Done!");
    watchVideo();
    EXPECT_TRUE(dialog->videoWatched());
    EXPECT_EQ(buttonsShown(), "1000") << "after watching only continue is left";
    seconds(1);
    EXPECT_LT(dialog->shownReward(), 22) << "the count-up waits in real time";
    realSeconds(0.5); // counting up 1 per 0.05 s of real time
    EXPECT_GT(dialog->shownReward(), 27);
    EXPECT_LT(dialog->shownReward(), 33);
    realSeconds(1);
    EXPECT_EQ(label(), "+40");

    // A repeated reward callback changes nothing.
    dialog->LevelDoneVideoWatched();
    realSeconds(1.5);
    EXPECT_EQ(label(), "+40");

    const int interstitials = doubles.ads->shows(Format::Interstitial);
    dialog->buttons[0]->press();
    frames(1);
    EXPECT_FALSE(open(DialogIDs::LevelDone));
    EXPECT_EQ(doubles.ads->shows(Format::Interstitial), interstitials) << "no interstitial after a watched video";
    EXPECT_EQ(economy->coins, 40);
    ASSERT_EQ(economy->grants.size(), 1u);
    EXPECT_EQ(economy->grants[0].source, "rewarded_video");
    EXPECT_EQ(economy->grants[0].placement, "level_complete");
    EXPECT_EQ(dialog->rewardItem, coins(20)) << "the asset keeps its amount";

    // A late callback after the close grants nothing; the next opening starts at 20.
    dialog->LevelDoneVideoWatched();
    open(State::FirstTime, 5);
    EXPECT_EQ(label(), "+20");
    EXPECT_FALSE(dialog->videoWatched());
    game::UIManager::Close(DialogIDs::LevelDone);
    frames(1);
    EXPECT_EQ(economy->coins, 60);
    EXPECT_EQ(economy->grants.back().source, "free");
}

TEST_F(LevelDoneDialogTest, AVideoAfterASkipAddsOneHintAtOnceAndTheSkippedRewardOnClose) {
    adsLoad(true);
    open(State::Skipped, 6);
    EXPECT_EQ(dialog->skippedTitle->text, "Level 7 Skipped!");
    EXPECT_FALSE(hint->activeSelf());
    watchVideo();
    EXPECT_EQ(economy->hints, 1);
    EXPECT_TRUE(hint->activeSelf());
    realSeconds(1);
    EXPECT_EQ(label(), "+5") << "the label stays at the skipped amount";
    dialog->buttons[0]->press();
    frames(1);
    EXPECT_EQ(economy->coins, 5);
    EXPECT_EQ(economy->grants.back().source, "free");
}

TEST_F(LevelDoneDialogTest, ContinueOpensTheFirstThatApplies) {
    using Type = game::SpecialOfferController::SpecialOfferType;
    auto* offers = add<game::SpecialOfferController>("Offers");
    frames(1);
    store().setInt("isDiaryButtonActive", 1);

    // The live event's finished leaderboard, only with a network.
    game::Constants::showLiveOpsFinishedDialog = true;
    open(State::FirstTime, 1);
    dialog->buttons[0]->press();
    EXPECT_EQ(shownIds, std::vector<DialogIDs>{DialogIDs::LiveOpsLeaderboardDialog});
    EXPECT_TRUE(open(DialogIDs::LevelDone));
    game::UIManager::Close(DialogIDs::LiveOpsLeaderboardDialog);

    doubles.device->reach = platform::Reachability::None;
    shownIds.clear();
    dialog->buttons[0]->press();
    EXPECT_FALSE(open(DialogIDs::LevelDone)) << "offline, the dialog moves on instead of waiting";
    game::Constants::showLiveOpsFinishedDialog = false;
    frames(1);

    // A due pack opens over the dialog once: its own dialog counts the
    // showing, so the next press moves on.
    screen<game::SpecialOfferPackDialog>(DialogIDs::SpecialOfferDialog_StandardPack)->packType = Type::StandardPack;
    frames(1);
    offers->SetActive(Type::StandardPack, true);
    open(State::FirstTime, 1);
    dialog->buttons[0]->press();
    EXPECT_EQ(shownIds, std::vector<DialogIDs>{DialogIDs::SpecialOfferDialog_StandardPack});
    EXPECT_EQ(store().getInt("totalSpecialOfferDialogsShown"), 1) << "one opening counts once";
    EXPECT_TRUE(open(DialogIDs::LevelDone));
    EXPECT_EQ(offers->specialOfferOrigin, game::SpecialOfferController::SpecialOfferOrigin::LevelDone);
    shownIds.clear();
    dialog->buttons[0]->press();
    EXPECT_TRUE(shownIds.empty());
    EXPECT_FALSE(open(DialogIDs::LevelDone));
}

TEST_F(LevelDoneDialogTest, TheFirstRoomWithoutTheStoredFlagGoesToTheTutorialDialog) {
    auto* manager = add<game::LevelManager>("Levels");
    manager->singleLevel = std::make_shared<game::SingleLevel>();
    manager->singleLevel->levelName = "Room A1";
    frames(1);
    open(State::FirstTime, 0);
    dialog->buttons[0]->press();
    frames(1);
    EXPECT_EQ(shownIds, std::vector<DialogIDs>{DialogIDs::TutorialCompleteDialog});
    EXPECT_FALSE(open(DialogIDs::LevelDone));
    EXPECT_EQ(store().getInt("isDiaryButtonActive", 0), 1);
    EXPECT_EQ(store().getString("TutorialCompleted", ""), "aaa");
    EXPECT_EQ(economy->coins, 20) << "the reward is granted as the dialog closes";

    // With the flag stored, the same room goes on to the next level.
    game::UIManager::Close(DialogIDs::TutorialCompleteDialog);
    open(State::NthTime, 0);
    dialog->buttons[0]->press();
    EXPECT_TRUE(shownIds.empty()) << "the level order loads the next level";
    EXPECT_FALSE(open(DialogIDs::LevelDone));
}

TEST_F(LevelDoneDialogTest, MissOutAlwaysShowsAnInterstitialAndContinueOnlyWithoutAVideo) {
    store().setInt("isDiaryButtonActive", 1);
    order->activeLevelIndex = 2; // interstitials load from the starting level on
    adsLoad(true);
    open(State::NthTime, 1);
    dialog->buttons[0]->press();
    frames(2);
    EXPECT_EQ(doubles.ads->shows(Format::Interstitial), 1);

    adsLoad(true);
    open(State::FirstTime, 4);
    dialog->buttons[1]->press(); // miss out
    frames(2);
    EXPECT_EQ(doubles.ads->shows(Format::Interstitial), 2);
    EXPECT_EQ(doubles.ads->shows(Format::Rewarded), 0);
}

TEST_F(LevelDoneDialogTest, NoInterstitialCoversAnOfferDialogThatContinueOrMissOutOpened) {
    using Type = game::SpecialOfferController::SpecialOfferType;
    auto* offers = add<game::SpecialOfferController>("Offers");
    screen<game::SpecialOfferPackDialog>(DialogIDs::SpecialOfferDialog_StandardPack)->packType = Type::StandardPack;
    store().setInt("isDiaryButtonActive", 1);
    order->activeLevelIndex = 2;
    frames(1);
    // Continue, and miss out (its button shows only with a video, so it is called).
    for (bool missOut : {false, true}) {
        const char* what = missOut ? "miss out" : "continue";
        game::UIManager::Close(DialogIDs::SpecialOfferDialog_StandardPack);
        game::UIManager::Close(DialogIDs::LevelDone);
        offers->SetActive(Type::StandardPack, false);
        offers->SetActive(Type::StandardPack, true); // one more start: the pack is due again
        adsLoad(true);
        const int interstitials = doubles.ads->shows(Format::Interstitial);
        open(State::FirstTime, 1);
        if (missOut) dialog->MissOutClicked();
        else dialog->ContinueClicked();
        frames(2);
        EXPECT_EQ(shownIds, std::vector<DialogIDs>{DialogIDs::SpecialOfferDialog_StandardPack}) << what;
        EXPECT_EQ(doubles.ads->shows(Format::Interstitial), interstitials) << what;
    }
}

} // namespace
