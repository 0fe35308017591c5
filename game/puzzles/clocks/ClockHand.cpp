/*
 * Turns a hand's pivot toward a world point and later tests the resulting angle against the window
 * of its kind.
 */
#include "game/puzzles/clocks/ClockHand.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace game {

ClockHand::Window ClockHand::window() const {
    return kazaljka == Kazaljka::velika ? Window{280, 310, 295} : Window{60, 105, 75};
}

void ClockHand::Rotate(engine::Vec3 w) {
    engine::GameObject* p = pivot.get();
    if (!p) return;
    const engine::Vec3 c = p->transform().position();
    // Radians become degrees here: a point straight above the pivot gives 90, and an offset of 90
    // brings that to 0.
    const float a = std::atan2(w.y - c.y, w.x - c.x) * 57.29578f - static_cast<float>(offset);
    p->transform().setEulerAngles({0, 0, a});
}

bool ClockHand::CheckPosition() {
    engine::GameObject* p = pivot.get();
    if (!p) return onPosition = false;
    float a = std::fmod(p->transform().eulerAngles().z, 360.0f);
    // fmod keeps the sign, so -65 becomes 295 here.
    if (a < 0) a += 360.0f;
    const Window win = window();
    onPosition = IsInRange(a, win.min, win.max);
    if (onPosition) p->transform().setEulerAngles({0, 0, win.snap});
    return onPosition;
}

} // namespace game
