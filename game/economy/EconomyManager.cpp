/*
 * Moves coins, hints and skips in and out of the inventory and reports each step to analytics, the
 * run's grant list and the screens. A purchase forks in PurchaseItem: coins are paid and granted
 * in the same call, while store and video items are granted later, through ItemPurchased and the
 * handler table, so RegisterGrants has to run before the first grant. The balances are references
 * into the inventory, which makes the order of logging and adding matter. Live-event counts and
 * once-only markers live in the settings store, and the success dialog is delayed by routines that
 * look at the pending items again after waiting.
 */
#include "game/economy/EconomyManager.h"

#include "engine/log/Log.h"
#include "engine/util/Utf.h"
#include "engine/util/Format.h"
#include "game/EngineAccess.h"
#include "game/economy/EconomyAnalytics.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/GrantHandlers.h"
#include "game/economy/MyIAPManager.h"
#include "game/economy/RewardableItem.h"
#include "game/level/audio/SoundManager.h"
#include "game/startup/GameServicesController.h"
#include "game/ui/UIManager.h"
#include "game/wheel/WheelStatics.h"
#include "game/startup/notifications/NotificationsManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "Economy";
constexpr const char* kEconomyOwner = "economy";
using Type = PurchasableItem::ItemType;
using Pay = PurchasableItem::PurchaseType;

// Without a UIManager the dialog is only logged. Whatever it was to announce has been granted by
// then, so the player loses the message and not the goods.
void show(DialogIDs id) {
    if (UIManager::instance.get()) UIManager::Show(id);
    else engine::Log::warning(kTag, "no dialog bus: " + engine::enumName(id) + " is not shown");
}

// The ad placement that plays the video of an item bought for a video.
const char* videoPlacement(Type type) {
    // The returned name is also the key under which PurchaseItem parks the item in videoItems_,
    // and RewardedVideoWatched looks it up by the same text. A new name must therefore differ from
    // the others and from "BattlePass", which is handled before the lookup. Null means the type
    // cannot be bought for a video.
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

// A watched-video listener of a destroyed economy is skipped by the event.
void EconomyManager::onDestroy() {
    // Clears the handle only while it still points here, so an economy that has already taken over
    // in its own awake stays reachable when the older one is destroyed.
    if (instance.get() == this) instance = nullptr;
}

void EconomyManager::PlayPurchaseSound() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(SoundItem::Purchase_Coins);
}

int EconomyManager::GetBalance(ItemType type) const {
    switch (type) {
    case ItemType::Coins: return coins;
    case ItemType::Hints: return hints;
    case ItemType::Skips: return skips;
    default: return 0;
    }
}

// Type is the shop's item enum, a different enum from EconomyItemType in the overload above. The
// cases go by name, so the two enums need not share numbers.
int EconomyManager::GetBalance(PurchasableItem::ItemType type) const {
    switch (type) {
    case Type::Coins: return coins;
    case Type::Hints: return hints;
    case Type::Skips: return skips;
    default: return 0;
    }
}

bool EconomyManager::HasBalance(PurchasableItem::ItemType type, int num) const {
    // The type is tested before the balance because GetBalance answers 0 for a type without one:
    // asking for 0 of such a type would otherwise compare 0 >= 0 and come out true.
    if (type != Type::Coins && type != Type::Hints && type != Type::Skips) {
        engine::Log::error(kTag, "HasBalance: type " + engine::enumName(type) + " has no balance; answered false");
        return false;
    }
    return GetBalance(type) >= num;
}

// Both conditions must hold: ads were removed, and this placement is listed in removedLocations. A
// placement missing from the list keeps its ads even after ad removal, and an empty list switches
// none off.
bool EconomyManager::DidUserRemoveAds(const std::string& location) const {
    return inventory.adsAreRemoved && std::find(removedLocations.begin(), removedLocations.end(), location) != removedLocations.end();
}

// The stored number is the one that counts; the member is just a copy of it. With 4 in the store,
// a call writes 5 to both, whatever the member held before, so a count carries over restarts and a
// reset in the store takes effect at the next use. Saving at once keeps the count if the app is
// closed right after.
void EconomyManager::liveEventAdd(const char* key, int& copy) {
    engine::SettingsStore& store = settingsStore();
    copy = store.getInt(key, 0) + 1;
    store.setInt(key, copy);
    store.save();
}

