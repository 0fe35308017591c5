#pragma once
// Store-bought items waiting to be shown: the list (Constants'
// pendingPurchasedItems), the coins, hints and skips they brought, whether
// one removed ads, whether they came from a remote-configured offer, and
// the one combined item the success dialog shows for them all. The goods
// were granted when they were paid; this only builds what is shown.

#include <memory>
#include <optional>
#include <string>

namespace game {

struct PurchasableItem;
enum class DialogIDs;

class PendingPurchases {
public:
    bool hasPendingPurchasesToShow = false;

    void add(const PurchasableItem& item);
    bool empty() const;
    void clear();

    struct Shown {
        DialogIDs dialog;
        std::shared_ptr<PurchasableItem> item; // for the purchasable slot
        bool rewardBundle = false;             // the item's rewards go to the reward slot instead
    };
    // Takes everything pending and clears it: the dialog and the combined item.
    std::optional<Shown> take();
};

} // namespace game
