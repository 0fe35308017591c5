// The pack dialogs: where a pack's contents go, what an opening counts, and
// the video offer's close paths.
#include "../../ui/ScreenFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyManager.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/offers/packs/SpecialOfferPackDialog.h"
#include "game/offers/packs/SpecialOfferRewardedVideoDialog.h"
#include "game/offers/packs/SpecialOfferTimer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using game::DialogIDs;
using game::SpecialOfferPackDialog;
using Type = game::SpecialOfferType;
using Reward = game::RewardableItem::Reward;
using game::EconomyItemType;

// Walks all eight combinations of the three contents. Three contents take slots 0 to 2, two take 3
// and 4, and a single one takes 5. Visible contents fill their slots in the order hints, skips, ad
// removal, so hints with ad removal give {3, -1, 4}: the hidden skips use up no slot.
TEST(PackDialogLayout, ContentsTakeTheirSlotsByWhatThePackHolds) {
    struct Case {
        bool hints, skips, noAds;
        SpecialOfferPackDialog::Layout slots; // hints, skips, ad removal
    } cases[] = {
        {true, true, true, {0, 1, 2}},   {true, true, false, {3, 4, -1}},  {true, false, true, {3, -1, 4}},
        {false, true, true, {-1, 3, 4}}, {true, false, false, {5, -1, -1}}, {false, true, false, {-1, 5, -1}},
        {false, false, true, {-1, -1, 5}}, {false, false, false, {-1, -1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpecialOfferPackDialog::LayoutFor(c.hints, c.skips, c.noAds), c.slots) << c.hints << c.skips << c.noAds;
}

class PackDialogsTest : public ui_test::ScreenFixture {
protected:
    // The dialog's references are wired by hand here because no authored scene supplies them. This
    // has to be done before a test shows the dialog, which writes its texts and moves its boxes
    // through them.
    void SetUp() override {
        ScreenFixture::SetUp();
        startBus();
        economy = add<game::EconomyManager>("Economy");
        offers = add<game::SpecialOfferController>("Offers");
        offers->starterPack.item.remoteConfigId = "starter_pack";
        offers->starterPack.item.removeAds = true;
        // Skips are listed with an amount of 0 on purpose: the entry exists but must be treated
        // like an absent one, both for its line and for the slots.
        offers->starterPack.item.rewards = {Reward{EconomyItemType::Coins, 500, 0}, Reward{EconomyItemType::Hints, 5, 0},
                                            Reward{EconomyItemType::Skips, 0, 0}};
        dialog = screen<SpecialOfferPackDialog>(DialogIDs::SpecialOfferDialog);
        engine::GameObject* panel = dialog->gameObject();
        dialog->newCointText = text("Coins", panel);
        dialog->hintsCount = text("Hints", panel);
        dialog->skipsRewardObject = world().createObject("SkipsLine", panel);
        // The order matters: box 0 is hints, box 1 skips and box 2 ad removal, the same order as
        // the entries of a Layout.
        for (int box = 0; box < 3; ++box)
            dialog->rewardsTransforms.emplace_back(world().createObject("Box", panel)->addComponent<engine::RectTransform>());
        // Slot n sits at x = n * 100, so slots() can divide a box's x by 100 to get the slot
        // number back.
        for (int slot = 0; slot < 6; ++slot) dialog->positions.push_back({static_cast<float>(slot * 100), 0});
        closeFirstScreen();
    }
    engine::UiText* text(const std::string& name, engine::GameObject* parent) {
        return world().createObject(name, parent)->addComponent<engine::UiText>();
    }
    // The slot of each box, -1 when hidden.
    SpecialOfferPackDialog::Layout slots() const {
        SpecialOfferPackDialog::Layout out{};
        for (std::size_t i = 0; i < 3; ++i) {
            // The position is read only from an active box. A hidden one may still hold the x of
            // an earlier opening, so its entry is -1 whatever its position says.
            const engine::RectTransform* r = dialog->rewardsTransforms[i].get();
            out[i] = r->gameObject()->activeSelf() ? static_cast<int>(r->anchoredPosition.x / 100) : -1;
        }
        return out;
    }
    // Shows through the UI manager rather than calling the dialog itself, so an opening takes the
    // same path as in the game. The frame lets the dialog come up before a test reads it.
    void openDialog() {
        game::UIManager::Show(DialogIDs::SpecialOfferDialog);
        frames(1);
    }

    game::EconomyManager* economy = nullptr;
    game::SpecialOfferController* offers = nullptr;
    SpecialOfferPackDialog* dialog = nullptr;
};

TEST_F(PackDialogsTest, ARunningPackFillsTheDialogAndEachOpeningCountsOnce) {
    // Set before the opening, because the ad-removal box depends on both the pack's removeAds and
    // this inventory flag.
    economy->inventory.adsAreRemoved = false;
    offers->SetActive(Type::StarterPack, true, 3600);
    openDialog();
    EXPECT_EQ(dialog->newCointText->text, "500");
    EXPECT_EQ(dialog->hintsCount->text, "5");
    EXPECT_FALSE(dialog->skipsRewardObject->activeSelf()) << "a reward of 0 hides its line and is no content";
    // Hints and ad removal are left: the two-content layout applies, with hints at 3 and ad
    // removal at 4.
    EXPECT_EQ(slots(), (SpecialOfferPackDialog::Layout{3, -1, 4}));
    EXPECT_EQ(dialog->currentSpecialOffer.item.remoteConfigId, "starter_pack");
    game::UIManager::Close(DialogIDs::SpecialOfferDialog);
    frames(1);

    // The pack still carries removeAds, but the player already owns it, so hints are the only
    // content left and move to the single slot 5.
    economy->inventory.adsAreRemoved = true;
    openDialog();
    EXPECT_EQ(slots(), (SpecialOfferPackDialog::Layout{5, -1, -1})) << "no ad-removal box once ads are removed";
    // Two openings of the same run give 2, so the counter follows openings and not starts.
    EXPECT_EQ(store().getInt("totalSpecialOfferDialogsShownStarter"), 2);
    EXPECT_FALSE(offers->ShouldShowSpecialOfferDialogStarter());
}

// Opens the dialog without any SetActive call before it. The counter must stay at 0, or a later
// real start would find its showing already used up.
TEST_F(PackDialogsTest, APackThatDoesNotRunIsNotCounted) {
    openDialog();
    EXPECT_EQ(store().getInt("totalSpecialOfferDialogsShownStarter"), 0);
}

TEST_F(PackDialogsTest, TheNonWatchersOfferClosesOnlyFromTheLevelDoneFlowAndEndsWhenClosed) {
    auto* video = screen<game::SpecialOfferRewardedVideoDialog>(DialogIDs::SpecialOfferRewardedVideo);
    // Coins are the only reward, so the coins line must show and the hints line must hide.
    offers->s_offer_rv_non_watchers.item.rewards = {Reward{EconomyItemType::Coins, 50, 0}};
    video->coinsReward = text("Coins", video->gameObject());
    video->coinsRewardHolder = world().createObject("CoinsLine", video->gameObject());
    video->hintsRewardHolder = world().createObject("HintsLine", video->gameObject());
    // This global picks which video offer the dialog presents, so it is set before the dialog is
    // shown.
    game::liveOpsStatics.rewardedVideoType = game::SpecialOfferRewardedVideoType::Non_watchers;
    offers->ActivateNonWatchers();
    ASSERT_TRUE(offers->s_offer_rv_non_watchers.active);

    // The origin decides whether the cancel button works. The same click is tried first from the
    // main menu, then from the level-done flow, without reopening the dialog in between.
    offers->specialOfferOrigin = game::SpecialOfferOrigin::MainMenu;
    game::UIManager::Show(DialogIDs::SpecialOfferRewardedVideo);
    frames(1);
    EXPECT_EQ(video->coinsReward->text, "50");
    EXPECT_TRUE(video->coinsRewardHolder->activeSelf());
    EXPECT_FALSE(video->hintsRewardHolder->activeSelf());
    video->CancelButtonClick();
    frames(1);
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::SpecialOfferRewardedVideo)) << "ignored from the main menu";

    offers->specialOfferOrigin = game::SpecialOfferOrigin::LevelDone;
    video->CancelButtonClick();
    frames(1);
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::SpecialOfferRewardedVideo));
    // The origin falls back to Default on closing, so a later opening does not inherit the
    // level-done permission.
    EXPECT_EQ(offers->specialOfferOrigin, game::SpecialOfferOrigin::Default);
    EXPECT_FALSE(offers->s_offer_rv_non_watchers.active) << "closing ends the offer it showed";
    // The stored activation time outlives the run itself, and the second ActivateNonWatchers call
    // below has to be refused although the offer is no longer active.
    EXPECT_TRUE(store().hasKey("timeOfActivationSO_rv_non_w"));
    offers->ActivateNonWatchers();
    EXPECT_FALSE(offers->s_offer_rv_non_watchers.active) << "once per install";
}

