#pragma once
// A part turned by the finger about its own position: at the press the
// finger's bearing about the part and the part's world z angle are kept;
// while held the part's angle is the kept angle plus the change of bearing
// (plus 360 when negative), so it turns exactly as far as the finger has
// circled it since the press.

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace game::puzzle {

class FingerTurn {
public:
    void begin(const engine::GameObject& part, engine::Vec2 screenPos);
    // Turns `part` after the finger at `screenPos`.
    void follow(engine::GameObject& part, engine::Vec2 screenPos) const;

    // The finger's bearing about `part` in degrees, 0 straight above it.
    static float bearing(const engine::GameObject& part, engine::Vec2 screenPos);

private:
    float touch_ = 0;
    float angle_ = 0;
};

} // namespace game::puzzle