// A failed spend leaves everything untouched: no count, no event, no refresh. After a successful
// one the level counter goes up before HelpUsed is sent, so the reported number includes this
// hint: after 1 hint and 2 skips on the level, the next hint reports 4.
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
    // A minigame skip raises both live-event counts, so the skip count includes the minigame
    // skips. On the level it raises only numberOfMGOnLevel, because GetNumberOfHelpUsed adds the
    // three level counters and would otherwise count it twice.
    liveEventAdd("number_Of_Minigame_Skips_During_Live_Event", numberOfMinigameSkipsDuringLiveEvent);
    liveEventAdd("number_Of_Skips_During_Live_Event", numberOfSkipsDuringLiveEvent);
    CheckInventoryForZeroLogs();
    refreshInventory.raise();
    if (GameServicesController* services = GameServicesController::instance.get()) services->SkipUsed();
}

// Only the per-level counters restart here. The live-event counts run across levels and are
// cleared by ResetLiveEventAnalyticsVariables.
void EconomyManager::Setup() {
    numberOfHintsOnLevel = 0;
    numberOfSkipsOnLevel = 0;
    numberOfMGOnLevel = 0;
    numberOfCoinsOnLevel = 0;
    numberOfCoinsRecivedOnLevel = 0;
    numberOfSkipsRecivedOnLevel = 0;
}

int EconomyManager::GetNumberOfHintsUsedDuringLiveEvent() const { return settingsStore().getInt("number_Of_Hints_During_Live_Event", 0); }
int EconomyManager::GetNumberOfSkipsUsedDuringLiveEvent() const { return settingsStore().getInt("number_Of_Skips_During_Live_Event", 0); }
int EconomyManager::GetNumberOfMinigameSkipsUsedDuringLiveEvent() const {
    return settingsStore().getInt("number_Of_Minigame_Skips_During_Live_Event", 0);
}
// The resets write the store and leave the member copies as they are until the next liveEventAdd.
// Read the counts through the getters, which ask the store.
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
    // The help events name the bundle by its config id, or "reward_item" when it has none, while
    // the inventory and the grant list get the caller's placement.
    const std::string placementId = item.remoteConfigId.empty() ? std::string("reward_item") : item.remoteConfigId;
    bool earnLogged = false;
    for (const RewardableItem::Reward& r : item.rewards) {
        switch (r.itemType) {
        case ItemType::Coins:
            // One coin event covers the whole bundle, however many coin entries it has. It goes
            // out before AddCoins because the logger reads coins as the previous balance: with 100
            // coins and a reward of 30 it must report 100, not 130.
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
            // Inside the switch, continue moves the loop to the next entry and so passes over the
            // push below; an entry that gave nothing does not appear in grants.
            continue;
        }
        grants.push_back({r.itemType, r.amount, source, placement});
    }
    if (item.adsRemoved) GrantAdRemoval();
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
            // The two spellings are both in use: "in-app" goes to the inventory and the grant
            // list, "in_app" to the help events. Changing one would split the values that were
            // recorded under it.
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
    // Each granted entry raises its own refresh and plays the purchase sound in
    // GiveUserSingleReward. The refresh after the loop also covers a list that is empty or holds
    // no grantable entry.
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
    // Returns rather than breaks, so an entry that grants nothing is not listed, raises no refresh
    // and plays no sound.
    default: engine::Log::warning(kTag, "a battle-pass entry of type " + engine::enumName(reward.itemType) + " grants nothing"); return;
    }
    grants.push_back({reward.itemType, reward.amount, "free", "battle_pass"});
    refreshInventory.raise();
    PlayPurchaseSound();
}

void EconomyManager::ShowBattlePassVideoFreeReward(int levelId, bool doubleReward) {
    // The watched callback brings back only the placement name, so the field and the kind of
    // reward are remembered here, before the video is asked for. With ads removed the player is
    // not asked at all.
    battlePassLevelId = levelId;
    doubleFreeReward = doubleReward;
    if (inventory.adsAreRemoved || !EconomyHooks::playVideo(*this, "BattlePass")) engine::Log::info(kTag, "no battle-pass video now");
}

