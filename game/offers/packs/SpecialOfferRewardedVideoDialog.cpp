/*
 * Shows one of the two rewarded-video offers and passes a watch click on to the purchase code. The
 * shared liveOpsStatics.rewardedVideoType selects the offer shown, the flag cleared in onDisable
 * and the way CloseDialog goes on, so it must be set before opening and stay unchanged until the
 * dialog is closed. When the dialog closes after a level, CloseDialog also lets LevelOrder
 * continue.
 */
#include "game/offers/packs/SpecialOfferRewardedVideoDialog.h"

#include "game/ads/AdsManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/audio/SoundManager.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/economy/ShopPurchase.h"
#include "game/ui/UIManager.h"
#include "game/shop/ShopUi.h"

namespace game {

namespace {
using shop_ui::setShown;
using shop_ui::setText;
using VideoType = SpecialOfferRewardedVideoType;
// Both backup types share one offer, so whatever is not Non_watchers falls to it.
const OfferPackItem* shownOffer() {
    const SpecialOfferController* offers = SpecialOfferController::instance.get();
    if (!offers) return nullptr;
    return liveOpsStatics.rewardedVideoType == VideoType::Non_watchers ? &offers->s_offer_rv_non_watchers : &offers->bckup_rv_offer;
}
void playClick() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(SoundItem::ButtonRegular);
}
} // namespace

void SpecialOfferRewardedVideoDialog::onEnable() {
    back_.listen(this, &SpecialOfferRewardedVideoDialog::BackButton, true);
    SetupDialog();
}

// Ends the offer however the dialog was left, whether or not a video was watched.
void SpecialOfferRewardedVideoDialog::onDisable() {
    if (SpecialOfferController* offers = SpecialOfferController::instance.get()) {
        if (liveOpsStatics.rewardedVideoType == VideoType::Non_watchers) offers->DeactivateNonWatchers();
        else offers->DeactivateBckupOffer();
    }
    back_.listen(this, &SpecialOfferRewardedVideoDialog::BackButton, false);
}

// Repeats the removal from onDisable so that no back listener is left pointing at a destroyed
// dialog.
void SpecialOfferRewardedVideoDialog::onDestroy() { back_.listen(this, &SpecialOfferRewardedVideoDialog::BackButton, false); }

void SpecialOfferRewardedVideoDialog::SetupDialog() {
    // The holders start hidden because the loop below only shows those whose reward is in the
    // offer; one from an earlier offer would otherwise remain.
    setShown(coinsRewardHolder, false);
    setShown(hintsRewardHolder, false);
    setShown(skipsRewardHolder, false);
    const OfferPackItem* offer = shownOffer();
    if (!offer) return;
    // Holds references to the dialog's own handles, which is fine as the table does not outlive
    // this call.
    struct Line {
        EconomyItemType type;
        const engine::Handle<engine::UiText>& label;
        const engine::Handle<engine::GameObject>& holder;
    };
    const Line lines[] = {{EconomyItemType::Coins, coinsReward, coinsRewardHolder},
                          {EconomyItemType::Hints, hintsReward, hintsRewardHolder},
                          {EconomyItemType::Skips, skipsReward, skipsRewardHolder}};
    // Reward types without a line are passed over. If a type occurs twice, the later amount
    // replaces the earlier one instead of adding to it.
    for (const RewardableItem::Reward& r : offer->item.rewards)
        for (const Line& line : lines) {
            if (line.type != r.itemType) continue;
            if (engine::UiText* t = line.label.get()) t->text = std::to_string(r.amount);
            setShown(line.holder, true);
        }
}

void SpecialOfferRewardedVideoDialog::WatchVideoButtonClicked() {
    playClick();
    if (const OfferPackItem* offer = shownOffer()) shop::purchase(offer->item);
}

void SpecialOfferRewardedVideoDialog::CancelButtonClick() {
    playClick();
    CloseDialog();
}

void SpecialOfferRewardedVideoDialog::CloseDialog() {
    LevelOrder* order = LevelOrder::instance.get();
    switch (liveOpsStatics.rewardedVideoType) {
    case VideoType::Backup_offer_GamePlay: UIManager::Close(DialogIDs::SpecialOfferRewardedVideo); break;
    case VideoType::Backup_offer_Level_Done:
        UIManager::Close(DialogIDs::SpecialOfferRewardedVideo);
        // At startedLevelIndex 3 no ad is shown; from 4 on one is asked for.
        if (AdsManager* ads = AdsManager::instance.get(); ads && order && order->startedLevelIndex > 3) {
            // The rewarded interstitial is preferred, with the plain one as the fallback when it
            // is not ready.
            if (ads->IsRewardedInterstitialReady(kInterstitialPlacement)) ads->ShowRewardedInterstitial(kInterstitialPlacement);
            else ads->ShowInterstitial(kInterstitialPlacement);
        }
        // Comes last and does not depend on the ad, so the level flow goes on even without an
        // AdsManager.
        if (order) order->LevelCompletedDialogClosed();
        break;
    case VideoType::Non_watchers: {
        SpecialOfferController* offers = SpecialOfferController::instance.get();
        if (!offers || offers->specialOfferOrigin != SpecialOfferOrigin::LevelDone) return;
        // Resetting the origin makes a second call leave at the test above, so LevelOrder is told
        // once per opening.
        offers->specialOfferOrigin = SpecialOfferOrigin::Default;
        UIManager::Close(DialogIDs::SpecialOfferRewardedVideo);
        if (order) order->LevelCompletedDialogClosed();
        break;
    }
    }
}

} // namespace game
