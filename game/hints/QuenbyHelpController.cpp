/*
 * The helper's state lives in the settings store as keys: one for the purchase and one for each
 * level that still has a free hint. BuyQuenbyHelp only starts the store's purchase; HelpBought
 * writes the keys, and HelpUsedOnLevel deletes the current level's.
 */
#include "game/hints/QuenbyHelpController.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/economy/MyIAPManager.h"
#include "game/level/LevelOrder.h"
#include "game/ui/GameplayScreen.h"

namespace game {

namespace {
constexpr const char* kTag = "QuenbyHelpController";
constexpr const char* kPurchasedValue = "aaa";
constexpr const char* kLevelValue = "aaaa";
} // namespace

void QuenbyHelpController::onDestroy() {
    if (instance.get() == this) instance = {};
}

int QuenbyHelpController::startedLevelIndex() {
    LevelOrder* order = LevelOrder::instance.get();
    return order ? order->startedLevelIndex : 0;
}

std::string QuenbyHelpController::levelKey(int index) { return kLevelKeyPrefix + std::to_string(index); }

void QuenbyHelpController::BuyQuenbyHelp() {
    ++purchasesStarted;
    if (IsPurchased()) {
        engine::Log::info(kTag, "the helper is bought already");
        return;
    }
    if (MyIAPManager* store = MyIAPManager::instance.get()) store->StartInAppPurchase(helpSettings);
    else engine::Log::warning(kTag, "no store to buy the helper");
}

bool QuenbyHelpController::IsPurchased() { return settingsStore().hasKey(kPurchasedKey); }

bool QuenbyHelpController::HelpBought() {
    // Without this check a repeated grant would write back level keys that HelpUsedOnLevel had
    // deleted.
    if (IsPurchased()) {
        engine::Log::info(kTag, "the helper was granted before; its free hints are not renewed");
        return false;
    }
    if (GameplayScreen* hud = GameplayScreen::instance.get()) hud->DisableQuenby();
    helpBoughtEvent.raise();
    engine::SettingsStore& store = settingsStore();
    store.setString(kPurchasedKey, kPurchasedValue);
    const int first = startedLevelIndex();
    // Starting at level index 4 with a duration of 3, keys are written for 4, 5 and 6. Only their
    // presence is tested, not the value.
    for (int i = 0; i < helpLevelDuration; ++i) store.setString(levelKey(first + i), kLevelValue);
    store.save();
    return true;
}

bool QuenbyHelpController::IsHelpAvailable() const { return settingsStore().hasKey(levelKey(startedLevelIndex())); }

void QuenbyHelpController::HelpUsedOnLevel() {
    // The purchase key stays, so the helper still counts as bought.
    settingsStore().deleteKey(levelKey(startedLevelIndex()));
    settingsStore().save();
}

} // namespace game
