#pragma once
// The reward-icon flight: SpawnIconAt clones `amount` icons of a type at a
// world position, 0.03 s apart, as children of this object; each flies in
// 0.23 s along the easing curve to its counter and is destroyed there. On
// the plain HUD (no shop open over it) every type flies to the first
// counter; otherwise each to its own type's counter.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"

#include <vector>

namespace game {

class MoveHintsAndSkipAnimation : public engine::Behaviour {
public:
    enum class IconTypes { coin = 0, hint = 1, skip = 2 };

    static constexpr float kFlightSeconds = 0.23f;
    static constexpr float kSpawnInterval = 0.03f;

    static inline engine::Handle<MoveHintsAndSkipAnimation>& instance = uiStatics.moveHintsAndSkipAnimation;

    std::vector<engine::Handle<engine::GameObject>> icons;         // templates by icon type
    std::vector<engine::Handle<engine::GameObject>> iconPositions; // counters by icon type
    engine::Ease easeInType = engine::Ease::EaseInBounce;

    void awake() override { instance = this; }

    void SpawnIconAt(engine::Vec3 pos, int amount, IconTypes iconType);
    // The counter an icon of this type flies to now (none when unset).
    engine::GameObject* TargetFor(IconTypes iconType) const;

private:
    engine::Routine Spawn(engine::Vec3 pos, int amount, IconTypes iconType);
    engine::Routine Fly(engine::Handle<engine::GameObject> icon, IconTypes iconType);
};

} // namespace game
