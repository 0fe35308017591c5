#include "game/economy/EconomyManager.h"

#include "engine/log/Log.h"
#include "engine/util/Utf.h"
#include "engine/util/Format.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoveBannerForXController.h"
#include "game/economy/EconomyAnalytics.h"
#include "game/economy/MyIAPManager.h"
#include "game/economy/RewardableItem.h"
#include "game/hints/QuenbyHelpController.h"
#include "game/level/audio/SoundManager.h"
#include "game/liveops/NewSpecialOffersManager.h"
#include "game/liveops/SpecialOfferController.h"
#include "game/liveops/battlepass/BattlePassKeys.h"
#include "game/liveops/battlepass/BattlepassCurrentStateDialog.h"
#include "game/liveops/battlepass/BattlepassLevelDoneDialog.h"
#include "game/offers/NewSpecialOfferTrigger.h"
#include "game/shop/CoinsShopCard.h"
#include "game/startup/GameServicesController.h"
#include "game/ui/UIManager.h"
#include "game/startup/notifications/NotificationsManager.h"

#include "game/liveops/LiveOpsStatics.h"
#include "game/liveops/templates/RollingTemplateProgress.h"
#include "game/liveops/templates/TemplatesStatics.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "Economy";
constexpr const char* kPendingOfferKey = "pending_new_sp_offer_id";
using Type = PurchasableItem::ItemType;
using Pay = PurchasableItem::PurchaseType;

void playPurchaseSound() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(SoundItem::Purchase_Coins);
}

void show(DialogIDs id) {
    if (UIManager::instance.get()) UIManager::Show(id);
    else engine::Log::warning(kTag, "no dialog bus: " + engine::enumName(id) + " is not shown");
}

void hideGameScreenBanner() {
    if (AdsManager* ads = AdsManager::instance.get()) ads->HideBannerGameScreen();
}

// The ad placement that plays the video of an item bought for a video.
const char* videoPlacement(Type type) {
    switch (type) {
    case Type::Coins: return "ShopItemCoins";
    case Type::Hints: return "ShopItemHints";
    case Type::Skips: return "ShopItemSkips";
    case Type::RemoveAdsForXTime: return "RemoveAdsForXHours";
    case Type::RVNonWatchers: return "NonWatchers";
    case Type::BckupOffer: return "BckupRVOffer";
    case Type::Kinoa_Purchase_SoftBiling: return "KinoaVideoAd";
    case Type::NewSpecialOffer_Video: return "Video_NewSpecialOffer";
    default: return nullptr;
    }
}

} // namespace

void EconomyManager::awake() {
    instance = this;
    inventory.LoadStored();
}

void EconomyManager::start() {
    inventory.LoadInventory(userInventoryDefaultsJson);
    refreshInventory.raise();
    durableCards.clear();
}

void EconomyManager::onDestroy() {
    if (AdsManager* ads = AdsManager::instance.get(); ads && videoListening_) ads->rewardedVideoWatched.removeAll(this);
    if (instance.get() == this) instance = nullptr;
}

int EconomyManager::GetBalance(ItemType type) const {
    switch (type) {
    case ItemType::Coins: return coins;
    case ItemType::Hints: return hints;
    case ItemType::Skips: return skips;
    default: return 0;
    }
}

int EconomyManager::GetBalance(PurchasableItem::ItemType type) const {
    switch (type) {
    case Type::Coins: return coins;
    case Type::Hints: return hints;
    case Type::Skips: return skips;
    default: return 0;
    }
}

bool EconomyManager::HasBalance(PurchasableItem::ItemType type, int num) const {
    if (type != Type::Coins && type != Type::Hints && type != Type::Skips) {
        engine::Log::error(kTag, "HasBalance: type " + engine::enumName(type) + " has no balance; answered false");
        return false;
    }
    return GetBalance(type) >= num;
}

bool EconomyManager::DidUserRemoveAds(const std::string& location) const {
    return inventory.adsAreRemoved && std::find(removedLocations.begin(), removedLocations.end(), location) != removedLocations.end();
}

void EconomyManager::liveEventAdd(const char* key, int& copy) {
    engine::SettingsStore& store = settingsStore();
    copy = store.getInt(key, 0) + 1;
    store.setInt(key, copy);
    store.save();
}

