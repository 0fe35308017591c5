#pragma once
// The paid helper character as the HUD and the help dialog ask for it:
// whether it gives a free hint on this level, and the start of its
// purchase (counted; the store flow is not run here).

#include "game/hints/HintStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class QuenbyHelpController : public engine::Behaviour {
public:
    static inline engine::Handle<QuenbyHelpController>& instance = hintStatics.quenbyHelpController;

    bool helpAvailable = false;
    int purchasesStarted = 0;

    void awake() override { instance = this; }
    bool IsHelpAvailable() const { return helpAvailable; }
    void BuyQuenbyHelp() { ++purchasesStarted; }
};

} // namespace game
