/*
 * Keeps a label in step with one inventory balance. A refresh from the economy sets the target,
 * and update then moves the shown number toward it, taking at most one step per frame. Subscribing
 * is guarded by a flag, because enabling can reach it directly or through the delayed call.
 */
#include "game/shop/TrackInventoryBalance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/WorldText.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyManager.h"

#include <cstdlib>

namespace game {

// Each step is no larger than the gap it is chosen for, so counting lands on the target without
// overshooting. A gap of 12 takes one step of 5 to reach 7, then seven steps of 1.
int TrackInventoryBalance::stepFor(int d) {
    if (d > 5000) return 1000;
    if (d > 1000) return 500;
    if (d > 500) return 100;
    if (d > 100) return 10;
    if (d > 10) return 5;
    return 1;
}

int TrackInventoryBalance::currentBalance() const {
    using T = PurchasableItem::ItemType;
    const EconomyManager* economy = EconomyManager::instance.get();
    if (!economy || (itemType != T::Coins && itemType != T::Hints && itemType != T::Skips)) return 0;
    return economy->GetBalance(itemType);
}

void TrackInventoryBalance::onEnable() {
    if (!EconomyManager::instance.get()) {
        invoke("SetListener", 0.2f);
        return;
    }
    SetListener();
}

void TrackInventoryBalance::SetListener() {
    EconomyManager* economy = EconomyManager::instance.get();
    if (!economy) return;
    BalanceChanged();
    if (!listening_) {
        economy->refreshInventory.add(this, &TrackInventoryBalance::BalanceChanged);
        listening_ = true;
    }
    // Jumps straight to the current balance, which undoes any counting BalanceChanged has just
    // begun; update then finds both numbers equal and clears the flag.
    if (refreshOnEnable) {
        balance_ = newBalance_ = currentBalance();
        show();
    }
}

void TrackInventoryBalance::start() {
    BalanceChanged();
    if (refreshOnEnable) {
        balance_ = newBalance_ = currentBalance();
        show();
    }
}

void TrackInventoryBalance::onDisable() {
    if (EconomyManager* economy = EconomyManager::instance.get(); economy && listening_) economy->refreshInventory.removeAll(this);
    listening_ = false;
}

void TrackInventoryBalance::BalanceChanged() {
    newBalance_ = currentBalance();
    // A shown balance of -1 means nothing has been written yet, so the first value appears at
    // once.
    if (trackInstant || balance_ == -1) {
        balance_ = newBalance_;
        show();
    } else {
        animateBalance_ = true;
    }
}

void TrackInventoryBalance::update() {
    if (!animateBalance_ || trackInstant) return;
    if (balance_ == newBalance_) {
        animateBalance_ = false;
        return;
    }
    const float now = static_cast<float>(engine::Time::time());
    if (now - timeOfLastRefresh_ > refreshTime) {
        timeOfLastRefresh_ = now;
        const int d = std::abs(newBalance_ - balance_);
        const int s = stepFor(d);
        // Gap and direction are worked out anew for each step, so a target that changes midway is
        // simply followed from the number now shown.
        balance_ += newBalance_ > balance_ ? s : -s;
    }
    show();
}

void TrackInventoryBalance::show() { SetText(prefix + std::to_string(balance_) + sufix); }

void TrackInventoryBalance::SetText(const std::string& text) {
    if (engine::UiText* label = gameObject()->getComponent<engine::UiText>()) label->text = text;
    else if (engine::WorldText* world = gameObject()->getComponent<engine::WorldText>()) world->text = text;
}

} // namespace game
