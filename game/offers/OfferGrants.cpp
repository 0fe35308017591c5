/*
 * Connects the offers to the economy by registering two grant handlers and two hooks under one
 * owner name. The callbacks look up the trigger and the manager each time they run, so
 * registration does not depend on either existing yet.
 */
#include "game/offers/OfferGrants.h"

#include "game/economy/EconomyHooks.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/GrantHandlers.h"
#include "game/liveops/NewSpecialOffersManager.h"
#include "game/offers/NewSpecialOfferDelivery.h"
#include "game/offers/NewSpecialOfferTrigger.h"

namespace game {

namespace {

constexpr const char* kOfferOwner = "offers";

void offerOnLowBalance(EconomyManager&) {
    // The result is ignored: the manager hears of the low balance whether the offer opened, was
    // kept pending or was not found.
    if (NewSpecialOfferTrigger* trigger = NewSpecialOfferTrigger::instance.get()) trigger->TryShowMissingBalanceOffer();
    if (NewSpecialOffersManager* offers = NewSpecialOffersManager::instance.get()) offers->OnLowBalance();
}

void offersOnAdsRemoved(EconomyManager&) {
    if (NewSpecialOffersManager* offers = NewSpecialOffersManager::instance.get()) offers->OnAdsRemoved();
}

} // namespace

void registerOfferGrants() {
    GrantHandlers::add(PurchasableItem::ItemType::SpecialOffer_NewSystem, kOfferOwner,
                       [](EconomyManager& economy, const PurchasableItem& item) {
                           return NewSpecialOfferDelivery::DeliverProduct(economy, item.inAppPurchaseKey);
                       });
    // Not tied to one item type: DeliverMarked is registered together with IsMarked as its test.
    GrantHandlers::addForAnyKind(kOfferOwner, NewSpecialOfferDelivery::DeliverMarked, NewSpecialOfferDelivery::IsMarked);
    EconomyHooks::onLowBalance(kOfferOwner, offerOnLowBalance);
    EconomyHooks::onAdsRemoved(kOfferOwner, offersOnAdsRemoved);
}

} // namespace game
