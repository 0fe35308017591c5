#pragma once
// The battle pass's current-state dialog (BattlepassCurrentStateDialog):
// the whole track, scrolled to the player's level, with the marker on the
// last done field (the last field once all levels are finished). Fields far
// outside the view are switched off on every scroll. While shown it
// refreshes every field when the inventory changes; the listeners go when
// it hides or is destroyed.

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/liveops/LiveOpsStatics.h"

namespace game {

class BattlepassCurrentStateDialog : public engine::Behaviour {
public:
    static inline engine::Handle<BattlepassCurrentStateDialog>& instance = liveOpsStatics.battlepassCurrentStateDialog;

    engine::Handle<engine::RectTransform> fieldsHolder;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::Animator> newLevelCompletedAnimator;
    engine::Handle<engine::GameObject> getButton;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void SetUpFields();
    void SetUpFieldsState();
    void RefreshDialog();
    void RefreshButtonStates();
    void SetSizeDelta();
    void CheckBattlePassBought();
    static bool IsAllLEvelFinished(int last);
    void BuyBattlePassClicked();
    void CloseButtonClicked();
    void OnSliderValueChanged(engine::Vec2 value);

    int listenerCount() const { return listening_ ? 1 : 0; }

private:
    void listen(bool on);
    bool listening_ = false;
};

} // namespace game
