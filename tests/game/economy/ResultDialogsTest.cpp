// The result dialogs show what was granted and grant nothing more; the
// reward dialog grants its bundle once and closes without one.
#include "EconomyFixture.h"

#include "game/economy/PackPurchaseRewardDialog.h"
#include "game/economy/PurchaseRewardDialog.h"
#include "game/economy/RewardDialog.h"

using namespace economy_test;
using game::DialogIDs;
using game::EconomyConstants;

namespace {

// The tests assemble each dialog by hand: they create it inactive, wire its rows and labels, fill
// the static slot in EconomyConstants and then activate the object, which makes the dialog read
// the slot.
class ResultDialogsTest : public EconomyFixture {
protected:
    engine::GameObject* row(const std::string& name, engine::GameObject* parent) { return world().createObject(name, parent); }
    engine::UiText* label(const std::string& name, engine::GameObject* parent) {
        return world().createObject(name, parent)->addComponent<engine::UiText>();
    }
    // The dialog's object, inactive until shown.
    template <class D>
    D* dialog(const std::string& name) {
        engine::GameObject* o = world().createObject(name);
        // Has to come before addComponent. On an active object the dialog could open at once, with
        // its fields not yet wired and the slot not yet filled.
        o->setActive(false);
        return o->addComponent<D>();
    }
    static std::string text(const engine::Handle<engine::UiText>& t) { return t->text; }
};

TEST_F(ResultDialogsTest, TheSuccessDialogShowsTheCombinedItemAndClosingGrantsNothingMore) {
    auto* d = dialog<game::PurchaseRewardDialog>("Success");
    d->rewardAmountText = label("Amount", d->gameObject());
    d->hintsHolder = row("Hints", d->gameObject());
    d->hintsCount = label("HintsCount", d->hintsHolder.get());
    d->skipsHolder = row("Skips", d->gameObject());
    d->removeAdsHolder = row("NoAds", d->gameObject());
    struct Case {
        const char* name;
        PurchasableItem item;
        std::string amount, hints; // "" hidden
        bool noAds;
    } cases[] = {
        {"coins", storeItem(PurchasableItem::kCombinedPurchase, Type::Coins, 1700), "1700", "", false},
        {"a pack", pack("", PurchasableItem::kCombinedPurchase, {{EconomyItemType::Coins, 1500}, {EconomyItemType::Hints, 5}}), "1500", "5", false},
        {"the helper", [] { PurchasableItem i = storeItem("quenby_help", Type::SpecialOffer, 0); i.removeAds = true; return i; }(), "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps an amount from the previous row from passing for this one. The helper row expects
        // a blank label right after the pack has shown 1500.
        d->rewardAmountText->text.clear();
        EconomyConstants::purchasableItemStatic = std::make_shared<PurchasableItem>(c.item);
        // Taken before the dialog opens, so a grant made on opening, on collecting or on closing
        // would show as a difference.
        const int coins = economy->coins;
        d->gameObject()->setActive(true);
        EXPECT_EQ(text(d->rewardAmountText), c.amount);
        EXPECT_EQ(d->hintsHolder->activeSelf(), !c.hints.empty());
        if (!c.hints.empty()) {
            EXPECT_EQ(text(d->hintsCount), c.hints);
        }
        EXPECT_EQ(d->removeAdsHolder->activeSelf(), c.noAds);
        d->CollectButton();
        d->gameObject()->setActive(false);
        EXPECT_EQ(economy->coins, coins) << "granted when paid, not again";
        EXPECT_FALSE(EconomyConstants::purchasableItemStatic) << "the slot is emptied";
    }
    std::vector<DialogIDs> closed;
    // Subscribed after the rows, so that their closings are not recorded. The slot is still empty
    // from the last row when the dialog opens again.
    ui->closeDialog.add([&](DialogIDs id) { closed.push_back(id); });
    d->gameObject()->setActive(true);
    EXPECT_EQ(closed, std::vector<DialogIDs>{DialogIDs::SuccessfulPurchaseDialog}) << "an empty slot closes it at once";
}

// The pack is put straight into the slot without a purchase, so the balance starts at 0 and must
// still be 0 after the dialog has shown 1000 coins. The pack has no skips, hence the hidden row.
TEST_F(ResultDialogsTest, APackDialogShowsOnlyItsOwnPack) {
    auto* d = dialog<game::PackPurchaseRewardDialog>("Starter");
    d->rewardCoins = row("Coins", d->gameObject());
    d->rewardAmount_coins_Text = label("CoinsText", d->rewardCoins.get());
    d->rewardHints = row("Hints", d->gameObject());
    d->rewardAmount_hints_Text = label("HintsText", d->rewardHints.get());
    d->rewardSkips = row("Skips", d->gameObject());
    EconomyConstants::purchasableItemStatic =
        std::make_shared<PurchasableItem>(pack("starter_pack", "starter", {{EconomyItemType::Coins, 1000}, {EconomyItemType::Hints, 5}}));
    d->gameObject()->setActive(true);
    EXPECT_EQ(text(d->rewardAmount_coins_Text), "1000");
    EXPECT_EQ(text(d->rewardAmount_hints_Text), "5");
    EXPECT_FALSE(d->rewardSkips->activeSelf());
    d->gameObject()->setActive(false);
    EXPECT_EQ(economy->coins, 0);
    EXPECT_FALSE(EconomyConstants::purchasableItemStatic);
}

// Unlike the purchase dialogs, this one does the granting itself. Emptying the slot on the first
// press keeps the second from raising the hints from 3 to 6.
TEST_F(ResultDialogsTest, TheRewardDialogGrantsItsBundleOnceAndClosesWithoutOne) {
    auto* d = dialog<game::RewardDialog>("Reward");
    d->rewardHolder = row("Icons", d->gameObject());
    // The creation order matters: the dialog finds its icons by position, so a bundle of hints
    // must light child 1 and leave child 0, the coin, dark.
    for (const char* icon : {"Coin", "Hint", "Skip"}) row(icon, d->rewardHolder.get());
    d->rewardAmountText = label("Amount", d->gameObject());
    EconomyConstants::rewardableItemStatic = std::make_shared<RewardableItem>(RewardableItem{{{EconomyItemType::Hints, 3}}});
    d->gameObject()->setActive(true);
    EXPECT_EQ(text(d->rewardAmountText), "3");
    EXPECT_TRUE(d->rewardHolder->children()[1]->activeSelf());
    EXPECT_FALSE(d->rewardHolder->children()[0]->activeSelf());
    d->CollectButton();
    d->BackButton(); // a second press finds nothing to grant
    EXPECT_EQ(economy->hints, 3);
    EXPECT_FALSE(EconomyConstants::rewardableItemStatic);
    d->gameObject()->setActive(false);

    shown.clear();
    std::vector<DialogIDs> closed;
    ui->closeDialog.add([&](DialogIDs id) { closed.push_back(id); });
    // Fills the other slot, the one for purchases. The reward dialog must not take that item for
    // its own bundle, so it still closes and a press on collect grants nothing.
    EconomyConstants::purchasableItemStatic = std::make_shared<PurchasableItem>(storeItem("x", Type::Coins, 5));
    d->gameObject()->setActive(true);
    EXPECT_EQ(closed, std::vector<DialogIDs>{DialogIDs::RewardDialog}) << "no bundle: it closes";
    d->CollectButton();
    EXPECT_EQ(economy->hints, 3);
}

} // namespace
