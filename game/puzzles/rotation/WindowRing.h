#pragma once
// One turning part of the angle-window design. A drag turns its `pivot`
// about the pivot's position, keeping the offset between finger and ring
// taken at the grab. At the release it is on position when its angle lies
// strictly within `window` degrees of `snapAngle` (or exactly `window` away
// too, with `edgesInWindow`): it then snaps there and raises
// `checkFinishEvent`; otherwise it is off position and stays put.
// `kazaljka` names the ring (0 to 3); a ring with any other value never
// comes on position. Each of `linkedRings` turns by the same degrees as this
// ring does under the finger (the opposite way when `reversed`); a linked
// ring's own links are not followed.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <vector>

namespace game {

class WindowRing;

struct RingLink {
    engine::Handle<WindowRing> otherObj;
    bool reversed = false;
};

class WindowRing : public engine::Behaviour {
public:
    static constexpr int kRings = 4;

    int kazaljka = 0;
    engine::Handle<engine::GameObject> pivot;
    int offset = 0; // kept for the members that point at the finger
    float snapAngle = 0.0f;
    float window = 10.0f;
    bool edgesInWindow = false;
    bool onPosition = false;
    std::vector<RingLink> linkedRings;
    engine::Event<> checkFinishEvent;

    void Pressed(engine::Vec2 screenPos);
    // Turns the ring; returns the degrees turned this frame (the shorter way
    // round is not taken: a step across 0 counts as nearly 360).
    float Rotate(engine::Vec2 screenPos);
    void CheckPosition();
    // Degrees between the ring's angle and `snapAngle`, the shorter way round.
    float OffSnap() const;
    // Turns the ring onto `snapAngle`.
    void Snap();
    // Turns the ring by `degrees` (positive: counterclockwise).
    void TurnBy(float degrees);
    bool named() const { return kazaljka >= 0 && kazaljka < kRings; }
    // The pivot's z angle in [0, 360).
    float Angle() const;
    static bool IsInRange(float number, float min, float max) { return min <= number && number <= max; }

private:
    float FingerAngle(engine::Vec2 screenPos) const;

    float originalRotAng_ = 0.0f;
    float originalTouchAng_ = 0.0f;
};

} // namespace game
