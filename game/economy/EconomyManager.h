#pragma once
// The one place where the game checks, spends and grants coins, hints and
// skips: it holds the player's UserInventory (stored at every change),
// raises refreshInventory after every grant, purchase and load, counts the
// helps used on the level and during the live event, grants reward
// bundles, offer packs and shop items, and sends the zero-balance markers.
// The purchase road: PurchaseItem pays an item by its purchase type (the
// store through MyIAPManager, coins at once, or a rewarded video) and
// ItemPurchased grants a paid or watched item through the handler that
// GrantHandlers holds for its item type: the economy's own for coins,
// hints, skips, packs and durable goods, the owning subsystem's for the
// rest; a type without a handler is logged and not granted. What the
// subsystems above hear of (ads removed, a low balance) and the rewarded
// videos go through EconomyHooks. Store goods are granted the moment they
// are paid (the grant is durable before the order is confirmed);
// store-bought coins and packs are also gathered and shown together in one
// success dialog after a short debounce, which only shows what was granted.
// An entry or item type that cannot be granted is logged and skipped;
// nothing throws. Main thread only.

#include "game/economy/BattlePassRewards.h"
#include "game/economy/EconomyItemType.h"
#include "game/economy/EconomyStatics.h"
#include "game/economy/PendingPurchases.h"
#include "game/economy/PurchasableItem.h"
#include "game/economy/RewardableItem.h"
#include "game/economy/UserInventory.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class EconomyManager : public engine::Behaviour {
public:
    using ItemType = EconomyItemType;
    static constexpr float DEBOUNCE_DELAY = 0.5f;
    static constexpr float kPollSeconds = 0.2f;
    static constexpr int kMaxPolls = 15;

    static inline engine::Handle<EconomyManager>& instance = economyStatics.economyManager;

    // The player's record; the scene may give its first values.
    UserInventory inventory{0, 0, 0};
    int& coins = inventory.coinsBalance;
    int& hints = inventory.hintsBalance;
    int& skips = inventory.skipsBalance;
    // The default record of a first start (over the values above).
    std::string userInventoryDefaultsJson;
    // Ad placements that ad removal switches off.
    std::vector<std::string> removedLocations;

    // Raised when a balance changed, for the screens that show them.
    engine::Event<> refreshInventory;
    // Shop cards of durable store items; each adds itself while ads show,
    // and the shop hides them all when ads get removed. Emptied at start.
    std::vector<engine::Handle<engine::Behaviour>> durableCards;

    int numberOfHintsOnLevel = 0;
    int numberOfSkipsOnLevel = 0;
    int numberOfMGOnLevel = 0;
    int numberOfCoinsOnLevel = 0;
    int numberOfCoinsRecivedOnLevel = 0;
    int numberOfSkipsRecivedOnLevel = 0;
    int numberOfMinigameSkipsDuringLiveEvent = 0;
    int numberOfHintsDuringLiveEvent = 0;
    int numberOfSkipsDuringLiveEvent = 0;
    bool balanceUpdatePending = false;

    // The battle pass: per level index a free and a premium reward list
    // (the one asset the backend and the battle-pass dialogs read too).
    using BattlePassGroup = BattlePassRewards::GroupOfRewards;
    BattlePassRewards battlePassRewards;
    int battlePassLevelId = -1;
    bool doubleFreeReward = false;

    struct Grant {
        ItemType itemType;
        int amount;
        std::string source, placement;
    };
    std::vector<Grant> grants; // every grant of the run, in order

    PendingPurchases pending;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

    // Coins, Hints or Skips; 0 for every other type.
    int GetBalance(ItemType type) const;
    int GetBalance(PurchasableItem::ItemType type) const;
    // Coins, Hints, Skips: balance >= num; any other type is logged and false.
    bool HasBalance(PurchasableItem::ItemType type, int num) const;
    bool DidUserRemoveAds(const std::string& location) const;

    void SpendHint();
    void SpendSkip();
    void SpendSkipMG();
    // A level has fully loaded: the per-level counters start again from 0.
    void Setup();
    int GetNumberOfHintsOnLevel() const { return numberOfHintsOnLevel; }
    int GetNumberOfSkipsOnLevel() const { return numberOfSkipsOnLevel; }
    int GetNumberOfMGSkipsOnLevel() const { return numberOfMGOnLevel; }
    int GetNumberOfCoinsOnLevel() const { return numberOfCoinsOnLevel; }
    int GetNumberOfCoinsReceivedOnLevel() const { return numberOfCoinsRecivedOnLevel; }
    int GetNumberOfSkipsReceivedOnLevel() const { return numberOfSkipsRecivedOnLevel; }
    int GetNumberOfHelpUsed() const { return numberOfHintsOnLevel + numberOfSkipsOnLevel + numberOfMGOnLevel; }
    int GetNumberOfHintsUsedDuringLiveEvent() const;
    int GetNumberOfSkipsUsedDuringLiveEvent() const;
    int GetNumberOfMinigameSkipsUsedDuringLiveEvent() const;
    void ResetNumberOfHintsUsedDuringLiveEvent();
    void ResetNumberOfSkipsUsedDuringLiveEvent();
    void ResetNumberOfMinigameSkipsUsedDuringLiveEvent();
    void ResetLiveEventAnalyticsVariables();

    // Grants every coins, hints and skips entry of the bundle in order;
    // other entries are logged and skipped; one refresh at the end.
    void RewardItem(const RewardableItem& item, const std::string& source, const std::string& placement);
    void AddHints(int amount, const std::string& source, const std::string& placement);
    // An offer pack's rewards.
    void RewardSpecialItems(const PurchasableItem& pack);
    void AddToInventoryFromDialog(const PurchasableItem& item);

    // Grants the free or premium list of a battle-pass field.
    void RewardBattlePassField(int levelIndex, bool premium);
    void GiveUserSingleReward(const RewardableItem::Reward& reward);
    // A rewarded video for a field: doubleReward grants one more copy of
    // the free list, otherwise the premium list.
    void ShowBattlePassVideoFreeReward(int levelId, bool doubleReward);
    void BattlePassRewardedVideoWatched();
    // The active field's list (Constants' battlePassActiveFieldID), or null.
    const std::vector<RewardableItem::Reward>* ReturnBpFreeReward(bool premium) const;

    // Ads are removed for good: stored, and the subsystems hear of it.
    void GrantAdRemoval();
    void NoAdsDelay();
    void CheckInventoryForZeroLogs();
    void LogEarnVirtualCurrencyPurchase(const PurchasableItem& item);
    void LogEarnVirtualCurrencyReward(const RewardableItem& item);
    void LogEarnVirtualCurrency(int amount, int previousBalance, const std::string& source, const std::string& placement);
    static std::string PurchaseTypeToSource(PurchasableItem::PurchaseType pt);
    void ScheduleBalanceAdded();
    void BalanceAdded();
    void RefreshInventoryAfterSave();

    // The purchase road. True only when a coin purchase went through.
    bool PurchaseItem(const PurchasableItem& item);
    // A paid or watched item; none (nullptr) is logged. False when nothing
    // was granted (no item, a type without a handler, or a handler that
    // granted nothing).
    bool ItemPurchased(const PurchasableItem* item);
    // Grants the item as `kind` through its handler; false (logged) when
    // the kind has none or nothing was granted.
    bool GrantAs(PurchasableItem::ItemType kind, const PurchasableItem& item);
    // A pack's grant: ad removal when it has it, its rewards, and its place
    // in the success dialog.
    void GrantPack(const PurchasableItem& item);
    // Gathers a granted store item for the success dialog.
    void AddPending(const PurchasableItem& item);
    // The ads call it for every watched rewarded video.
    void RewardedVideoWatched(std::string placement);
    static void PlayPurchaseSound();
    // Adds the economy's own grant handlers (coins, hints, skips, packs,
    // durable goods) to GrantHandlers.
    static void RegisterGrants();
    void ShowPendingPurchaseDialog();
    void ClearPendingPurchaseData();

    // The store item that sells the battle pass.
    static constexpr const char* kBattlePassItemId = "battle_pass";

private:
    bool grantCoins(const PurchasableItem& item);
    bool grantHelp(const PurchasableItem& item);
    bool grantDurable(const PurchasableItem& item);
    engine::Routine PendingPurchaseDebounceTimer();
    engine::Routine ShowPendingPurchaseDialogWithDelay();
    engine::Routine NoAdsDelayRoutine();
    engine::Routine BalanceRoutine();
    void liveEventAdd(const char* key, int& copy);
    void zeroMarkers(const std::string& kind, bool atZero, const char* firstEvent);

    std::map<std::string, PurchasableItem> videoItems_; // by placement, waiting for the video
    engine::RoutineHandle debounce_;
};

} // namespace game
