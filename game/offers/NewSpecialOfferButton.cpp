/*
 * Runs one button of the offer dialog, from its setup to the action behind a click. SetupButton
 * stores only the offer's id, and a click looks the offer up again, so no pointer to offer data is
 * kept between the two. The three granting actions write the pending offer id to the settings
 * before they involve the economy. A price not yet known is polled by a routine that ends when it
 * arrives or when the button is disabled.
 */
#include "game/offers/NewSpecialOfferButton.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/EngineAccess.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"
#include "game/liveops/NewSpecialOffersManager.h"
#include "game/offers/NewSpecialOfferDelivery.h"
#include "game/offers/OfferUi.h"
#include "game/offers/OffersStatics.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr const char* kTag = "NewSpecialOffers";

const NewSpecialOfferData* offerById(const std::string& id) {
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    // An empty id, as left by setup without an offer, never reaches the manager.
    return m && !id.empty() ? m->GetActiveOfferByID(id) : nullptr;
}

} // namespace

void NewSpecialOfferButton::onEnable() { listen(true); }

void NewSpecialOfferButton::onDisable() {
    listen(false);
    // Makes the parent's button clickable again whenever this one is hidden.
    if (engine::GameObject* parent = gameObject()->parent())
        if (auto* b = parent->getComponent<engine::Button>()) b->interactable = true;
    if (priceWait_.isRunning()) stopRoutine(priceWait_);
}

void NewSpecialOfferButton::onDestroy() { listen(false); }

// The flag keeps the subscription single and makes repeated calls harmless, as when disabling and
// destroying both unsubscribe.
void NewSpecialOfferButton::listen(bool on) {
    if (on && !listening_) offersStatics.newSPOfferVideoLoadedEvent.add(this, &NewSpecialOfferButton::RefreshAfterVideoLoaded);
    else if (!on && listening_) offersStatics.newSPOfferVideoLoadedEvent.removeAll(this);
    listening_ = on;
}

void NewSpecialOfferButton::RefreshAfterVideoLoaded() {
    if (buttonType == ButtonType::RewardedVideo) engine::Log::info(kTag, "Button - offer video loaded");
}

void NewSpecialOfferButton::SetupButton(const NewSpecialOfferData* offer) {
    currentOfferID = offer ? offer->offerID : std::string();
    if (!offer) {
        gameObject()->setActive(false);
        return;
    }
    // Activation comes before the price step, which starts its routine only on an object active in
    // the hierarchy. Under an inactive ancestor no wait begins.
    gameObject()->setActive(true);
    const MyIAPManager* iap = MyIAPManager::instance.get();
    if (buttonType != ButtonType::Billing || offer->iapProductId.empty() || !iap) return;
    const std::string price = iap->GetInappPrice(offer->iapProductId);
    if (!price.empty()) offer_ui::setText(buttonLabelText, price);
    else if (gameObject()->activeInHierarchy()) priceWait_ = startRoutine(WaitForPriceLoad(offer->iapProductId), "WaitForPriceLoad");
}

// Takes the id by value: the coroutine keeps its own copy across frames, where a reference into
// the offer could outlive the offer.
engine::Routine NewSpecialOfferButton::WaitForPriceLoad(std::string productId) {
    for (;;) {
        // The manager is fetched anew each frame, so the wait survives its absence; a missing
        // manager counts as no price yet.
        const MyIAPManager* iap = MyIAPManager::instance.get();
        const std::string price = iap ? iap->GetInappPrice(productId) : std::string();
        if (!price.empty()) {
            offer_ui::setText(buttonLabelText, price);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void NewSpecialOfferButton::OnButtonClick() {
    const NewSpecialOfferData* offer = offerById(currentOfferID);
    // An offer that is no longer found makes the click do nothing.
    if (!offer) return;
    switch (buttonType) {
    case ButtonType::Billing: PurchaseWithIAP(*offer); return;
    case ButtonType::RewardedVideo: WatchRewardedVideo(*offer); return;
    case ButtonType::CollectResources: CollectResources(*offer); return;
    case ButtonType::Close: CloseDialog(); return;
    }
}

void NewSpecialOfferButton::PurchaseWithIAP(const NewSpecialOfferData& offer) {
    if (offer.iapProductId.empty()) {
        engine::Log::warning(kTag, "Button - No valid IAP product ID configured!");
        return;
    }
    MyIAPManager* iap = MyIAPManager::instance.get();
    EconomyManager* economy = EconomyManager::instance.get();
    if (!iap || !economy) return;
    const PurchasableItem* item = iap->GetPurchasableItem2(offer.iapProductId);
    if (!item) {
        engine::Log::error(kTag, "Button - no store item for product " + offer.iapProductId);
        return;
    }
    // The store's item is const and shared, so the offer marker goes on a local copy.
    PurchasableItem marked = *item;
    marked.additionalData = PurchasableItem::kNewOfferMarker + offer.offerID;
    // Written only after the product, store and economy checks pass, so a purchase that cannot
    // start leaves the previous pending id in place.
    settingsStore().setString(kPendingOfferKey, offer.offerID);
    economy->PurchaseItem(marked);
}

void NewSpecialOfferButton::WatchRewardedVideo(const NewSpecialOfferData& offer) {
    settingsStore().setString(kPendingOfferKey, offer.offerID);
    EconomyManager* economy = EconomyManager::instance.get();
    if (!economy) return;
    // A video offer has no store item, so one is built here, carrying the offer id both as its
    // config id and in the marker.
    PurchasableItem item;
    item.itemType = PurchasableItem::ItemType::NewSpecialOffer_Video;
    item.purchaseType = PurchasableItem::PurchaseType::ForVideo;
    item.amount = 0;
    item.remoteConfigId = offer.offerID;
    item.additionalData = PurchasableItem::kNewOfferMarker + offer.offerID;
    economy->PurchaseItem(item);
}

void NewSpecialOfferButton::CollectResources(const NewSpecialOfferData& offer) {
    settingsStore().setString(kPendingOfferKey, offer.offerID);
    // Nothing is purchased for a free offer; delivery is called directly, with the pending id
    // already stored.
    if (EconomyManager* economy = EconomyManager::instance.get()) NewSpecialOfferDelivery::DeliverPending(*economy);
}

void NewSpecialOfferButton::CloseDialog() {
    if (UIManager::instance.get()) UIManager::Close(DialogIDs::NewSpecialOfferDialog);
}

} // namespace game