void EconomyManager::SpendHint() {
    if (!inventory.TryToSpendHints(1)) return;
    ++numberOfHintsOnLevel;
    EconomyAnalytics::HelpUsed("hint", GetNumberOfHelpUsed());
    liveEventAdd("number_Of_Hints_During_Live_Event", numberOfHintsDuringLiveEvent);
    CheckInventoryForZeroLogs();
    refreshInventory.raise();
    if (GameServicesController* services = GameServicesController::instance.get()) services->HintUsed();
}

void EconomyManager::SpendSkip() {
    if (!inventory.TryToSpendSkips(1)) return;
    ++numberOfSkipsOnLevel;
    EconomyAnalytics::HelpUsed("skip", GetNumberOfHelpUsed());
    liveEventAdd("number_Of_Skips_During_Live_Event", numberOfSkipsDuringLiveEvent);
    CheckInventoryForZeroLogs();
    refreshInventory.raise();
    if (GameServicesController* services = GameServicesController::instance.get()) services->SkipUsed();
}

void EconomyManager::SpendSkipMG() {
    if (!inventory.TryToSpendSkips(1)) return;
    ++numberOfMGOnLevel;
    EconomyAnalytics::HelpUsed("skip_mg", GetNumberOfHelpUsed());
    liveEventAdd("number_Of_Minigame_Skips_During_Live_Event", numberOfMinigameSkipsDuringLiveEvent);
    liveEventAdd("number_Of_Skips_During_Live_Event", numberOfSkipsDuringLiveEvent);
    CheckInventoryForZeroLogs();
    refreshInventory.raise();
    if (GameServicesController* services = GameServicesController::instance.get()) services->SkipUsed();
}

void EconomyManager::Setup() {
    numberOfHintsOnLevel = 0;
    numberOfSkipsOnLevel = 0;
    numberOfCoinsOnLevel = 0;
    numberOfCoinsRecivedOnLevel = 0;
    numberOfSkipsRecivedOnLevel = 0;
}

int EconomyManager::GetNumberOfHintsUsedDuringLiveEvent() const { return settingsStore().getInt("number_Of_Hints_During_Live_Event", 0); }
int EconomyManager::GetNumberOfSkipsUsedDuringLiveEvent() const { return settingsStore().getInt("number_Of_Skips_During_Live_Event", 0); }
int EconomyManager::GetNumberOfMinigameSkipsUsedDuringLiveEvent() const {
    return settingsStore().getInt("number_Of_Minigame_Skips_During_Live_Event", 0);
}
void EconomyManager::ResetNumberOfHintsUsedDuringLiveEvent() { settingsStore().setInt("number_Of_Hints_During_Live_Event", 0); }
void EconomyManager::ResetNumberOfSkipsUsedDuringLiveEvent() { settingsStore().setInt("number_Of_Skips_During_Live_Event", 0); }
void EconomyManager::ResetNumberOfMinigameSkipsUsedDuringLiveEvent() {
    settingsStore().setInt("number_Of_Minigame_Skips_During_Live_Event", 0);
}
void EconomyManager::ResetLiveEventAnalyticsVariables() {
    ResetNumberOfHintsUsedDuringLiveEvent();
    ResetNumberOfSkipsUsedDuringLiveEvent();
    ResetNumberOfMinigameSkipsUsedDuringLiveEvent();
}

void EconomyManager::RewardItem(const RewardableItem& item, const std::string& source, const std::string& placement) {
    const std::string placementId = item.remoteConfigId.empty() ? std::string("reward_item") : item.remoteConfigId;
    bool earnLogged = false;
    for (const RewardableItem::Reward& r : item.rewards) {
        switch (r.itemType) {
        case ItemType::Coins:
            if (!earnLogged) LogEarnVirtualCurrencyReward(item);
            earnLogged = true;
            inventory.AddCoins(r.amount);
            break;
        case ItemType::Hints:
            inventory.AddHints(r.amount, source, placement);
            EconomyAnalytics::HelpEarnedEvent(ItemType::Hints, r.amount, source, placementId);
            break;
        case ItemType::Skips:
            inventory.AddSkips(r.amount, source, placement);
            EconomyAnalytics::HelpEarnedEvent(ItemType::Skips, r.amount, source, placementId);
            break;
        default:
            engine::Log::error(kTag, "a reward of item type " + engine::enumName(r.itemType) + " cannot be granted; the entry is skipped");
            continue;
        }
        grants.push_back({r.itemType, r.amount, source, placement});
    }
    if (item.adsRemoved) grantAdRemoval();
    refreshInventory.raise();
}

