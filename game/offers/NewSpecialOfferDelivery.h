#pragma once
// Delivers the remote-configured offers: the offer named by the stored
// "pending_new_sp_offer_id" is granted as a pack (its coins, hints, skips
// and ad removal), shown by the offer's reward dialog, and marked bought.
// The store sells an offer under its product id, also after a restart; an
// item marked for an offer delivers it only while it is the one being
// bought. Main thread only.

#include "game/economy/PurchasableItem.h"

#include <string>

namespace game {

class EconomyManager;

class NewSpecialOfferDelivery {
public:
    static constexpr const char* kPendingOfferKey = "pending_new_sp_offer_id";

    // The pending offer; false (logged) when there is none or it cannot be found.
    static bool DeliverPending(EconomyManager& economy);
    // The offer that sells the product (the pending one first); false
    // (logged) when none does.
    static bool DeliverProduct(EconomyManager& economy, const std::string& productId);
    // An item that carries the offer marker.
    static bool IsMarked(const PurchasableItem& item);
    // The marked offer when it is the pending one; otherwise the item
    // without its marker, granted as its type.
    static bool DeliverMarked(EconomyManager& economy, const PurchasableItem& item);
};

} // namespace game