void EconomyManager::BattlePassRewardedVideoWatched() {
    if (battlePassLevelId < 0) return;
    const int field = battlePassLevelId;
    // Taking the field out first makes the callback one-shot: a second call finds -1 and returns.
    battlePassLevelId = -1;
    // The key holds the kind and the field, so each field can give its doubled free list once and
    // its premium list once. Field 3 watched for doubling gives "BattlePassDoubleFreeCollected3".
    // Only the key's presence is tested here; its text carries no meaning.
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

// Despite the name, premium selects the VIP list. The pointer leads into battlePassRewards itself,
// so use it at once and do not keep it across a change of those lists.
const std::vector<RewardableItem::Reward>* EconomyManager::ReturnBpFreeReward(bool premium) const {
    const int id = EconomyConstants::battlePassActiveFieldID;
    const BattlePassGroup* group = battlePassRewards.group(id);
    if (!group) return nullptr;
    return premium ? &group->vipRewards : &group->freeRewards;
}

void EconomyManager::GrantAdRemoval() {
    // The flag is set and stored before the hooks run, so a subsystem that asks the economy from
    // inside its hook already sees ads as removed.
    inventory.adsAreRemoved = true;
    inventory.SaveInventory();
    EconomyHooks::adsRemoved(*this);
}


void EconomyManager::NoAdsDelay() { startRoutine(NoAdsDelayRoutine(), "NoAdsDelay"); }

// Ads removed in an earlier run stay removed, and the subsystems (the offers
// among them) hear of it again once the start-up has settled.
engine::Routine EconomyManager::NoAdsDelayRoutine() {
    co_await engine::WaitSeconds{1.0f};
    // Nothing here tests whether ads were really removed: the call itself is taken as the proof,
    // so NoAdsDelay may be called only for a player who has ad removal.
    inventory.adsAreRemoved = true;
    EconomyHooks::adsRemoved(*this);
}

// Follows one kind through three stored steps: first time at zero, back above zero, at zero again.
// Hints going 1, 0, 0, 3, 0 set the first marker at the first 0, nothing at the repeated 0,
// can_log at 3 and the second marker at the last 0. After that nothing changes any more. The
// event, if one is given, goes out with the first marker only.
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
    // Coins count as zero once they cannot pay for one hint, not only at 0. If a hint cost 50, a
    // balance of 49 would be at zero and 50 would not.
    zeroMarkers("all", skips == 0 && hints == 0 && coins < price, nullptr);
    zeroMarkers("skips", skips == 0, nullptr);
    zeroMarkers("hints", hints == 0, "hint_zero");
    zeroMarkers("coins", coins < price, "coins_zero");
    settingsStore().save();
    // Skips are left out of this test: a player with no hints and too few coins for one counts as
    // low even with skips in hand. The hooks run after the save, with the markers already stored.
    if (hints == 0 && coins < price) EconomyHooks::lowBalance(*this);
}

void EconomyManager::LogEarnVirtualCurrency(int amount, int previousBalance, const std::string& source, const std::string& placement) {
    EconomyAnalytics::CoinsEarned(amount, previousBalance, source, placement);
}