void EconomyManager::AddHints(int amount, const std::string& source, const std::string& placement) {
    inventory.AddHints(amount, source, placement);
    grants.push_back({ItemType::Hints, amount, source, placement});
    refreshInventory.raise();
}

void EconomyManager::RewardSpecialItems(const PurchasableItem& pack) {
    for (const RewardableItem::Reward& r : pack.rewards) {
        switch (r.itemType) {
        case ItemType::Coins: inventory.AddCoins(r.amount); break;
        case ItemType::Hints:
            inventory.AddHints(r.amount, "in-app", "special_offer");
            EconomyAnalytics::HelpEarnedEvent(ItemType::Hints, r.amount, "in_app", "special_offer");
            break;
        case ItemType::Skips:
            inventory.AddSkips(r.amount, "in-app", "special_offer");
            EconomyAnalytics::HelpEarnedEvent(ItemType::Skips, r.amount, "in_app", "special_offer");
            break;
        default:
            engine::Log::error(kTag, "a pack entry of item type " + engine::enumName(r.itemType) + " cannot be granted; skipped");
            continue;
        }
        grants.push_back({r.itemType, r.amount, "in-app", "special_offer"});
    }
    refreshInventory.raise();
}

void EconomyManager::AddToInventoryFromDialog(const PurchasableItem& item) {
    switch (item.itemType) {
    case Type::Skips:
        inventory.AddSkips(item.amount);
        EconomyAnalytics::HelpEarnedEvent(ItemType::Skips, item.amount, "in_app", "dialog");
        break;
    case Type::Hints:
        inventory.AddHints(item.amount);
        EconomyAnalytics::HelpEarnedEvent(ItemType::Hints, item.amount, "in_app", "dialog");
        break;
    case Type::Coins:
        LogEarnVirtualCurrencyPurchase(item);
        inventory.AddCoins(item.amount);
        break;
    default: engine::Log::warning(kTag, "AddToInventoryFromDialog: " + engine::enumName(item.itemType) + " grants nothing"); break;
    }
    refreshInventory.raise();
}

void EconomyManager::RewardBattlePassField(int levelIndex, bool premium) {
    const BattlePassGroup* group = battlePassRewards.group(levelIndex);
    if (!group) {
        engine::Log::error(kTag, "no battle-pass field " + std::to_string(levelIndex) + "; nothing granted");
        return;
    }
    for (const RewardableItem::Reward& r : premium ? group->vipRewards : group->freeRewards) GiveUserSingleReward(r);
    refreshInventory.raise();
}

void EconomyManager::GiveUserSingleReward(const RewardableItem::Reward& reward) {
    switch (reward.itemType) {
    case ItemType::Skips:
        inventory.AddSkips(reward.amount, "free", "battle_pass");
        EconomyAnalytics::HelpEarnedEvent(ItemType::Skips, reward.amount, "reward", "battle_pass");
        break;
    case ItemType::Hints:
        inventory.AddHints(reward.amount, "free", "battle_pass");
        EconomyAnalytics::HelpEarnedEvent(ItemType::Hints, reward.amount, "reward", "battle_pass");
        break;
    case ItemType::Coins:
        inventory.AddCoins(reward.amount);
        numberOfCoinsRecivedOnLevel += reward.amount;
        break;
    default: engine::Log::warning(kTag, "a battle-pass entry of type " + engine::enumName(reward.itemType) + " grants nothing"); return;
    }
    grants.push_back({reward.itemType, reward.amount, "free", "battle_pass"});
    refreshInventory.raise();
    playPurchaseSound();
}

void EconomyManager::ShowBattlePassVideoFreeReward(int levelId, bool doubleReward) {
    battlePassLevelId = levelId;
    doubleFreeReward = doubleReward;
    AdsManager* ads = AdsManager::instance.get();
    if (!ads || inventory.adsAreRemoved) {
        engine::Log::info(kTag, "no battle-pass video now");
        return;
    }
    if (!videoListening_) {
        ads->rewardedVideoWatched.add(this, &EconomyManager::onVideoWatched);
        videoListening_ = true;
    }
    ads->PlayVideoForItem("BattlePass");
}

