#pragma once
// The HUD's bar of how much of the level is done: the fill eases toward the
// reported fraction (a fifth of the rest per 0.04 s, so to speak: the
// fraction min(1, dt * 5) of the distance each frame; above 0.99 the target
// is 1), and a tap shows "Completed N%" (N rounded, halves to even, then cut
// to a multiple of 5) for 2 s, with taps refused for 0.7 s more. A lower
// value is ignored unless forced (the reset at each load); the level's
// finish fills it. Main thread only.

#include "game/level/LevelStatics.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

class CurrentLevelProgress : public engine::Behaviour, public engine::PointerHandler {
public:
    static constexpr float kEaseRate = 5.0f;
    static constexpr float kStatusSeconds = 2.0f;
    static constexpr float kStatusRestSeconds = 0.7f;

    static inline engine::Handle<CurrentLevelProgress>& instance = levelStatics.currentLevelProgress;

    engine::Handle<engine::UiImage> fillImage;
    engine::Handle<engine::Animator> statusAnimator;
    engine::Handle<engine::UiText> statusText;
    float progress = 0;
    bool change = false;
    bool canShowStatus = true;

    CurrentLevelProgress() { instance = this; }
    void awake() override { instance = this; }
    void onEnable() override;  // the level's finish fills the bar
    void onDisable() override;
    void onDestroy() override;
    void update() override;
    bool onPointerClick(engine::PointerEventData&) override;

    void SetProgress(float value, bool force);
    void ShowStatus();
    // "Completed N%" for a fraction.
    static std::string StatusFor(float value);

private:
    void LevelFinished() { SetProgress(1, false); }
    engine::Routine StatusDisplay();
};

} // namespace game
