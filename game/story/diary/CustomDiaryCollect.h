#pragma once
// The diary lying in the first room. Once made collectable (SetCollectToFalse)
// and while the game screen has no diary button, a click grows it for 0.5 s,
// flies it up to above the inventory bar while it shrinks, hides it and
// switches the game screen's diary button on, raising "DiaryMoving",
// "BlockDiaryMove" (simulation) and "DiaryCollected" on the way. The
// tutorial shortcut finishes the first room's diary tasks when the tutorial
// is done or comics are off.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace game {

class CustomDiaryCollect : public engine::Behaviour {
public:
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kGrowFactor = 1.35f;
    static constexpr float kFlightScale = 0.4f;
    static constexpr float kAboveBar = 1.5f;
    static constexpr float kMinSpeed = 0.1f; // a long earlier flight must not stall this one

    float toAssetBarScale = 2;
    float moveSpeed = 2.5f;
    engine::Vec3 originalScale{1, 1, 1};
    engine::Vec3 targetPosition{};
    engine::Vec3 startPosition{};
    bool collected = true;

    void MoveDiaryToUI();
    void AutoCompleteTutorialTask();
    void SetCollectToFalse() { collected = false; }
    void SetCustomBoolActive() { collected = false; }
    void SetDiaryShown() {}

private:
    engine::Routine Fly();
};

} // namespace game