void EconomyManager::LogEarnVirtualCurrencyPurchase(const PurchasableItem& item) {
    // The source is read from the config id, not from the purchase type. The current balance is
    // passed as the previous one, so call this before the coins are added.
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
        // For a finished level the amount tells how it was earned: 30 is the free reward, 60 the
        // one for a video. Any other amount sends no event, though RewardItem still grants the
        // coins; a changed reward size needs a change here too.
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
        // How the wheel's spin was paid: free, or for a rewarded video.
        source = wheelStatics.dailyRewardFreeOrVideo.empty() ? "free" : wheelStatics.dailyRewardFreeOrVideo;
        placement = "on_daily_reward";
    } else {
        // A bundle with an unknown id is granted without a coin event, so a new reward id needs
        // its own branch to be reported.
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
    // Gathers a burst of changes into one report. Three calls within the same second start one
    // routine, and it sends the balances as they stand when it fires, not as they were at the
    // first call. BalanceAdded clears the flag, so the next call can schedule again.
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
    // Stored before the event, so listeners run when the record is already written.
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
        // False does not mean failure here: the store answers later, and the goods are granted
        // then.
        return false;
    case Pay::ForCoins: {
        if (!inventory.TryToSpendCoins(item.priceInCoins, item.remoteConfigId)) return false;
        ItemPurchased(&item);
        // Runs after the grant, so the balances are judged with the bought goods in them: a player
        // who spends the last coins on a hint holds a hint and is not at zero hints.
        CheckInventoryForZeroLogs();
        numberOfCoinsOnLevel += item.priceInCoins;
        if (item.itemType == Type::Hints) EconomyAnalytics::SpendVirtualCurrency(0, 1);
        else if (item.itemType == Type::Skips) EconomyAnalytics::SpendVirtualCurrency(1, 0);
        return true;
    }
    case Pay::ForVideo: {
        const char* placement = videoPlacement(item.itemType);
        if (!placement) {
            engine::Log::warning(kTag, "no video for " + engine::enumName(item.itemType));
            return false;
        }
        // Parked before the video is started, so the item is found even if the watched callback
        // comes from within playVideo. There is one place per placement: a later request for the
        // same one replaces the item. If no video starts, the item is taken out again, and a later
        // callback cannot grant it.
        videoItems_[placement] = item;
        if (!EconomyHooks::playVideo(*this, placement)) {
            videoItems_.erase(placement);
            engine::Log::warning(kTag, "no video for " + engine::enumName(item.itemType) + " (no video player)");
        }
        return false;
    }
    }
    engine::Log::error(kTag, "PurchaseItem: unknown purchase type " + std::to_string(static_cast<int>(item.purchaseType)));
    return false;
}

void EconomyManager::RewardedVideoWatched(std::string placement) {
    if (placement == "BattlePass") {
        BattlePassRewardedVideoWatched();
        return;
    }
    auto it = videoItems_.find(placement);
    if (it == videoItems_.end()) return;
    // The item is copied and its entry erased before the grant. A repeated callback then finds
    // nothing to grant, and a handler that starts another video purchase can use the map freely.
    PurchasableItem item = it->second;
    videoItems_.erase(it);
    ItemPurchased(&item);
}

bool EconomyManager::ItemPurchased(const PurchasableItem* given) {
    if (!given) {
        // Without an item nothing says which goods were paid for: no offer is delivered.
        engine::Log::error(kTag, "ItemPurchased called with NULL item!");
        return false;
    }
    return GrantAs(given->itemType, *given);
}

bool EconomyManager::GrantAs(PurchasableItem::ItemType kind, const PurchasableItem& item) {
    // The handler is looked up by kind, which may differ from the item's own type, so a caller can
    // have an item granted as something else. ItemPurchased passes the item's own type.
    const GrantHandlers::Entry* handler = GrantHandlers::find(kind, item);
    if (!handler) {
        engine::Log::error(kTag, "ItemPurchased: item type " + engine::enumName(kind) + " of " + item.inAppPurchaseKey +
                                     " has no grant handler; nothing granted");
        return false;
    }
    if (handler->grant(*this, item)) return true;
    engine::Log::warning(kTag, handler->owner + " granted nothing for " + engine::enumName(kind) + " " + item.inAppPurchaseKey);
    return false;
}

bool EconomyManager::grantCoins(const PurchasableItem& item) {
    const std::string source = PurchaseTypeToSource(item.purchaseType);
    if (item.removeAds) GrantAdRemoval();
    // Logged before AddCoins, since the event takes the present balance as the previous one.
    LogEarnVirtualCurrencyPurchase(item);
    inventory.AddCoins(item.amount);
    grants.push_back({ItemType::Coins, item.amount, source, "shop"});
    // Only coins paid for in the store join the success dialog; coins earned by a video are
    // granted without it.
    if (item.purchaseType == Pay::Consumable) AddPending(item);
    refreshInventory.raise();
    return true;
}

bool EconomyManager::grantHelp(const PurchasableItem& item) {
    const std::string source = PurchaseTypeToSource(item.purchaseType);
    const std::string earnSource = item.free ? "free" : "in_app";
    if (item.itemType == Type::Hints) {
        inventory.AddHints(item.amount, source, "shop");
        EconomyAnalytics::HelpEarnedEvent(ItemType::Hints, item.amount, earnSource, "shop");
        grants.push_back({ItemType::Hints, item.amount, source, "shop"});
        PlayPurchaseSound();
    } else {
        PlayPurchaseSound();
        inventory.AddSkips(item.amount, source, "shop");
        EconomyAnalytics::HelpEarnedEvent(ItemType::Skips, item.amount, earnSource, "shop");
        grants.push_back({ItemType::Skips, item.amount, source, "shop"});
    }
    refreshInventory.raise();
    return true;
}