void EconomyManager::BattlePassRewardedVideoWatched() {
    if (battlePassLevelId < 0) return;
    const int field = battlePassLevelId;
    battlePassLevelId = -1;
    const std::string key = (doubleFreeReward ? "BattlePassDoubleFreeCollected" : "BattlePassVipCollected") + std::to_string(field);
    engine::SettingsStore& store = settingsStore();
    if (store.hasKey(key)) {
        engine::Log::warning(kTag, "the battle-pass video reward of field " + std::to_string(field) + " was granted before");
        return;
    }
    store.setString(key, "aaa"); // saved with the grant below
    RewardBattlePassField(field, !doubleFreeReward);
    doubleFreeReward = false;
    store.save();
}

const std::vector<RewardableItem::Reward>* EconomyManager::ReturnBpFreeReward(bool premium) const {
    const int id = EconomyConstants::battlePassActiveFieldID;
    const BattlePassGroup* group = battlePassRewards.group(id);
    if (!group) return nullptr;
    return premium ? &group->vipRewards : &group->freeRewards;
}

void EconomyManager::grantAdRemoval() {
    inventory.adsAreRemoved = true;
    hideGameScreenBanner();
    for (const engine::Handle<CoinsShopCard>& card : durableCards)
        if (CoinsShopCard* c = card.get()) c->gameObject()->setActive(false);
    inventory.SaveInventory();
    if (NewSpecialOffersManager* offers = NewSpecialOffersManager::instance.get()) offers->OnAdsRemoved();
}

void EconomyManager::AdsRemovedBought() {
    inventory.adsAreRemoved = true;
    hideGameScreenBanner();
}

void EconomyManager::NoAdsDelay() { startRoutine(NoAdsDelayRoutine(), "NoAdsDelay"); }

engine::Routine EconomyManager::NoAdsDelayRoutine() {
    co_await engine::WaitSeconds{1.0f};
    inventory.adsAreRemoved = true;
}

void EconomyManager::zeroMarkers(const std::string& kind, bool atZero, const char* firstEvent) {
    engine::SettingsStore& store = settingsStore();
    const std::string first = "zero_" + kind + "_1_log", second = "zero_" + kind + "_2_log", canLog = "can_log_zero_" + kind + "_2";
    if (atZero) {
        if (!store.hasKey(first)) {
            if (firstEvent) EconomyAnalytics::LogZeroEvent(firstEvent);
            store.setString(first, "asd");
        } else if (!store.hasKey(second) && store.hasKey(canLog)) {
            store.setString(second, "asd");
        }
    } else if (store.hasKey(first) && !store.hasKey(second) && !store.hasKey(canLog)) {
        store.setString(canLog, "aaa");
    }
}

void EconomyManager::CheckInventoryForZeroLogs() {
    if (!EconomyAnalytics::available()) return;
    const int price = EconomyConstants::oneHintPrice;
    zeroMarkers("all", skips == 0 && hints == 0 && coins < price, nullptr);
    zeroMarkers("skips", skips == 0, nullptr);
    zeroMarkers("hints", hints == 0, "hint_zero");
    zeroMarkers("coins", coins < price, "coins_zero");
    settingsStore().save();
    if (hints == 0 && coins < price) {
        if (NewSpecialOfferTrigger* trigger = NewSpecialOfferTrigger::instance.get()) trigger->TryShowMissingBalanceOffer();
        if (NewSpecialOffersManager* offers = NewSpecialOffersManager::instance.get()) offers->OnLowBalance();
    }
}

void EconomyManager::LogEarnVirtualCurrency(int amount, int previousBalance, const std::string& source, const std::string& placement) {
    EconomyAnalytics::CoinsEarned(amount, previousBalance, source, placement);
}

void EconomyManager::LogEarnVirtualCurrencyPurchase(const PurchasableItem& item) {
    LogEarnVirtualCurrency(item.amount, coins, engine::equalsIgnoreCase(item.remoteConfigId, "money_pack_video") ? "rewarded_video" : "in_app",
                           "shop_item");
}