TEST_F(PackDialogsTest, ThePackCountdownShowsTheFirstRunningPackAndHidesWithNone) {
    engine::GameObject* button = world().createObject("PackButton");
    engine::GameObject* labelObject = world().createObject("Countdown", button);
    auto* label = labelObject->addComponent<engine::UiText>();
    // The label is switched off while the timer is attached and the packs are started. Switching
    // it on afterwards shows that the text is written at once, without waiting for the next
    // refresh.
    labelObject->setActive(false);
    labelObject->addComponent<game::SpecialOfferTimer>();
    offers->SetActive(Type::TempPack, true, 600);
    offers->SetActive(Type::StarterPack, true, 3600);
    labelObject->setActive(true);
    EXPECT_EQ(label->text, "01:00:00") << "written at once; the starter pack comes before the temporary one";
    offers->SetActive(Type::StandardPack, true, 7200);
    // Slightly more than one second, so that a once-per-second refresh has surely come round.
    seconds(1.05);
    EXPECT_EQ(label->text, "02:00:00") << "the standard pack comes first";
    for (Type t : {Type::StandardPack, Type::StarterPack}) offers->SetActive(t, false);
    seconds(1);
    // Compared with the controller's own text instead of a literal, since the temporary pack has
    // been running since before the waits.
    EXPECT_EQ(label->text, offers->GetDurationOfSpecialOffer(Type::TempPack));
    offers->SetActive(Type::TempPack, false);
    seconds(1);
    EXPECT_FALSE(button->activeSelf()) << "no pack runs: the parent hides";
}

} // namespace
