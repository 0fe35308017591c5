// The entrance and backup dialogs, the reward dialog and the level flow's
// calls into the live event, on the fake clock with the in-memory store.

#include "LiveEventFixture.h"

#include "engine/ui/UiText.h"

#include <array>
#include "game/hints/HintManager.h"
#include "game/level/reactions/CompletionType.h"
#include "game/liveops/LiveOpsEnteranceBackupDialog.h"
#include "game/liveops/LiveOpsEnteranceDialog.h"
#include "game/liveops/LiveOpsRewardDialog.h"
#include "game/room/input/InputManager.h"

namespace liveevent_test {
namespace {

using Dialog = game::DialogIDs;
using T = game::EconomyItemType;

// Opens dialogs by activating their objects, calls their button methods and checks which dialogs
// were asked to open or close and what the store, the economy and the live event hold afterwards.
// The close signal is only recorded here, so a test that presses a button also hides the dialog
// itself with show(), and effects tied to hiding appear only then. The reward tests build on the
// same setup and first put a finished event with a bundle in place. The level flow tests send
// level endings through the level order and look at the live event's session flag.
class LiveOpsEntranceDialogsTest : public LiveEventFixture {
protected:
    void SetUp() override {
        LiveEventFixture::SetUp();
        // Records requests in order; it does not deactivate anything.
        ui->closeDialog.add([this](Dialog id) { closed.push_back(id); });
        hints = add<game::HintManager>("Hints");
        input = add<game::InputManager>("Input");
        tables().eventName = "Spring_D_02-03-2026_00:00_07-03-2026_00:00";
        frames(1);
    }
    // A dialog component on an inactive object, shown by activating it.
    template <class D> D* dialog(const std::string& name) {
        engine::GameObject* go = world().createObject(name);
        // Deactivated before the component is added, so that enabling it waits for show() and a
        // test can fill its fields first.
        go->setActive(false);
        return go->addComponent<D>();
    }
    static void show(engine::Behaviour* d, bool on) { d->gameObject()->setActive(on); }
    bool hintsHeld() const { return !hints->HintsAllowed(); }
    int count(const std::vector<Dialog>& list, Dialog id) const { return static_cast<int>(std::count(list.begin(), list.end(), id)); }

