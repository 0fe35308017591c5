#pragma once
// The offer's reward dialog: shows what a remote-configured offer gave,
// from the bundle in Constants' reward slot (coins, hints, skips, ad
// removal). The goods were granted when they were paid, watched or
// collected, so collect (or back) only flies their icons and closes; the
// slot and the pending data are cleared once, whichever way it closes.
// Shown without a bundle it closes itself. Closing goes on with the level
// flow when the offer was opened from a level end.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

namespace game {

class NewSpecialOfferRewardDialog : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> rewardCoins, rewardHints, rewardSkips, rewardRemoveAds;
    engine::Handle<engine::UiText> rewardAmount_coins_Text, rewardAmount_hints_Text, rewardAmount_skips_Text;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void CollectButton();
    void BackButton() { CollectButton(); }
    void CloseDialog();

private:
    void SetUpRewards();
    void listen(bool on);
    bool listening_ = false;
};

} // namespace game
