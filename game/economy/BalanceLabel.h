#pragma once
// A label that shows one balance (coins, hints or skips) of the economy
// and follows it: it reads the balance each frame and rewrites its text on
// a change, so it needs no listener and holds nothing across frames. A
// test id on its object carries the same text for a test driver.

#include "game/economy/EconomyItemType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

namespace game {

class BalanceLabel : public engine::Behaviour {
public:
    EconomyItemType itemType = EconomyItemType::Coins;
    engine::Handle<engine::UiText> label; // none: the text on this object

    void onEnable() override { shown_ = -1; update(); }
    void update() override;

private:
    long long shown_ = -1;
};

} // namespace game