void EconomyManager::LogEarnVirtualCurrencyReward(const RewardableItem& item) {
    const int amount = item.firstAmount();
    const std::string& id = item.remoteConfigId;
    std::string source, placement;
    if (id.empty()) {
        source = "in_app";
        placement = "new_special_offer";
    } else if (engine::equalsIgnoreCase(id, "level_finished_reward")) {
        if (amount != 30 && amount != 60) return;
        source = amount == 30 ? "free" : "rewarded_video";
        placement = "on_level_complete";
    } else if (engine::equalsIgnoreCase(id, "level_skipped_reward")) {
        source = "free";
        placement = "on_level_complete";
    } else if (engine::equalsIgnoreCase(id, "tutorial_finished_reward")) {
        source = "free";
        placement = "on_tutorial_finished";
    } else if (engine::equalsIgnoreCase(id, "free_coins_reward_1")) {
        source = "free";
        placement = "on_notification";
    } else if (id.find("spin_reward") != std::string::npos) {
        source = "free";
        placement = "on_daily_reward";
    } else {
        return;
    }
    LogEarnVirtualCurrency(amount, coins, source, placement);
}

std::string EconomyManager::PurchaseTypeToSource(PurchasableItem::PurchaseType pt) {
    if (pt == Pay::ForVideo) return "rewarded_video";
    if (pt == Pay::ForCoins) return "coins";
    return "in-app";
}

void EconomyManager::ScheduleBalanceAdded() {
    if (balanceUpdatePending) return;
    balanceUpdatePending = true;
    startRoutine(BalanceRoutine(), "BalanceAdded");
}

engine::Routine EconomyManager::BalanceRoutine() {
    co_await engine::WaitSeconds{1.0f};
    BalanceAdded();
}

void EconomyManager::BalanceAdded() {
    EconomyAnalytics::LogUserBalance(coins, skips, hints);
    balanceUpdatePending = false;
}

void EconomyManager::RefreshInventoryAfterSave() {
    inventory.SaveInventory();
    refreshInventory.raise();
}

bool EconomyManager::PurchaseItem(const PurchasableItem& item) {
    if (NotificationsManager* notifications = NotificationsManager::instance.get()) notifications->SetSkipNextNotif();
    switch (item.purchaseType) {
    case Pay::Consumable:
    case Pay::NonConsumable:
        if (MyIAPManager* iap = MyIAPManager::instance.get()) iap->StartInAppPurchase(item);
        else engine::Log::error(kTag, "no store manager: " + item.inAppPurchaseKey + " is not bought");
        return false;
    case Pay::ForCoins: {
        if (!inventory.TryToSpendCoins(item.priceInCoins, item.remoteConfigId)) return false;
        ItemPurchased(&item);
        CheckInventoryForZeroLogs();
        numberOfCoinsOnLevel += item.priceInCoins;
        if (item.itemType == Type::Hints) EconomyAnalytics::SpendVirtualCurrency(0, 1);
        else if (item.itemType == Type::Skips) EconomyAnalytics::SpendVirtualCurrency(1, 0);
        return true;
    }
    case Pay::ForVideo: {
        const char* placement = videoPlacement(item.itemType);
        AdsManager* ads = AdsManager::instance.get();
        if (!placement || !ads) {
            engine::Log::warning(kTag, "no video for " + engine::enumName(item.itemType) + (ads ? "" : " (no ads manager)"));
            return false;
        }
        if (!videoListening_) {
            ads->rewardedVideoWatched.add(this, &EconomyManager::onVideoWatched);
            videoListening_ = true;
        }
        videoItems_[placement] = item;
        ads->PlayVideoForItem(placement);
        return false;
    }
    }
    engine::Log::error(kTag, "PurchaseItem: unknown purchase type " + std::to_string(static_cast<int>(item.purchaseType)));
    return false;
}

void EconomyManager::onVideoWatched(std::string placement) {
    if (placement == "BattlePass") {
        BattlePassRewardedVideoWatched();
        return;
    }
    auto it = videoItems_.find(placement);
    if (it == videoItems_.end()) return;
    PurchasableItem item = it->second;
    videoItems_.erase(it);
    ItemPurchased(&item);
}