    game::HintManager* hints = nullptr;
    game::InputManager* input = nullptr;
    std::vector<Dialog> closed;
};

TEST_F(LiveOpsEntranceDialogsTest, DecliningTheEntranceAsksOnceMoreAndDecliningThatOnlyCloses) {
    auto* entrance = dialog<game::LiveOpsEnteranceDialog>("Entrance");
    auto* backup = dialog<game::LiveOpsEnteranceBackupDialog>("Backup");
    show(entrance, true);
    EXPECT_TRUE(hintsHeld());
    // One press has two effects: the entrance is asked to close and the backup to open.
    entrance->CloseButton();
    EXPECT_EQ(closed, (std::vector<Dialog>{Dialog::LiveOpsEnteranceDialog}));
    EXPECT_EQ(shown.back(), Dialog::LiveOpsEnteranceBackupDialog);
    show(entrance, false);
    show(backup, true);
    EXPECT_TRUE(hintsHeld());

    // Emptied so that the check below sees only what the second refusal opens.
    shown.clear();
    backup->CloseButton();
    show(backup, false);
    EXPECT_EQ(closed.back(), Dialog::LiveOpsEnteranceBackupDialog);
    EXPECT_TRUE(shown.empty()) << "nothing opens after the second no";
    // Hints must come free once both dialogs are hidden; a hold left behind by either one would
    // show here.
    EXPECT_FALSE(hintsHeld());
    // Gives pending work time to run, so that a join started by mistake would reach the store
    // before the checks.
    settle(1);
    EXPECT_FALSE(store().hasKey("databaseKey")) << "no join";
    EXPECT_TRUE(tablesOfEvent().empty());
    EXPECT_FALSE(liveOps->loaderShown);
    EXPECT_TRUE(liveOps->buttonClickEnabled);
}

TEST_F(LiveOpsEntranceDialogsTest, TheBackButtonClosesTheBackupOnlyWhileItIsEnabled) {
    auto* backup = dialog<game::LiveOpsEnteranceBackupDialog>("Backup");
    // The component exists but its object is inactive, so listening must begin with enabling and
    // not with creation.
    input->systemBackButton.raise();
    EXPECT_EQ(count(closed, Dialog::LiveOpsEnteranceBackupDialog), 0);
    show(backup, true);
    frames(1);
    input->systemBackButton.raise();
    EXPECT_EQ(count(closed, Dialog::LiveOpsEnteranceBackupDialog), 1);
    show(backup, false);
    frames(1);
    // The count stays at 1: a hidden dialog that still listened would make it 2.
    input->systemBackButton.raise();
    EXPECT_EQ(count(closed, Dialog::LiveOpsEnteranceBackupDialog), 1);
    // The entrance dialog leaves the back button alone.
    auto* entrance = dialog<game::LiveOpsEnteranceDialog>("Entrance");
    show(entrance, true);
    frames(1);
    input->systemBackButton.raise();
    EXPECT_EQ(count(closed, Dialog::LiveOpsEnteranceDialog), 0);
}

TEST_F(LiveOpsEntranceDialogsTest, JoiningFromEitherDialogSeatsThePlayerAndClosesIt) {
    struct Case {
        const char* name;
        Dialog id;
        bool backup;
    } cases[] = {{"entrance", Dialog::LiveOpsEnteranceDialog, false}, {"backup", Dialog::LiveOpsEnteranceBackupDialog, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case joins as a player of its own, so the row found for the second cannot be the
        // one the first join left.
        switchPlayer(std::string("player-") + c.name);
        closed.clear();
        if (c.backup) {
            auto* d = dialog<game::LiveOpsEnteranceBackupDialog>(c.name);
            show(d, true);
            d->OptInLiveOpsEvent();
        } else {
            auto* d = dialog<game::LiveOpsEnteranceDialog>(c.name);
            show(d, true);
            d->OptInLiveOpsEvent();
        }
        EXPECT_EQ(closed, (std::vector<Dialog>{c.id}));
        // Looked at before settle(), while the join is still under way: the dialog has already
        // asked to close, and the controller blocks a second press.
        EXPECT_TRUE(liveOps->loaderShown) << "the controller waits with its loader";
        EXPECT_FALSE(liveOps->buttonClickEnabled);
        settle();
        const std::optional<StoredDocument> row = myRow();
        // Stops the test here if there is no row, since the next line dereferences it.
        ASSERT_TRUE(row);
        EXPECT_FALSE(boolOf(*row, "Bot"));
        EXPECT_FALSE(store().getString("databaseKey").empty());
    }
}

TEST_F(LiveOpsEntranceDialogsTest, TheEntranceTellsWhetherTheLeaderboardMayShow) {
    auto* entrance = dialog<game::LiveOpsEnteranceDialog>("Entrance");
    game::Constants::foundPlayerinLiveOpsLeaderboard = false;
    EXPECT_FALSE(entrance->CanShowLeaderboard());
    game::Constants::foundPlayerinLiveOpsLeaderboard = true;
    EXPECT_TRUE(entrance->CanShowLeaderboard());
    // The player still counts as found, so the missing network alone turns the answer to no.
    doubles.device->reach = platform::Reachability::None;
    EXPECT_FALSE(entrance->CanShowLeaderboard());
}

class LiveOpsRewardDialogTest : public LiveOpsEntranceDialogsTest {
protected:
    void SetUp() override {
        LiveOpsEntranceDialogsTest::SetUp();
        reward = dialog<game::LiveOpsRewardDialog>("Reward");
        // parts and rewardTexts are matched by index, and the tests rely on this order: 0 is
        // coins, 1 hints, 2 skips.
        for (const char* kind : {"Coins", "Hints", "Skips"}) {
            engine::GameObject* part = world().createObject(kind, reward->gameObject());
            reward->parts.push_back(part);
            reward->rewardTexts.push_back(add<engine::UiText>("Amount", part));
        }
    }
    // The player's event ended with this bundle waiting for collection.
    void finishedWith(std::vector<game::LiveOpsReward> bundle) {
        // The bundle has to be in the settings before SaveRewards() runs. It goes to the place for
        // everyone after the third, which the 7 passed below then picks.
        liveOps->liveOpsSettings.field.liveOpsList[0].rewardNthPlace = std::move(bundle);
        game::Constants::liveOpsWorkdayEventState = game::LiveOpsWorkdayEventState::Undetermined;
        // Clears what an earlier call saved, so that several bundles can follow each other in one
        // test.
        liveOps->DeleteOldRewards();
        liveOps->SaveRewards();
        liveOps->CurrentEventFinished();
        liveOps->SetUpRewardIndexAndReward(7);
    }
    // Reads the part's own flag, which does not depend on whether the dialog around it is active.
    bool partShown(size_t i) const { return reward->parts[i]->activeSelf(); }
    std::string partText(size_t i) const { return reward->rewardTexts[i]->text; }

    game::LiveOpsRewardDialog* reward = nullptr;
};

TEST_F(LiveOpsRewardDialogTest, ShowsOnePartPerRewardOfTheBundle) {
    using R = game::LiveOpsReward::ItemType;
    struct Case {
        std::vector<game::LiveOpsReward> bundle;
        std::array<bool, 3> parts;
        std::array<const char*, 3> texts;
    } cases[] = {
        {{{R::Coins, 50}, {R::Skips, 2}}, {true, false, true}, {"50", "", "2"}},
        {{{R::Hints, 3}}, {false, true, false}, {"", "3", ""}},
        {{{R::Coins, 500}, {R::Hints, 5}, {R::Skips, 1}}, {true, true, true}, {"500", "5", "1"}},
    };
    for (const Case& c : cases) {
        // A hidden part keeps its old text, so without this the second case would find "50" from
        // the first where it expects nothing.
        for (auto& t : reward->rewardTexts) t.get()->text.clear();
        finishedWith(c.bundle);
        show(reward, true);
        // Each opening has to set all three parts, not only show those it needs: coins are shown,
        // then hidden, then shown again over the three cases.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(partShown(i), c.parts[i]) << i;
            EXPECT_EQ(partText(i), c.texts[i]) << i;
        }
        show(reward, false);
    }
}

TEST_F(LiveOpsRewardDialogTest, ClosingCollectsOnceAndGoesOnWithTheLevelFlowWhenOpenedFromALevelEnd) {
    using R = game::LiveOpsReward::ItemType;
    // Provides the level order that the dialog hands over to when it closes.
    completeLevels(3);
    finishedWith({{R::Coins, 50}, {R::Skips, 2}});
    const int coins = economy->coins, skips = economy->skips;
    game::liveOpsStatics.leaderboardOpenedFromLevelDone = true;
    show(reward, true);
    reward->CloseButton();
    EXPECT_EQ(closed.back(), Dialog::LiveOpsRewardDialog);
    // Both the button and the hiding are behind us before the amounts are read, so 50 coins and
    // not 100 shows that only one of them collected.
    show(reward, false);
    EXPECT_EQ(economy->coins, coins + 50);
    EXPECT_EQ(economy->skips, skips + 2);
    EXPECT_FALSE(game::Constants::showLiveOpsFinishedDialog);
    // The mark is used up by the closing, and the reopening below leaves the level-done count at
    // 1.
    EXPECT_FALSE(game::liveOpsStatics.leaderboardOpenedFromLevelDone);
    EXPECT_EQ(count(closed, Dialog::LevelDone), 1) << "the level order closed the level-done dialog and went on";

    // Opened and closed again: nothing more is granted and the level flow is not repeated.
    show(reward, true);
    show(reward, false);
    EXPECT_EQ(economy->coins, coins + 50);
    EXPECT_EQ(count(closed, Dialog::LevelDone), 1);
}

TEST_F(LiveOpsRewardDialogTest, WithoutABundleItClosesAtOnceAndTheCollectionGrantsNothing) {
    liveOps->CurrentEventFinished();
    // Takes away the bundle, so the dialog opens with an ended event but nothing to show.
    game::Constants::rewardableItemStatic.reset();
    const int coins = economy->coins;
    show(reward, true);
    // No button was pressed: the dialog asks to close as part of being shown.
    EXPECT_EQ(closed.back(), Dialog::LiveOpsRewardDialog);
    show(reward, false);
    EXPECT_EQ(economy->coins, coins);
    EXPECT_FALSE(game::Constants::showLiveOpsFinishedDialog) << "the event is reset all the same";
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(partShown(i)) << "left as they were";
}

class LiveOpsLevelFlowTest : public LiveOpsEntranceDialogsTest {};

TEST_F(LiveOpsLevelFlowTest, AFinishOrSkipOfALevelTellsTheLiveEvent) {
    struct Case {
        const char* reaction;
        bool finished;
    } cases[] = {{"Finish level", true}, {"Level Skipped", true}, {"Hint Used", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reaction);
        // The previous level order goes first, so that only the new one can react. The pointer is
        // cleared because its object is gone; completeLevels() sets it again.
        if (order) world().destroyImmediate(order->gameObject());
        order = nullptr;
        completeLevels(2, 6); // a level order of its own for each ending
        order->startedLevelIndex = 2;
        // Reset for each case: the first two leave it true, and "Hint Used" must be seen to leave
        // it false.
        liveOps->finishedLevelInSession = false;
        order->LevelFinishedReaction(c.reaction, game::CompletionType::Normal);
        EXPECT_EQ(liveOps->finishedLevelInSession, c.finished);
        // Stops what the reaction started, so that it does not run on into the next case.
        order->stopAllRoutines();
    }
}

} // namespace
} // namespace liveevent_test
