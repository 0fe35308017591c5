#pragma once
// The live-ops reward dialog (RewardDialogKinoa): shows the bundle of
// Constants::rewardableItemStaticKinoa (coins, hints, skips, ad removal).
// Opened without one after a purchase that is not a live-ops purchase, it
// closes at once. Nothing is granted here: the economy granted the bundle
// before. The back button closes it; hidden, it empties the slot.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

namespace game {

struct RewardableItem;

class KinoaRewardDialog : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> rewardCoins;
    engine::Handle<engine::GameObject> rewardHints;
    engine::Handle<engine::GameObject> rewardSkips;
    engine::Handle<engine::GameObject> rewardRemoveAds;
    engine::Handle<engine::UiText> rewardAmount_coins_Text;
    engine::Handle<engine::UiText> rewardAmount_hints_Text;
    engine::Handle<engine::UiText> rewardAmount_skips_Text;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void SetUpMultipleReward(const RewardableItem& bundle);
    void CollectButton();
    void BackButton();
    void RefreshCanvas();

private:
    void stopListening();
};

} // namespace game
