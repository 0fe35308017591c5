#pragma once
// Points and angles in the plane of a close-up, as the puzzle tests compare them.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

#include <cmath>
#include <string>
#include <vector>

namespace room_puzzle_test {

// Whether two points are the same to a thousandth of a unit.
inline bool same(engine::Vec2 a, engine::Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

// `degrees` brought into [0, 360).
inline float wrap(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// The signed shorter turn from `from` to `to`, in (-180, 180].
inline float shorter(float from, float to) {
    const float d = wrap(to - from);
    return d > 180 ? d - 360 : d;
}

// The object's turn about the screen's axis in the world, and in its parent.
inline float angleOf(const engine::GameObject* o) { return wrap(o->transform().eulerAngles().z); }
inline float localAngleOf(const engine::GameObject* o) { return wrap(o->transform().localEulerAngles().z); }
inline void setAngle(engine::GameObject* o, float degrees) { o->transform().setEulerAngles({0, 0, degrees}); }

// Empty when `ok`, else why.
inline std::string failed(bool ok, const std::string& why) { return ok ? "" : why; }

// Where `item` stands in `all`; -1 when it is not there.
template <class T> int indexIn(const std::vector<engine::Handle<T>>& all, const T* item) {
    for (size_t k = 0; k < all.size(); ++k)
        if (all[k].get() == item) return static_cast<int>(k);
    return -1;
}

} // namespace room_puzzle_test
