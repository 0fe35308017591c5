// A battle-pass field's states from the level states and the settings keys,
// its collect buttons (one grant per side, however often pressed), the
// double-by-video offer and the drawing of its two reward sides.
#include "BattlePassFixture.h"

#include "game/Constants.h"
#include "game/liveops/battlepass/BattlePassKeys.h"

namespace battlepass_test {
namespace {

using game::BattlePassKeys;
using game::Constants;
using game::DialogIDs;
using Side = FieldSetReward::RewardState;

// Each test sets level states, collect keys and the pass flag, then builds a field with makeField,
// which works out vipState and freeState from them. In both, 0 is locked, 2 collected and 3 ready
// to collect. State 5 differs by side: on the VIP side the pass still has to be bought, on the
// free side a collected reward can be doubled by a video. Later changes to the inputs show only
// after RefreshButtonStates, a press or a new field.
class BattlePassFieldTest : public BattlePassFixture {};

// One row per combination, checked on field 1, whose own level is index 1 and whose next is index
// 2. The fill is 0 while the level is not done, 0.5 when only it is done and 1 when the next is
// done too. The same difference separates ToBeUnlockedNow from Unlocked.
TEST_F(BattlePassFieldTest, StatesFollowTheLevelStatesAndTheKeys) {
    // Bit flags, so a row can store several keys: Free | Double is 6 and writes both the collected
    // and the doubled key.
    enum Keys { None = 0, Vip = 1, Free = 2, Double = 4 };
    struct Case {
        const char* name;
        LevelState level, next;
        int keys;
        bool bought;
        int vip, free;
        float fill, alpha;
        Side vipSide, freeSide;
    } cases[] = {
        {"locked", LevelState::Locked, LevelState::Locked, None, false, 0, 0, 0, 0.4f, Side::Locked, Side::Locked},
        {"being played", LevelState::Active, LevelState::Locked, None, false, 0, 0, 0, 0.4f, Side::Locked, Side::Locked},
        {"keys of a locked level count for nothing", LevelState::Active, LevelState::Locked, Vip | Free, true, 0, 0, 0, 0.4f,
         Side::Locked, Side::Locked},
        {"done, the next not", LevelState::Completed, LevelState::Active, None, false, 5, 3, 0.5f, 1, Side::ToBeUnlockedNow,
         Side::ToBeUnlockedNow},
        {"skipped, the next done", LevelState::Skipped, LevelState::Completed, None, false, 5, 3, 1, 1, Side::Unlocked,
         Side::Unlocked},
        {"the last finished", LevelState::FinalFinished, LevelState::FinalSkipped, None, false, 5, 3, 1, 1, Side::Unlocked,
         Side::Unlocked},
        {"pass bought", LevelState::Completed, LevelState::Active, None, true, 3, 3, 0.5f, 1, Side::ToBeUnlockedNow,
         Side::ToBeUnlockedNow},
        {"VIP collected", LevelState::Completed, LevelState::Active, Vip, true, 2, 3, 0.5f, 1, Side::Claimed,
         Side::ToBeUnlockedNow},
        {"free collected, another level played", LevelState::Completed, LevelState::Active, Free, false, 5, 2, 0.5f, 1,
         Side::ToBeUnlockedNow, Side::Claimed},
        {"free doubled", LevelState::Completed, LevelState::Active, Free | Double, false, 5, 2, 0.5f, 1, Side::ToBeUnlockedNow,
         Side::Claimed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store outlives each case, so keys from the row before have to go first.
        for (const std::string& k : {BattlePassKeys::vipCollected(1), BattlePassKeys::freeCollected(1), BattlePassKeys::doubleFree(1)})
            store().deleteKey(k);
        if (c.keys & Vip) store().setString(BattlePassKeys::vipCollected(1), "aaa");
        if (c.keys & Free) store().setString(BattlePassKeys::freeCollected(1), "aaa");
        if (c.keys & Double) store().setString(BattlePassKeys::doubleFree(1), "aaa");
        Constants::battlePassBought = c.bought;
        setStates({LevelState::Completed, c.level, c.next});
        // Level 3 counts as the one just played, so field 1 is never offered the double and a
        // collected free side shows 2 instead of 5.
        order->startedLevelIndex = 3;
        // Built anew for each row and only after states, keys and pass are set, because no refresh
        // follows.
        BattlePassField* f = makeField(1);
        EXPECT_EQ(f->vipState, c.vip);
        EXPECT_EQ(f->freeState, c.free);
        EXPECT_FLOAT_EQ(f->fillAmount(), c.fill);
        EXPECT_FLOAT_EQ(alpha(f->topButton), c.alpha);
        EXPECT_FLOAT_EQ(alpha(f->bottomButton), c.alpha);
        EXPECT_EQ(f->fieldSetRewardVip->rewardState, c.vipSide);
        EXPECT_EQ(f->fieldSetRewardFree->rewardState, c.freeSide);
        // Exactly one of the six state objects may be active on each side, the one whose index is
        // the state.
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(f->vipButtonStates[k]->activeSelf(), k == c.vip) << "VIP state object " << k;
            EXPECT_EQ(f->freeButtonStates[k]->activeSelf(), k == c.free) << "free state object " << k;
        }
        // Everything except Locked and Active counts as done, so skipped and final levels do as
        // well.
        const bool done = c.level != LevelState::Locked && c.level != LevelState::Active;
        EXPECT_EQ(f->completedBadge->activeSelf(), done);
        EXPECT_EQ(f->lockedBadge->activeSelf(), !done);
        EXPECT_EQ(f->levelText->gameObject()->activeSelf(), done);
        // Labels count from 1, so field index 1 reads 2.
        EXPECT_EQ(f->levelText->text, "2");
        EXPECT_EQ(f->lockedLevelText->text, "2");
        // Twice each free amount once doubled, the VIP side never.
        EXPECT_EQ(amount(f->fieldSetRewardFree, Item::Coins), (c.keys & Double) ? "x40" : "x20");
        EXPECT_EQ(amount(f->fieldSetRewardVip, Item::Coins), "x100");
        EXPECT_EQ(f->fieldSetRewardVip->IsRewardGray(), c.vipSide == Side::Locked || c.vipSide == Side::Claimed);
    }
}

// Field 4 has no level after it, so even with every level done it stays at half a fill and
// ToBeUnlockedNow. Field 3 is the contrast: its next is level 4, which is done.
TEST_F(BattlePassFieldTest, TheLastFieldNeverCountsItsNextAsDone) {
    setStates({LevelState::Completed, LevelState::Completed, LevelState::Completed, LevelState::Completed, LevelState::FinalFinished});
    BattlePassField* last = makeField(kLevels - 1);
    EXPECT_FALSE(last->isNextCompleted);
    EXPECT_FLOAT_EQ(last->fillAmount(), 0.5f);
    EXPECT_EQ(last->fieldSetRewardFree->rewardState, Side::ToBeUnlockedNow);
    EXPECT_TRUE(makeField(3)->isNextCompleted);
}

TEST_F(BattlePassFieldTest, EachSideShowsItsRewardsAndGreysThemWhileLockedOrClaimed) {
    // The first list is the free side, the second the VIP side, here empty. It has to be replaced
    // before makeField, which hands the lists to the field.
    economy->battlePassRewards.battlePassRewards[0] = {{{Item::Hints, 3}, {static_cast<Item>(3), 1}}, {}};
    setStates({LevelState::Active});
    BattlePassField* f = makeField(0);
    FieldSetReward* free = f->fieldSetRewardFree.get();
    EXPECT_FALSE(f->fieldSetRewardVip->gameObject()->activeSelf()) << "an empty side is hidden";
    EXPECT_EQ(f->fieldTypeFree, Item::Hints);
    EXPECT_EQ(f->fieldTypeVip, Item::Coins) << "an empty side keeps its type";
    // Indexed by item type: hints are 1 and the free spin is 3, while coins (0) and skips (2) are
    // not in the list and stay hidden.
    const std::vector<bool> visible{false, true, false, true};
    for (size_t k = 0; k < visible.size(); ++k) EXPECT_EQ(free->rewardObjects[k]->activeSelf(), visible[k]) << k;
    EXPECT_EQ(amount(f->fieldSetRewardFree, Item::Hints), "x3");
    EXPECT_EQ(free->rewardAmounts[3]->text, "x1") << "a free spin shows like any other reward";
    // The fixture paints rewards with red 0.9 and green 0.6, so equal red and green can only mean
    // the grey tint.
    auto colour = [&] { return free->rewardObjects[1]->getComponent<engine::UiImage>()->color; };
    EXPECT_FLOAT_EQ(colour().r, colour().g) << "locked: grey";
    f->UnlockRewards();
    EXPECT_EQ(free->rewardState, Side::Unlocked);
    EXPECT_FLOAT_EQ(colour().r, 0.9f) << "unlocked: its own colour back";
    // A refresh may not take an unlocked side back to ToBeUnlockedNow, but Claimed still applies,
    // as the next call shows.
    free->RefreshRewards(Side::ToBeUnlockedNow);
    EXPECT_EQ(free->rewardState, Side::Unlocked) << "an unlocked side stays unlocked";
    free->RefreshRewards(Side::Claimed);
    EXPECT_FLOAT_EQ(colour().r, colour().g);
}

// Presses each side twice in a row and once more a second later, and expects one grant. For field
// 0 that is 10 coins and a hint on the free side, 100 coins and 2 skips on the VIP side.
TEST_F(BattlePassFieldTest, EachSideIsGrantedOnceHoweverOftenItIsPressed) {
    setStates({LevelState::Completed, LevelState::Completed});
    struct Case {
        const char* name;
        bool vip;
        int coins, hints, skips;
        std::string key;
    } cases[] = {
        {"free side", false, 10, 1, 0, BattlePassKeys::freeCollected(0)},
        {"VIP side of a bought pass", true, 100, 0, 2, BattlePassKeys::vipCollected(0)},
    };
    // Set before the field is built. Without the pass the VIP button would open the buy dialog and
    // grant nothing.
    Constants::battlePassBought = true;
    BattlePassField* f = makeField(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same economy, so each compares against the amounts it started with.
        const int coins = economy->coins, hints = economy->hints, skips = economy->skips;
        const engine::Handle<engine::Button>& b = c.vip ? f->topButton : f->bottomButton;
        click(b);
        click(b);
        seconds(1); // the VIP side's second refresh
        click(b);
        EXPECT_EQ(economy->coins - coins, c.coins);
        EXPECT_EQ(economy->hints - hints, c.hints);
        EXPECT_EQ(economy->skips - skips, c.skips);
        EXPECT_TRUE(store().hasKey(c.key));
        EXPECT_EQ(c.vip ? f->vipState : f->freeState, 2);
    }
    EXPECT_EQ(storedCoins(), economy->coins) << "the grants are stored";
}

// The field tells the buy dialog where to return through purchaseBattlePassOpenedFrom, chosen by
// isLevelDoneField. Pressing grants nothing and leaves the state at 5.
TEST_F(BattlePassFieldTest, TheVipSideOfAPassNotBoughtOpensTheBuyDialogAndNamesWhereItCameFrom) {
    setStates({LevelState::Completed});
    for (bool levelDone : {true, false}) {
        SCOPED_TRACE(levelDone ? "level-done track" : "current-state track");
        BattlePassField* f = makeField(0);
        f->isLevelDoneField = levelDone;
        shown.clear();
        const int coins = economy->coins;
        click(f->topButton);
        EXPECT_EQ(shown, (std::vector<DialogIDs>{DialogIDs::BuyBattlePassDialog}));
        EXPECT_EQ(Constants::purchaseBattlePassOpenedFrom,
                  levelDone ? DialogIDs::LevelDoneBattlePass : DialogIDs::BattlepassCurrentStateDialog);
        EXPECT_EQ(economy->coins, coins);
        EXPECT_EQ(f->vipState, 5);
    }
    // Bought: every done, uncollected VIP side can be collected on the next refresh.
    BattlePassField* f = makeField(0);
    Constants::battlePassBought = true;
    f->RefreshButtonStates();
    EXPECT_EQ(f->vipState, 3);
}

// The double is a second grant of the free list, separate from the collecting itself. Its key is
// written only when the video pays, so a failed video leaves the offer open for another try.
TEST_F(BattlePassFieldTest, TheDoubledFreeRewardIsOneMoreFreeListGrantedOnlyWhenTheVideoPays) {
    game::AdsManager* ads = readyVideo();
    setStates({LevelState::Completed, LevelState::Completed, LevelState::Active});
    // The offer is made only for the level just played, so this index has to match the field's.
    order->startedLevelIndex = 1;
    BattlePassField* f = makeField(1);
    click(f->bottomButton);
    ASSERT_EQ(f->freeState, 5) << "collected on the level just played, a video ready, ads shown";

    // A video that does not pay keeps the offer.
    doubles.ads->rewardPaid = false;
    // Taken after the free side was collected, so a gain of 20 coins and 1 hint is the doubled
    // part alone.
    const int coins = economy->coins, hints = economy->hints;
    doubleButton(f)->onClick.raise();
    seconds(3);
    EXPECT_FALSE(store().hasKey(BattlePassKeys::doubleFree(1)));
    EXPECT_EQ(economy->coins, coins);
    doubles.ads->rewardPaid = true;
    // The first video has been shown, so another has to be loaded before the offer can come back.
    ads->RequestVideo(std::string("BattlePass"));
    frames(2);
    f->RefreshButtonStates();
    ASSERT_EQ(f->freeState, 5) << "the offer stays after a failed video";
    doubleButton(f)->onClick.raise();
    seconds(3);
    EXPECT_TRUE(store().hasKey(BattlePassKeys::doubleFree(1)));
    EXPECT_EQ(economy->coins - coins, 20) << "one more copy of the free list";
    EXPECT_EQ(economy->hints - hints, 1);
    f->RefreshButtonStates();
    EXPECT_EQ(f->freeState, 2);
    EXPECT_EQ(amount(f->fieldSetRewardFree, Item::Coins), "x40");

    doubleButton(f)->onClick.raise();
    seconds(3);
    // Still measured from before the first video, so the 20 covers all three presses.
    EXPECT_EQ(economy->coins - coins, 20) << "no second double";
}

// Collected and just played are both given here, so the result depends on the other two
// conditions: a ready video turns 2 into 5, and removed ads turn it back to 2.
TEST_F(BattlePassFieldTest, NoDoubleOfferWithoutAVideoOrWithAdsRemoved) {
    setStates({LevelState::Completed, LevelState::Active});
    order->startedLevelIndex = 0;
    store().setString(BattlePassKeys::freeCollected(0), "aaa");
    BattlePassField* f = makeField(0);
    EXPECT_EQ(f->freeState, 2) << "no video ready";
    readyVideo();
    f->RefreshButtonStates();
    EXPECT_EQ(f->freeState, 5);
    economy->inventory.adsAreRemoved = true;
    f->RefreshButtonStates();
    EXPECT_EQ(f->freeState, 2) << "ads removed";
}

} // namespace
} // namespace battlepass_test
