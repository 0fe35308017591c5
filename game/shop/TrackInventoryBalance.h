#pragma once
// A balance label (coins, hints or skips): shows prefix + number + suffix
// and, unless trackInstant, counts toward a new balance one step every
// refreshTime seconds, in steps that shrink with the gap (1000, 500, 100,
// 10, 5, 1). Listens to the economy's refresh while enabled; enabled before
// the economy exists, it tries once more 0.2 s later.

#include "game/economy/PurchasableItem.h"

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class TrackInventoryBalance : public engine::Behaviour {
public:
    bool trackInstant = false;
    float refreshTime = 0.01f;
    std::string prefix, sufix;
    PurchasableItem::ItemType itemType = PurchasableItem::ItemType::Coins;
    bool refreshOnEnable = true;

    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void BalanceChanged();
    void SetListener();
    void SetText(const std::string& text);
    int shownBalance() const { return balance_; }

    // One counting step for a gap of d.
    static int stepFor(int d);

private:
    int currentBalance() const;
    void show();
    float timeOfLastRefresh_ = 0;
    int balance_ = -1;
    int newBalance_ = -1;
    bool animateBalance_ = false;
    bool listening_ = false;
};

} // namespace game
