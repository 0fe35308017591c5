#pragma once
// The economy subsystem's process-wide values: every mutable static of its classes is a
// field here, which the classes name through static references (`Class::name`), and its
// switches in `Constants` (through EconomyConstants). Main thread only; resetGameState
// puts each back to the value written here.

#include "engine/core/Handle.h"
#include "game/GameState.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class EconomyManager;
class MyIAPManager;
class MyIAPManagerRuStore;
struct PurchasableItem;
struct RewardableItem;

struct EconomyStatics {
    int pendingPurchaseTotalCoins = 0;
    int pendingPurchaseTotalHints = 0;
    int pendingPurchaseTotalSkips = 0;
    bool pendingPurchaseRemovesAds = false;
    bool pendingPurchaseFromNewSpecialOffer = false;
    int oneHintPrice = 100;
    bool useRuStorePurchases = false;
    bool canInitInapps = false;
    float double_reward_multiplier = 1.0f;
    int battlePassActiveFieldID = -1;
    int freeCoinsNotifLimit = 200;
    engine::Handle<EconomyManager> economyManager;
    engine::Handle<MyIAPManager> iapManager;
    engine::Handle<MyIAPManagerRuStore> secondStoreManager;
    // Store items bought whose result dialog is waiting to show, and the two hand-off slots of
    // the result dialogs (the bought item, a reward bundle).
    std::vector<std::shared_ptr<PurchasableItem>> pendingPurchasedItems;
    std::shared_ptr<PurchasableItem> purchasableItemStatic;
    std::shared_ptr<RewardableItem> rewardableItemStatic;
    // The remote documents of reward bundles and shop orders, by remote id (RemoteAssetDocuments).
    std::map<std::string, std::string> remoteRewardDocuments;
    std::map<std::string, std::string> remoteShopOrderDocuments;

    bool operator==(const EconomyStatics&) const = default;
};

inline StateOwner<EconomyStatics> economyStatics{"economy"};

// The economy switches under the names `Constants` gives them
// (Constants derives from this).
struct EconomyConstants {
    static inline int& pendingPurchaseTotalCoins = economyStatics.pendingPurchaseTotalCoins;
    static inline int& pendingPurchaseTotalHints = economyStatics.pendingPurchaseTotalHints;
    static inline int& pendingPurchaseTotalSkips = economyStatics.pendingPurchaseTotalSkips;
    static inline bool& pendingPurchaseRemovesAds = economyStatics.pendingPurchaseRemovesAds;
    static inline bool& pendingPurchaseFromNewSpecialOffer = economyStatics.pendingPurchaseFromNewSpecialOffer;
    static inline int& oneHintPrice = economyStatics.oneHintPrice;
    static inline bool& useRuStorePurchases = economyStatics.useRuStorePurchases;
    static inline bool& canInitInapps = economyStatics.canInitInapps;
    static inline float& double_reward_multiplier = economyStatics.double_reward_multiplier;
    static inline int& battlePassActiveFieldID = economyStatics.battlePassActiveFieldID;
    static inline int& freeCoinsNotifLimit = economyStatics.freeCoinsNotifLimit;
    static inline std::vector<std::shared_ptr<PurchasableItem>>& pendingPurchasedItems = economyStatics.pendingPurchasedItems;
    static inline std::shared_ptr<PurchasableItem>& purchasableItemStatic = economyStatics.purchasableItemStatic;
    static inline std::shared_ptr<RewardableItem>& rewardableItemStatic = economyStatics.rewardableItemStatic;
};

} // namespace game
