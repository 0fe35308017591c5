/*
 * Publishes the economy's data records and components to the engine's type registry, pairing a
 * string name with each exposed field or method so that they can be reached by name instead of
 * through C++ access. One function does it in a single pass: purchase grant handlers come first,
 * then plain records (rewards, items, inventory), then components derived from Behaviour. A member
 * without an entry is unknown to the registry, so a new field that must be reachable by name needs
 * a line here besides its declaration. No game state is read, and no economy object has to exist
 * yet.
 */
#include "game/economy/EconomyTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/BalanceLabel.h"
#include "game/economy/DisableIfAdsRemoved.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"
#include "game/economy/MyIAPManagerRuStore.h"
#include "game/economy/PackPurchaseRewardDialog.h"
#include "game/economy/PurchasableItem.h"
#include "game/economy/PurchaseFailedDialog.h"
#include "game/economy/PurchaseRewardDialog.h"
#include "game/economy/RewardDialog.h"
#include "game/economy/RewardableItem.h"
#include "game/economy/ShopCard.h"
#include "game/economy/UserInventory.h"

namespace game {

// The strings are the registry's side of the contract and the member pointers are the C++ side.
// Renaming a member breaks the build only at its pointer, while the string beside it still
// compiles unchanged, so whatever refers to the old name keeps working only if the string is left
// alone.
void registerEconomyTypes() {
    // A static call that needs no EconomyManager object. It fills a table separate from the type
    // registry, so it does not depend on the records and components added below.
    EconomyManager::RegisterGrants();
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // A record is a plain value type without a Behaviour base. This one is nested in
    // RewardableItem, hence the dotted registry name. The same three field names serve as the JSON
    // keys of reward lists in ItemJson.cpp.
    reg.addRecord<RewardableItem::Reward>("RewardableItem.Reward")
        .field("itemType", &RewardableItem::Reward::itemType)
        .field("amount", &RewardableItem::Reward::amount)
        .field("probability", &RewardableItem::Reward::probability);
    reg.addRecord<RewardableItem>("RewardableItem")
        .field("remoteConfigId", &RewardableItem::remoteConfigId)
        .field("probability", &RewardableItem::probability)
        .field("rewards", &RewardableItem::rewards)
        .field("adsRemoved", &RewardableItem::adsRemoved);
    // Several of these fields steer MyIAPManager: inAppPurchaseKey ties an item to its store
    // product, remoteConfigId tells apart items sharing a product, and purchaseType with removeAds
    // or itemType decides whether owned goods are given back. priceText is overwritten once the
    // store has reported a price for the product.
    reg.addRecord<PurchasableItem>("PurchasableItem")
        .field("remoteConfigId", &PurchasableItem::remoteConfigId)
        .field("itemType", &PurchasableItem::itemType)
        .field("purchaseType", &PurchasableItem::purchaseType)
        .field("inAppPurchaseKey", &PurchasableItem::inAppPurchaseKey)
        .field("amount", &PurchasableItem::amount)
        .field("priceInCoins", &PurchasableItem::priceInCoins)
        .field("priceText", &PurchasableItem::priceText)
        .field("removeAds", &PurchasableItem::removeAds)
        .field("mostPopular", &PurchasableItem::mostPopular)
        .field("bestValue", &PurchasableItem::bestValue)
        .field("specialOffer", &PurchasableItem::specialOffer)
        .field("free", &PurchasableItem::free)
        .field("enabled", &PurchasableItem::enabled)
        .field("regularInAppID", &PurchasableItem::regularInAppID)
        .field("durationOfTurnOff", &PurchasableItem::durationOfTurnOff)
        .field("additionalData", &PurchasableItem::additionalData)
        .field("rewards", &PurchasableItem::rewards);
    // adsAreRemoved does more than describe the player: while it is true, MyIAPManager skips
    // giving back owned ad-removal products.
    reg.addRecord<UserInventory>("UserInventory")
        .field("coinsBalance", &UserInventory::coinsBalance)
        .field("hintsBalance", &UserInventory::hintsBalance)
        .field("skipsBalance", &UserInventory::skipsBalance)
        .field("adsAreRemoved", &UserInventory::adsAreRemoved)
        .field("zeroHintValue", &UserInventory::zeroHintValue)
        .field("zeroSkipValue", &UserInventory::zeroSkipValue)
        .field("zeroCoinsValue", &UserInventory::zeroCoinsValue)
        .field("secondsInGame", &UserInventory::secondsInGame);
    reg.addComponent<EconomyManager, Behaviour>("EconomyManager")
        .field("inventory", &EconomyManager::inventory)
        .field("battlePassRewards", &EconomyManager::battlePassRewards)
        .field("userInventoryDefaultsJson", &EconomyManager::userInventoryDefaultsJson)
        .field("removedLocations", &EconomyManager::removedLocations)
        .method("SpendHint", &EconomyManager::SpendHint)
        .method("SpendSkip", &EconomyManager::SpendSkip)
        .method("SpendSkipMG", &EconomyManager::SpendSkipMG)
        .method("ShowPendingPurchaseDialog", &EconomyManager::ShowPendingPurchaseDialog)
        .method("ClearPendingPurchaseData", &EconomyManager::ClearPendingPurchaseData)
        .method("BattlePassRewardedVideoWatched", &EconomyManager::BattlePassRewardedVideoWatched);
    // The fields are inputs that start() reads, so they have to be filled before it runs: the
    // receipt key file, the catalogue of products, and whether to connect at once. Order journal,
    // store connection and running purchase are left unregistered because they are built at run
    // time.
    reg.addComponent<MyIAPManager, Behaviour>("MyIAPManager")
        .field("inApps", &MyIAPManager::inApps)
        .field("receiptKeyFile", &MyIAPManager::receiptKeyFile)
        .field("initOnStart", &MyIAPManager::initOnStart)
        .method("RestorePurchases", &MyIAPManager::RestorePurchases);
    // Registered by name alone, with no fields or methods exposed; the component can still be
    // found as a type.
    reg.addComponent<MyIAPManagerRuStore, Behaviour>("MyIAPManagerRuStore");
    reg.addComponent<ShopCard, Behaviour>("ShopCard")
        .field("item", &ShopCard::item)
        .field("amountLabel", &ShopCard::amountLabel)
        .field("priceLabel", &ShopCard::priceLabel)
        .method("Buy", &ShopCard::Buy);
    reg.addComponent<BalanceLabel, Behaviour>("BalanceLabel")
        .field("itemType", &BalanceLabel::itemType)
        .field("label", &BalanceLabel::label);
    reg.addComponent<PurchaseRewardDialog, Behaviour>("PurchaseRewardDialog")
        .field("rewardHolder", &PurchaseRewardDialog::rewardHolder)
        .field("hintsHolder", &PurchaseRewardDialog::hintsHolder)
        .field("skipsHolder", &PurchaseRewardDialog::skipsHolder)
        .field("removeAdsHolder", &PurchaseRewardDialog::removeAdsHolder)
        .field("rewardAmountText", &PurchaseRewardDialog::rewardAmountText)
        .field("hintsCount", &PurchaseRewardDialog::hintsCount)
        .field("skipsCount", &PurchaseRewardDialog::skipsCount)
        .method("CollectButton", &PurchaseRewardDialog::CollectButton);
    // Coins, hints, skips and ad removal have separate amount fields here because one pack can
    // hold several of them at once.
    reg.addComponent<PackPurchaseRewardDialog, Behaviour>("PackPurchaseRewardDialog")
        .field("packId", &PackPurchaseRewardDialog::packId)
        .field("dialog", &PackPurchaseRewardDialog::dialog)
        .field("rewardCoins", &PackPurchaseRewardDialog::rewardCoins)
        .field("rewardHints", &PackPurchaseRewardDialog::rewardHints)
        .field("rewardSkips", &PackPurchaseRewardDialog::rewardSkips)
        .field("rewardRemoveAds", &PackPurchaseRewardDialog::rewardRemoveAds)
        .field("rewardAmount_coins_Text", &PackPurchaseRewardDialog::rewardAmount_coins_Text)
        .field("rewardAmount_hints_Text", &PackPurchaseRewardDialog::rewardAmount_hints_Text)
        .field("rewardAmount_skips_Text", &PackPurchaseRewardDialog::rewardAmount_skips_Text)
        .method("CollectButton", &PackPurchaseRewardDialog::CollectButton);
    reg.addComponent<RewardDialog, Behaviour>("RewardDialog")
        .field("rewardHolder", &RewardDialog::rewardHolder)
        .field("rewardAmountText", &RewardDialog::rewardAmountText)
        .method("CollectButton", &RewardDialog::CollectButton)
        .method("BackButton", &RewardDialog::BackButton);
    // Its one exposed member is a button handler; it has no registered fields to fill.
    reg.addComponent<PurchaseFailedDialog, Behaviour>("PurchaseFailedDialog").method("ConnectButton", &PurchaseFailedDialog::ConnectButton);
    reg.addComponent<DisableIfAdsRemoved, Behaviour>("DisableIfAdsRemoved");
}

} // namespace game
