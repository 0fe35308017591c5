/*
 * Fills a coins-page card by its purchase type and keeps it in step with videos, ad removal and
 * running packs. SetCard branches on the type; a video card then waits for watched videos, a
 * durable one is listed with the economy manager, and a pack card starts TimerTick, which repeats
 * each second and hides the card once the pack stops. Enabling the card refreshes the timer and
 * the video check.
 */
#include "game/shop/CoinsShopCard.h"

#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsStatics.h"
#include "game/economy/EconomyManager.h"
#include "game/localization/LanguageManager.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/economy/ShopPurchase.h"

namespace game {

namespace {
using Purchase = PurchasableItem::PurchaseType;
using Item = PurchasableItem::ItemType;
bool adsRemoved() {
    const EconomyManager* economy = EconomyManager::instance.get();
    return economy && economy->inventory.adsAreRemoved;
}
// Without an offer controller no pack counts as running, so a pack card is hidden.
bool packRunning(SpecialOfferType type) {
    const SpecialOfferController* offers = SpecialOfferController::instance.get();
    return offers && offers->isActive(type);
}
} // namespace

bool CoinsShopCard::videoMissing() { return AdsConstants::cacheVideoAds && hideWithoutVideo(kVideoPlacement); }

void CoinsShopCard::SetCard() {
    if (!beginSetCard()) return;
    const PurchasableItem& it = purchasableItem;
    switch (it.purchaseType) {
    case Purchase::ForVideo:
        if (videoMissing()) return;
        setShown(videoParts, true);
        if (engine::UiText* price = priceText.get()) price->gameObject()->setActive(false);
        setText(rewardText, std::to_string(it.amount));
        if (AdsManager* ads = AdsManager::instance.get(); ads && !listening_) {
            ads->rewardedVideoWatched.add(this, &CoinsShopCard::RewardedWatched);
            listening_ = true;
        }
        break;
    case Purchase::ForCoins:
        setText(priceText, it.priceText);
        setText(rewardText, std::to_string(it.amount));
        break;
    case Purchase::NonConsumable:
        setText(priceText, shop::priceLabel(it));
        setText(rewardText, std::to_string(it.amount));
        if (adsRemoved()) return hide();
        if (EconomyManager* economy = EconomyManager::instance.get()) economy->durableCards.emplace_back(this);
        break;
    case Purchase::Consumable:
        if (it.itemType == Item::SpecialOffer) {
            // Every id other than "special_offer" is taken as the starter pack.
            specialOfferType_ = it.remoteConfigId == "special_offer" ? SpecialOfferType::StandardPack : SpecialOfferType::StarterPack;
            if (!packRunning(specialOfferType_)) {
                // The object is listed with the controller before it hides. There is no return
                // here, so the texts and the timer below are still set up.
                if (SpecialOfferController* offers = SpecialOfferController::instance.get())
                    offers->specialShopCards.emplace_back(gameObject());
                hide();
            }
            setShown(videoParts, false);
            setText(priceText, shop::priceLabel(it));
            // With several coin rewards the last one's amount stays on the card.
            for (const RewardableItem::Reward& r : it.rewards)
                if (r.itemType == EconomyItemType::Coins) setText(rewardText, std::to_string(r.amount));
            // The template is read once and kept, because TimerTick writes the finished text into
            // the same label and the "#" would be gone on a second read. The label also serves
            // when an id is set but no language manager exists.
            if (endsInTemplate_.empty()) {
                const LanguageManager* language = LanguageManager::instance.get();
                if (endsInTextId != 0 && language) endsInTemplate_ = language->GetLocalizedTextByNumberInXML(endsInTextId);
                else if (const engine::UiText* label = endsInText.get()) endsInTemplate_ = label->text;
            }
            // Cancelling first keeps a repeated SetCard from stacking timers. The direct call
            // fills the label now, as the repeat first fires after a second.
            cancelInvoke("TimerTick");
            TimerTick();
            invokeRepeating("TimerTick", 1, 1);
        } else {
            setText(priceText, shop::priceLabel(it));
            setText(rewardText, std::to_string(it.amount));
            // The old reward is half the present one: 500 shows 250 beside it.
            setText(oldRewardText, std::to_string(it.amount / 2));
            const SpecialOfferController* offers = SpecialOfferController::instance.get();
            if (offers && offers->specialOfferDiscount.active && offers->specialOfferDiscount.HasBadge())
                setText(discountText, "- " + std::to_string(offers->specialOfferDiscount.discountPercent) + " %");
            if (hasOldItem) setText(oldPriceText, shop::priceLabel(oldPurchasableItem));
        }
        break;
    }
    // A card marked both best value and most popular gets only the first ribbon.
    if (it.bestValue && !ribbons.empty()) setShown(ribbons[0], true);
    else if (it.mostPopular && ribbons.size() > 1) setShown(ribbons[1], true);
    setShown(noAdsIcon, it.removeAds);
}

void CoinsShopCard::onEnable() {
    // The flag is set by a tick that found the pack running, so enabling a card before that leaves
    // the timer text alone.
    if (specialOfferActive_) TimerTick();
    if (item() && purchasableItem.purchaseType == Purchase::ForVideo) videoMissing();
}

void CoinsShopCard::onDestroy() {
    if (AdsManager* ads = AdsManager::instance.get(); ads && listening_) ads->rewardedVideoWatched.removeAll(this);
}

void CoinsShopCard::RewardedWatched(std::string) { videoMissing(); }

void CoinsShopCard::TimerTick() {
    if (!packRunning(specialOfferType_)) return hide();
    specialOfferActive_ = true;
    // No null check is needed: packRunning above already returned false without a controller.
    const SpecialOfferController* offers = SpecialOfferController::instance.get();
    const std::string text = endsIn(endsInTemplate_, offers->GetDurationOfSpecialOffer(specialOfferType_),
                                    settingsStore().getString(LanguageManager::kCurrentLanguageKey) == "Arabic");
    if (engine::UiText* label = endsInText.get()) {
        label->text = text;
        // Text that still holds a "#" after filling is kept off the screen.
        label->gameObject()->setActive(text.find('#') == std::string::npos);
    }
}

// With "ends in #" and "02:15" the result is "ends in 02:15"; in Arabic "abc#" gives "02:15abc".
// Only the first "#" is replaced, and a text without one comes back without the time.
std::string CoinsShopCard::endsIn(const std::string& localised, const std::string& time, bool arabic) {
    if (arabic) return time + (localised.empty() ? localised : localised.substr(0, localised.size() - 1));
    std::string text = localised;
    if (const std::size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, time);
    return text;
}

void CoinsShopCard::CardClicked() {
    if (!item()) return;
    // The origin is set before the purchase starts, so it is already in place while that runs.
    if (purchasableItem.itemType == Item::SpecialOffer)
        if (SpecialOfferController* offers = SpecialOfferController::instance.get()) offers->specialOfferOrigin = SpecialOfferOrigin::Shop;
    shop::purchase(purchasableItem);
}

} // namespace game
