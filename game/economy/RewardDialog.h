#pragma once
// The reward dialog (RewardDialog): shows the first entry of the bundle in
// Constants' reward slot (child 0, 1 or 2 of `rewardHolder` for coins,
// hints or skips, and the amount); collect (or back) grants the bundle once
// through the economy, empties the slot and closes the dialog. Shown
// without a bundle it closes itself and grants nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

namespace game {

class RewardDialog : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> rewardHolder;
    engine::Handle<engine::UiText> rewardAmountText;
    bool isEnabled = false;

    void onEnable() override;
    void onDisable() override;
    void CollectButton();
    void BackButton() { CollectButton(); }
};

} // namespace game
