#pragma once
// The paid helper character. Bought once, it gives one free hint on each of
// the next helpLevelDuration levels counted from the level being played;
// the state lives in the settings store only ("QuenbyHelpPurchased" and one
// "QuenbyHelpAvailableOnLevel<index>" key per level still holding its free
// hint). A second grant (a restore, a repeated delivery) changes nothing,
// so the free hints are not renewed. Main thread only.

#include "game/hints/HintStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/economy/PurchasableItem.h"

#include <string>

namespace game {

class QuenbyHelpController : public engine::Behaviour {
public:
    static inline engine::Handle<QuenbyHelpController>& instance = hintStatics.quenbyHelpController;
    static constexpr const char* kPurchasedKey = "QuenbyHelpPurchased";
    static constexpr const char* kLevelKeyPrefix = "QuenbyHelpAvailableOnLevel";
    static constexpr const char* kProductMarker = "quenby_help";

    PurchasableItem helpSettings; // the store item; its product id holds kProductMarker
    int helpLevelDuration = 20;
    engine::Event<> helpBoughtEvent;
    int purchasesStarted = 0;

    void awake() override { instance = this; }
    void onDestroy() override;

    void BuyQuenbyHelp();
    // Grants the helper; false (and nothing written) when it was bought before.
    bool HelpBought();
    static bool IsPurchased();
    bool IsHelpAvailable() const;
    void HelpUsedOnLevel();
    int GetDuration() const { return helpLevelDuration; }

private:
    static int startedLevelIndex();
    static std::string levelKey(int index);
};

} // namespace game