bool EconomyManager::AddNewSpecialOfferToPendingPurchase() {
    const std::string id = settingsStore().getString(kPendingOfferKey);
    if (id.empty()) {
        engine::Log::warning(kTag, "no pending remote-configured offer to deliver");
        return false;
    }
    NewSpecialOffersManager* offers = NewSpecialOffersManager::instance.get();
    const NewSpecialOfferData* offer = offers ? offers->specialOffersSO.GetOfferByID(id) : nullptr;
    if (!offer) {
        // The id stays, and a store order for it stays unconfirmed until it can be delivered.
        engine::Log::warning(kTag, "the remote-configured offer " + id + " cannot be found; it waits");
        return false;
    }
    PurchasableItem pack;
    pack.inAppPurchaseKey = id;
    pack.itemType = Type::SpecialOffer;
    pack.purchaseType = Pay::Consumable;
    pack.removeAds = offer->removeAds;
    if (offer->coins > 0) pack.rewards.push_back({ItemType::Coins, offer->coins});
    if (offer->hints > 0) pack.rewards.push_back({ItemType::Hints, offer->hints});
    if (offer->skips > 0) pack.rewards.push_back({ItemType::Skips, offer->skips});
    // Granted now, shown by the offer's reward dialog.
    if (pack.removeAds) grantAdRemoval();
    RewardSpecialItems(pack);
    EconomyConstants::pendingPurchaseFromNewSpecialOffer = true;
    addPending(pack);
    offers->MarkOfferAsPurchased(id);
    settingsStore().deleteKey(kPendingOfferKey);
    if (UIManager::instance.get()) UIManager::Close(DialogIDs::NewSpecialOfferDialog);
    refreshInventory.raise();
    return true;
}

bool EconomyManager::DeliverOfferProduct(const std::string& productId) {
    NewSpecialOffersManager* offers = NewSpecialOffersManager::instance.get();
    // The offer being bought when it sells this product, else the first that does.
    const std::string pendingId = settingsStore().getString(kPendingOfferKey);
    const NewSpecialOfferData* pendingOffer = offers ? offers->specialOffersSO.GetOfferByID(pendingId) : nullptr;
    std::string id = pendingOffer && pendingOffer->iapProductId == productId ? pendingId : std::string();
    if (offers)
        for (const NewSpecialOfferData& offer : offers->specialOffersSO.allOffers)
            if (id.empty() && offer.iapProductId == productId) id = offer.offerID;
    if (id.empty()) {
        engine::Log::error(kTag, "the offer product " + productId + " cannot be granted here: no remote-configured offer sells it");
        return false;
    }
    settingsStore().setString(kPendingOfferKey, id);
    return AddNewSpecialOfferToPendingPurchase();
}

bool EconomyManager::ItemPurchased(const PurchasableItem* given) {
    if (!given) {
        // Without an item nothing says which goods were paid for: no offer is delivered.
        engine::Log::error(kTag, "ItemPurchased called with NULL item!");
        return false;
    }
    PurchasableItem item = *given;
    if (item.additionalData.rfind(PurchasableItem::kNewOfferMarker, 0) == 0) {
        const std::string marked = item.additionalData.substr(std::string_view(PurchasableItem::kNewOfferMarker).size());
        item.additionalData.clear();
        const std::string pendingId = settingsStore().getString(kPendingOfferKey);
        // Only the offer the marker names is delivered, and only while it is the one being bought.
        if (!pendingId.empty() && pendingId == marked) return AddNewSpecialOfferToPendingPurchase();
        if (!pendingId.empty()) settingsStore().deleteKey(kPendingOfferKey);
        engine::Log::warning(kTag, "a stale offer marker on " + item.inAppPurchaseKey + "; granted as its type");
    }
    if (item.itemType == Type::SpecialOffer_NewSystem) return DeliverOfferProduct(item.inAppPurchaseKey);
    const std::string source = PurchaseTypeToSource(item.purchaseType);
    const std::string earnSource = item.free ? "free" : "in_app";
    switch (item.itemType) {
    case Type::Coins:
        if (item.removeAds) grantAdRemoval();
        LogEarnVirtualCurrencyPurchase(item);
        inventory.AddCoins(item.amount);
        grants.push_back({ItemType::Coins, item.amount, source, "shop"});
        if (item.purchaseType == Pay::Consumable) addPending(item);
        break;
    case Type::Hints:
        inventory.AddHints(item.amount, source, "shop");
        EconomyAnalytics::HelpEarnedEvent(ItemType::Hints, item.amount, earnSource, "shop");
        grants.push_back({ItemType::Hints, item.amount, source, "shop"});
        playPurchaseSound();
        break;
    case Type::Skips:
        playPurchaseSound();
        inventory.AddSkips(item.amount, source, "shop");
        EconomyAnalytics::HelpEarnedEvent(ItemType::Skips, item.amount, earnSource, "shop");
        grants.push_back({ItemType::Skips, item.amount, source, "shop"});
        break;
    case Type::SpecialOffer:
        if (item.removeAds) grantAdRemoval();
        if (item.inAppPurchaseKey.find("quenby_help") != std::string::npos) {
            // A repeated delivery (a restore) neither renews the helper nor shows the dialog again.
            QuenbyHelpController* quenby = QuenbyHelpController::instance.get();
            if (quenby && !quenby->HelpBought()) break;
            EconomyConstants::purchasableItemStatic = std::make_shared<PurchasableItem>(item);
            EconomyConstants::rewardableItemStatic = nullptr;
            show(DialogIDs::SuccessfulPurchaseDialog);
            break;
        }
        RewardSpecialItems(item);
        addPending(item);
        break;
    case Type::RemoveAdsForXTime:
        // The video buys a no-banner period where the controller runs.
        if (RemoveBannerForXController* removeBanner = RemoveBannerForXController::instance.get()) {
            removeBanner->RemoveBanner();
            hideGameScreenBanner();
            if (UIManager::instance.get()) UIManager::Close(DialogIDs::OfferRemoveBanner);
            playPurchaseSound();
            break;
        }
        [[fallthrough]];
    case Type::DurableInApp:
        if (item.remoteConfigId == kBattlePassItemId) grantBattlePass(item);
        grantAdRemoval();
        playPurchaseSound();
        break;
    case Type::RVNonWatchers:
    case Type::BckupOffer:
        // The video offers grant the rewards their dialog showed.
        RewardSpecialItems(item);
        break;

    case Type::Kinoa_Purchase:
    case Type::Kinoa_Purchase_SoftBiling:
        KinoaItemPurchased(item);
        return true;

    default:
        engine::Log::error(kTag, "ItemPurchased: item type " + engine::enumName(item.itemType) + " of " + item.inAppPurchaseKey +
                                     " cannot be granted here; nothing granted");
        return false;
    }
    refreshInventory.raise();
    return true;
}

