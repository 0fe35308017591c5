/*
 * Makes the older offer packs known to the engine's type registry and registers their purchase
 * grants in the same call. Plain data goes in as records, without a base type, while the
 * controller, dialogs and timer go in as components based on Behaviour. Each entry pairs a string
 * with a member pointer, and only the pointer is checked by the compiler. The records describe the
 * offers that the controller holds in its fields.
 */
#include "game/offers/packs/OfferPacksTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/offers/packs/OfferPackGrants.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/offers/packs/SpecialOfferPackDialog.h"
#include "game/offers/packs/SpecialOfferRewardedVideoDialog.h"
#include "game/offers/packs/SpecialOfferTimer.h"

namespace game {

void registerOfferPacksTypes() {
    // Adds the handlers for bought packs and video offers, so registering these types also sets up
    // their payout and no separate call is needed.
    registerOfferPackGrants();
    using engine::Behaviour;
    // A reference to the shared registry; entries added to a copy would be lost when this function
    // returns.
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The sold item is registered as one nested field, so its id, price and enabled flag are
    // reached through "item". IsEnabled is not registered, as it only reads item.enabled. The two
    // times differ in unit: a duration of 86400 is one day in seconds, and the same span as a
    // cool-off is 24 in offerNorAvailableForXHours.
    reg.addRecord<OfferPackItem>("OfferPackItem")
        .field("item", &OfferPackItem::item)
        .field("duration", &OfferPackItem::duration)
        .field("activateOnLevel", &OfferPackItem::activateOnLevel)
        .field("active", &OfferPackItem::active)
        .field("offerNorAvailableForXHours", &OfferPackItem::offerNorAvailableForXHours)
        .field("maxActivationCount", &OfferPackItem::maxActivationCount)
        .field("oldPrice", &OfferPackItem::oldPrice)
        .field("oldPriceProductID", &OfferPackItem::oldPriceProductID);
    // Unlike OfferPackItem, a coupon has no nested item, so remoteConfigId and enabled are fields
    // of the record itself. Data laid out for one of the two records therefore does not fit the
    // other.
    reg.addRecord<SpecialOfferCoupon>("SpecialOfferCoupon")
        .field("remoteConfigId", &SpecialOfferCoupon::remoteConfigId)
        .field("enabled", &SpecialOfferCoupon::enabled)
        .field("activateOnLevel", &SpecialOfferCoupon::activateOnLevel)
        .field("active", &SpecialOfferCoupon::active)
        .field("maxActivationCount", &SpecialOfferCoupon::maxActivationCount)
        .field("duration", &SpecialOfferCoupon::duration)
        .field("offerNorAvailableForXHours", &SpecialOfferCoupon::offerNorAvailableForXHours);
    // Has the coupon's fields plus discountPercent and isXmas. The timing fields share their names
    // with the other two records, odd spelling included, so a rename in one record makes it differ
    // from the rest.
    reg.addRecord<SpecialOfferDiscount>("SpecialOfferDiscount")
        .field("remoteConfigId", &SpecialOfferDiscount::remoteConfigId)
        .field("enabled", &SpecialOfferDiscount::enabled)
        .field("activateOnLevel", &SpecialOfferDiscount::activateOnLevel)
        .field("active", &SpecialOfferDiscount::active)
        .field("maxActivationCount", &SpecialOfferDiscount::maxActivationCount)
        .field("duration", &SpecialOfferDiscount::duration)
        .field("discountPercent", &SpecialOfferDiscount::discountPercent)
        .field("offerNorAvailableForXHours", &SpecialOfferDiscount::offerNorAvailableForXHours)
        .field("isXmas", &SpecialOfferDiscount::isXmas);
    // The registered names mix two styles, "standard_pack" beside "starterPack" and "tempPack",
    // and each must be used exactly as written. The three packs, the coupon and the discount each
    // have a field of their own, so a further offer kind needs a new member and a new line here.
    reg.addComponent<SpecialOfferController, Behaviour>("SpecialOfferController")
        .field("standard_pack", &SpecialOfferController::standard_pack)
        .field("s_offer_rv_non_watchers", &SpecialOfferController::s_offer_rv_non_watchers)
        .field("bckup_rv_offer", &SpecialOfferController::bckup_rv_offer)
        .field("starterPack", &SpecialOfferController::starterPack)
        .field("specialOfferCoupon", &SpecialOfferController::specialOfferCoupon)
        .field("specialOfferDiscount", &SpecialOfferController::specialOfferDiscount)
        .field("tempPack", &SpecialOfferController::tempPack)
        .field("show_backup_dialog_only_on_level_done", &SpecialOfferController::show_backup_dialog_only_on_level_done)
        .method("ActivateStarterPack", &SpecialOfferController::ActivateStarterPack)
        .method("ActivateStandardPack", &SpecialOfferController::ActivateStandardPack)
        .method("ActivateTempPack", &SpecialOfferController::ActivateTempPack)
        .method("ResetSettings", &SpecialOfferController::ResetSettings)
        .method("Cancelled_In_app_Offer", &SpecialOfferController::Cancelled_In_app_Offer)
        .method("SetUpSpecialOffer", &SpecialOfferController::SetUpSpecialOffer);
    // Strings such as "newCointText" repeat the member's spelling exactly. oldItem and oldItemPack
    // are two separate fields, as are titles and ownTitle; because the names are so close, check
    // that string and pointer match when editing, since a swapped pair of the same type would
    // still compile.
    reg.addComponent<SpecialOfferPackDialog, Behaviour>("SpecialOfferPackDialog")
        .field("packType", &SpecialOfferPackDialog::packType)
        .field("currentSpecialOffer", &SpecialOfferPackDialog::currentSpecialOffer)
        .field("oldItem", &SpecialOfferPackDialog::oldItem)
        .field("oldItemPack", &SpecialOfferPackDialog::oldItemPack)
        .field("titles", &SpecialOfferPackDialog::titles)
        .field("ownTitle", &SpecialOfferPackDialog::ownTitle)
        .field("newPriceText", &SpecialOfferPackDialog::newPriceText)
        .field("oldPriceText", &SpecialOfferPackDialog::oldPriceText)
        .field("timeText", &SpecialOfferPackDialog::timeText)
        .field("badgeText", &SpecialOfferPackDialog::badgeText)
        .field("coinsRewardObject", &SpecialOfferPackDialog::coinsRewardObject)
        .field("hintsRewardObject", &SpecialOfferPackDialog::hintsRewardObject)
        .field("skipsRewardObject", &SpecialOfferPackDialog::skipsRewardObject)
        .field("removeAdsRewardObject", &SpecialOfferPackDialog::removeAdsRewardObject)
        .field("hintsCount", &SpecialOfferPackDialog::hintsCount)
        .field("skipsCount", &SpecialOfferPackDialog::skipsCount)
        .field("oldCoinText", &SpecialOfferPackDialog::oldCoinText)
        .field("newCointText", &SpecialOfferPackDialog::newCointText)
        .field("rewardsTransforms", &SpecialOfferPackDialog::rewardsTransforms)
        .field("positions", &SpecialOfferPackDialog::positions)
        .method("SetTimer", &SpecialOfferPackDialog::SetTimer)
        .method("BuyButton", &SpecialOfferPackDialog::BuyButton);
    // Each reward has two entries, the reward itself and its holder, for coins, hints and skips
    // alike. CancelButtonClick and BackButton are registered separately, so each can be reached by
    // its own name.
    reg.addComponent<SpecialOfferRewardedVideoDialog, Behaviour>("SpecialOfferRewardedVideoDialog")
        .field("coinsReward", &SpecialOfferRewardedVideoDialog::coinsReward)
        .field("hintsReward", &SpecialOfferRewardedVideoDialog::hintsReward)
        .field("skipsReward", &SpecialOfferRewardedVideoDialog::skipsReward)
        .field("coinsRewardHolder", &SpecialOfferRewardedVideoDialog::coinsRewardHolder)
        .field("hintsRewardHolder", &SpecialOfferRewardedVideoDialog::hintsRewardHolder)
        .field("skipsRewardHolder", &SpecialOfferRewardedVideoDialog::skipsRewardHolder)
        .method("WatchVideoButtonClicked", &SpecialOfferRewardedVideoDialog::WatchVideoButtonClicked)
        .method("CancelButtonClick", &SpecialOfferRewardedVideoDialog::CancelButtonClick)
        .method("BackButton", &SpecialOfferRewardedVideoDialog::BackButton);
    // Registers no fields, only TimerTick, so nothing about the timer can be set through the
    // entries made here.
    reg.addComponent<SpecialOfferTimer, Behaviour>("SpecialOfferTimer").method("TimerTick", &SpecialOfferTimer::TimerTick);
}

} // namespace game
