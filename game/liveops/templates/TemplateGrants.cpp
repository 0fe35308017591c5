/*
 * Credits a live-ops template purchase and then settles which dialogs close and open. Both
 * template item types share one handler, told apart by the soft flag. The handler updates the
 * economy first, then fills the shared reward slot, then deals with the dialog the purchase came
 * from, and opens the reward dialog last, so the slot is filled before that dialog is shown.
 */
#include "game/liveops/templates/TemplateGrants.h"

#include "game/economy/EconomyManager.h"
#include "game/economy/GrantHandlers.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/liveops/templates/RollingTemplateProgress.h"
#include "game/liveops/templates/TemplatesStatics.h"
#include "game/ui/UIManager.h"

#include <memory>

namespace game {

namespace {

using TemplateItemType = PurchasableItem::ItemType;
using TemplatePurchaseType = PurchasableItem::PurchaseType;

bool grantTemplatePurchase(EconomyManager& economy, const PurchasableItem& item) {
    const bool soft = item.itemType == TemplateItemType::Kinoa_Purchase_SoftBiling;
    // True for every purchase type but NonConsumable.
    const bool paidOnce = item.purchaseType != TemplatePurchaseType::NonConsumable;
    // The template's rewards are the goods bought: granted here, shown by the reward dialog.
    if (item.removeAds) economy.GrantAdRemoval();
    economy.RewardSpecialItems(item);
    RollingTemplateProgress::Granted(item.additionalData);
    // Removing ads alone is enough for a reward dialog, even with an empty reward list.
    bool showReward = !item.rewards.empty() || item.removeAds;
    if (showReward) {
        RewardableItem bundle;
        bundle.rewards = item.rewards;
        bundle.adsRemoved = item.removeAds;
        bundle.remoteConfigId = item.remoteConfigId;
        TemplatesConstants::rewardableItemStaticKinoa = std::make_shared<RewardableItem>(std::move(bundle));
    }
    const bool ui = UIManager::instance.get() != nullptr;
    // Hands the purchase on through the shared economy slots. The reward slot is cleared with it,
    // so the two never describe different purchases.
    auto keep = [&] {
        EconomyConstants::purchasableItemStatic = std::make_shared<PurchasableItem>(item);
        EconomyConstants::rewardableItemStatic = nullptr;
    };
    // This one offer ignores the dialog it came from: both possible origins are closed and keep()
    // is not called.
    if (soft && item.remoteConfigId == "watch_video_kinoa_double_reward") {
        if (ui) {
            UIManager::Close(DialogIDs::MainCTADialog_Kinoa);
            UIManager::Close(DialogIDs::ProgressionDialog_Kinoa);
        }
    } else if (soft || item.purchaseType == TemplatePurchaseType::Consumable) {
        const DialogIDs from = LiveOpsConstants::kinoaFromDialogId;
        switch (from) {
        case DialogIDs::MainCTADialog_Kinoa:
        case DialogIDs::MainTwoCTADialog_Kinoa:
        case DialogIDs::MainThreeCTADialog_Kinoa:
        case DialogIDs::RollingThreeCtaDialog:
        case DialogIDs::RollingTwoCtaDialog:
            keep();
            // An item that is not soft gets here only as Consumable, so the one case that leaves
            // the dialog open is a soft NonConsumable.
            if (ui && (!soft || paidOnce)) UIManager::Close(from);
            break;
        case DialogIDs::ProgressionDialog_Kinoa:
            if (paidOnce && item.additionalData == "reached_total_score_cta") {
                keep();
                showReward = true;
                if (ui) UIManager::Close(DialogIDs::ProgressionDialog_Kinoa);
            }
            // The event may not exist yet, as it is made on first use; then there is nobody to
            // tell.
            if (paidOnce && TemplatesConstants::refreshProgressionDialogEvent) TemplatesConstants::refreshProgressionDialogEvent->raise();
            break;
        default:
            break;
        }
    }
    if (showReward && ui) UIManager::Show(DialogIDs::RewardDialogKinoa);
    EconomyManager::PlayPurchaseSound();
    return true;
}

} // namespace

void registerTemplateGrants() {
    GrantHandlers::add(TemplateItemType::Kinoa_Purchase, "live-ops templates", grantTemplatePurchase);
    GrantHandlers::add(TemplateItemType::Kinoa_Purchase_SoftBiling, "live-ops templates", grantTemplatePurchase);
}

} // namespace game