void EconomyManager::grantBattlePass(const PurchasableItem& item) {
    engine::SettingsStore& store = settingsStore();
    LiveOpsConstants::battlePassBought = true;
    // A purchase started here and not granted before brings the pass's coins,
    // shown in the success dialog; a restore or a repeated grant brings none.
    if (!store.hasKey(BattlePassKeys::kBought) && store.hasKey(BattlePassKeys::kPending)) {
        if (item.amount > 0) {
            inventory.AddCoins(item.amount);
            grants.push_back({ItemType::Coins, item.amount, PurchaseTypeToSource(item.purchaseType), "battle_pass"});
        }
        addPending(item);
    }
    store.setString(BattlePassKeys::kBought, BattlePassKeys::kMarker);
    LogEarnVirtualCurrencyPurchase(item);
    if (UIManager::instance.get()) UIManager::Close(DialogIDs::BuyBattlePassDialog);
    if (BattlepassLevelDoneDialog* dialog = BattlepassLevelDoneDialog::instance.get()) dialog->CheckBattlePassBought();
    if (BattlepassCurrentStateDialog* dialog = BattlepassCurrentStateDialog::instance.get()) dialog->CheckBattlePassBought();
    store.save();
}

void EconomyManager::KinoaItemPurchased(const PurchasableItem& item) {
    const bool soft = item.itemType == Type::Kinoa_Purchase_SoftBiling;
    const bool paidOnce = item.purchaseType != Pay::NonConsumable;
    // The template's rewards are the goods bought: granted here, shown by the reward dialog.
    if (item.removeAds) grantAdRemoval();
    RewardSpecialItems(item);
    RollingTemplateProgress::Granted(item.additionalData);
    bool showReward = !item.rewards.empty() || item.removeAds;
    if (showReward) {
        RewardableItem bundle;
        bundle.rewards = item.rewards;
        bundle.adsRemoved = item.removeAds;
        bundle.remoteConfigId = item.remoteConfigId;
        TemplatesConstants::rewardableItemStaticKinoa = std::make_shared<RewardableItem>(std::move(bundle));
    }
    const bool ui = UIManager::instance.get() != nullptr;
    auto keep = [&] {
        EconomyConstants::purchasableItemStatic = std::make_shared<PurchasableItem>(item);
        EconomyConstants::rewardableItemStatic = nullptr;
    };
    if (soft && item.remoteConfigId == "watch_video_kinoa_double_reward") {
        if (ui) {
            UIManager::Close(DialogIDs::MainCTADialog_Kinoa);
            UIManager::Close(DialogIDs::ProgressionDialog_Kinoa);
        }
    } else if (soft || item.purchaseType == Pay::Consumable) {
        const DialogIDs from = LiveOpsConstants::kinoaFromDialogId;
        switch (from) {
        case DialogIDs::MainCTADialog_Kinoa:
        case DialogIDs::MainTwoCTADialog_Kinoa:
        case DialogIDs::MainThreeCTADialog_Kinoa:
        case DialogIDs::RollingThreeCtaDialog:
        case DialogIDs::RollingTwoCtaDialog:
            keep();
            if (ui && (!soft || paidOnce)) UIManager::Close(from);
            break;
        case DialogIDs::ProgressionDialog_Kinoa:
            if (paidOnce && item.additionalData == "reached_total_score_cta") {
                keep();
                showReward = true;
                if (ui) UIManager::Close(DialogIDs::ProgressionDialog_Kinoa);
            }
            if (paidOnce && TemplatesConstants::refreshProgressionDialogEvent) TemplatesConstants::refreshProgressionDialogEvent->raise();
            break;
        default:
            break;
        }
    }
    if (showReward && ui) UIManager::Show(DialogIDs::RewardDialogKinoa);
    playPurchaseSound();
}