void EconomyManager::GrantPack(const PurchasableItem& item) {
    if (item.removeAds) GrantAdRemoval();
    RewardSpecialItems(item);
    AddPending(item);
}

bool EconomyManager::grantDurable(const PurchasableItem&) {
    GrantAdRemoval();
    PlayPurchaseSound();
    refreshInventory.raise();
    return true;
}

void EconomyManager::RegisterGrants() {
    // The lambdas stand inside a member function, which lets them call the private grant
    // functions.
    GrantHandlers::add(Type::Coins, kEconomyOwner, [](EconomyManager& e, const PurchasableItem& i) { return e.grantCoins(i); });
    GrantHandlers::add(Type::Hints, kEconomyOwner, [](EconomyManager& e, const PurchasableItem& i) { return e.grantHelp(i); });
    GrantHandlers::add(Type::Skips, kEconomyOwner, [](EconomyManager& e, const PurchasableItem& i) { return e.grantHelp(i); });
    GrantHandlers::add(Type::SpecialOffer, kEconomyOwner, [](EconomyManager& e, const PurchasableItem& i) {
        e.GrantPack(i);
        e.refreshInventory.raise();
        return true;
    });
    GrantHandlers::add(Type::DurableInApp, kEconomyOwner, [](EconomyManager& e, const PurchasableItem& i) { return e.grantDurable(i); });
}

void EconomyManager::AddPending(const PurchasableItem& item) {
    pending.add(item);
    // Each new item restarts the wait, so purchases that arrive close together share one pass.
    // Items added at 0.0 and 0.3 seconds lead to a dialog at about 0.8 seconds, not 0.5.
    if (debounce_.isRunning()) stopRoutine(debounce_);
    debounce_ = startRoutine(PendingPurchaseDebounceTimer(), "PendingPurchaseDebounceTimer");
}

engine::Routine EconomyManager::PendingPurchaseDebounceTimer() {
    co_await engine::WaitSeconds{DEBOUNCE_DELAY};
    // Waits for a store purchase still in progress, but not for ever: 15 polls of 0.2 seconds are
    // 3 seconds, so with the first delay the dialog comes after about 3.5 seconds at the latest.
    // The manager is fetched anew at each poll because it may be gone after a wait.
    for (int polls = 0; polls < kMaxPolls; ++polls) {
        MyIAPManager* iap = MyIAPManager::instance.get();
        if (!iap || !iap->purchaseInProgress) break;
        co_await engine::WaitSeconds{kPollSeconds};
    }
    if (pending.hasPendingPurchasesToShow && !pending.empty()) ShowPendingPurchaseDialog();
}

void EconomyManager::onApplicationFocus(bool focused) {
    // Focus and pause may both report the same return to the app, and the debounce timer may be
    // running as well. Several routines can thus be waiting at once, which is why each looks at
    // the pending items again before showing anything.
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
    // Takes the gathered purchases out; with nothing to take, no dialog opens and no sound plays.
    auto shown = pending.take();
    if (!shown) return;
    if (shown->rewardBundle) {
        // A bundle is built for display only and is not passed to RewardItem, since its contents
        // were granted when they were paid.
        auto bundle = std::make_shared<RewardableItem>();
        bundle->rewards = shown->item->rewards;
        bundle->adsRemoved = shown->item->removeAds;
        // The item and the bundle exclude each other: whichever is not used is set to null, so
        // nothing from an earlier dialog is left behind. Both are set before show, ready for the
        // dialog when it opens.
        EconomyConstants::purchasableItemStatic = nullptr;
        EconomyConstants::rewardableItemStatic = bundle;
    } else {
        EconomyConstants::purchasableItemStatic = shown->item;
        EconomyConstants::rewardableItemStatic = nullptr;
    }
    show(shown->dialog);
    PlayPurchaseSound();
}

void EconomyManager::ClearPendingPurchaseData() { pending.clear(); }

} // namespace game
