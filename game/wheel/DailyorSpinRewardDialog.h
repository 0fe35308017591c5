#pragma once
// The wheel's collect dialog (SpinCollectRewardDialog): shows the first
// entry of the bundle in the economy's reward slot (child 0, 1 or 2 of
// `rewardHolder` for coins, hints or skips, and the amount). Collect (or
// back) grants the bundle once; then, when the wheel has no free or video
// spin left (TimeLocked), it closes the wheel too and opens the main menu,
// else the wheel stays open for the next spin. Shown without a bundle it
// closes itself and grants nothing. The system back button collects too
// (heard while the dialog is enabled). While it shows, the wheel's back
// handling waits (`isEnabled`).

#include "game/wheel/WheelStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

namespace game {

class DailyorSpinRewardDialog : public engine::Behaviour {
public:
    static inline bool& isEnabled = wheelStatics.collectDialogShown;

    engine::Handle<engine::GameObject> rewardHolder;
    engine::Handle<engine::UiText> rewardAmountText;

    void onEnable() override;
    void onDisable() override;
    void CollectButton();
    void BackButton() { CollectButton(); }

private:
    bool collected_ = false;
};

} // namespace game