void EconomyManager::addPending(const PurchasableItem& item) {
    if (SpecialOfferController* offers = SpecialOfferController::instance.get(); offers && item.itemType == Type::SpecialOffer) {
        using Offer = SpecialOfferController::SpecialOfferType;
        if (item.remoteConfigId == "starter_pack") offers->SetActive(Offer::StarterPack, false);
        else if (item.remoteConfigId == "special_offer") offers->SetActive(Offer::StandardPack, false);
        else if (item.remoteConfigId == "special_offer_temp") offers->SetActive(Offer::TempPack, false);
    }
    pending.add(item);
    if (debounce_.isRunning()) stopRoutine(debounce_);
    debounce_ = startRoutine(PendingPurchaseDebounceTimer(), "PendingPurchaseDebounceTimer");
}

engine::Routine EconomyManager::PendingPurchaseDebounceTimer() {
    co_await engine::WaitSeconds{DEBOUNCE_DELAY};
    for (int polls = 0; polls < kMaxPolls; ++polls) {
        MyIAPManager* iap = MyIAPManager::instance.get();
        if (!iap || !iap->purchaseInProgress) break;
        co_await engine::WaitSeconds{kPollSeconds};
    }
    if (pending.hasPendingPurchasesToShow && !pending.empty()) ShowPendingPurchaseDialog();
}

void EconomyManager::onApplicationFocus(bool focused) {
    if (focused && pending.hasPendingPurchasesToShow) startRoutine(ShowPendingPurchaseDialogWithDelay(), "ShowPendingPurchaseDialogWithDelay");
}

void EconomyManager::onApplicationPause(bool paused) {
    if (!paused && pending.hasPendingPurchasesToShow) startRoutine(ShowPendingPurchaseDialogWithDelay(), "ShowPendingPurchaseDialogWithDelay");
}

engine::Routine EconomyManager::ShowPendingPurchaseDialogWithDelay() {
    co_await engine::WaitSeconds{DEBOUNCE_DELAY};
    if (pending.hasPendingPurchasesToShow && !pending.empty()) ShowPendingPurchaseDialog();
}

void EconomyManager::ShowPendingPurchaseDialog() {
    auto shown = pending.take();
    if (!shown) return;
    if (shown->rewardBundle) {
        auto bundle = std::make_shared<RewardableItem>();
        bundle->rewards = shown->item->rewards;
        bundle->adsRemoved = shown->item->removeAds;
        EconomyConstants::purchasableItemStatic = nullptr;
        EconomyConstants::rewardableItemStatic = bundle;
    } else {
        EconomyConstants::purchasableItemStatic = shown->item;
        EconomyConstants::rewardableItemStatic = nullptr;
    }
    show(shown->dialog);
    playPurchaseSound();
}

void EconomyManager::ClearPendingPurchaseData() { pending.clear(); }

} // namespace game
