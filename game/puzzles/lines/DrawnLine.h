#pragma once
// One drawn line of a line-drawing puzzle: the indexes of the two points it
// joins (first chosen first) and the fade of its line renderer's colour
// (0.08 s, after 0.1 s when fading in; a new fade replaces a running one).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace game {

class DrawnLine : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.08f;
    static constexpr float kFadeInDelay = 0.1f;
    static constexpr const char* kColliderName = "LineCollider";

    int startpos = -1;
    int endpos = -1;
    bool removed = false; // taken away; destroyed at the end of the frame

    // Adds the tap collider kColliderName below `line` along the segment from
    // `s` to `e` (world), `width` high, at the world z of `zFrom` (0 without);
    // returns its object.
    static engine::GameObject* AddCollider(engine::GameObject* line, engine::Vec3 s, engine::Vec3 e, float width,
                                           const engine::GameObject* zFrom);

    bool Joins(int a, int b) const { return (startpos == a && endpos == b) || (startpos == b && endpos == a); }
    void Fade(bool fadeIn);

private:
    engine::Routine FadeRoutine(bool fadeIn);
    engine::RoutineHandle fading_;
};

} // namespace game
