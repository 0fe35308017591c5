#pragma once
// Small services the puzzle designs share: the object path that data
// reports name, the report lines themselves, a reaction fired on the bus,
// a screen position taken into the world, and angles of turning parts.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/level/reactions/CompletionType.h"

#include <string>
#include <string_view>
#include <vector>

namespace game::puzzle {

// "Root/Parent/Object" (the room first) for reports about an object's data; "?" for none.
std::string objectPath(const engine::GameObject* object);

// Logs an error "<path of object>: <what>" under `tag`.
void report(std::string_view tag, const engine::GameObject* object, const std::string& what);
// Logs why the data of `object` cannot be solved, so that only a skip
// finishes it; nothing when `why` is empty.
void reportUnsolvable(std::string_view tag, const engine::GameObject* object, const std::string& why);

// Fires `id` (completion type Normal unless told); an empty id, or a level
// without a bus, fires nothing.
void fire(const std::string& id, CompletionType type = CompletionType::Normal);

// A screen position in the world through the room camera (the main camera
// when the room names none); with no camera it is a world position already.
engine::Vec3 screenToWorld(engine::Vec2 screen);

// `easeType` when it names one of the standard curves; else reports it on
// `object` and gives linear.
int checkedEase(int easeType, std::string_view tag, const engine::GameObject* object);

// True when every part is there and `holds` it; a missing part never does.
template <class Part, class Holds> bool every(const std::vector<engine::Handle<Part>>& parts, Holds holds) {
    for (const engine::Handle<Part>& h : parts) {
        const Part* part = h.get();
        if (!part || !holds(*part)) return false;
    }
    return true;
}


constexpr float kDegreesPerRadian = 57.29578f;
// An angle in degrees in [0, 360).
float wrap360(float degrees);
// A world z angle in [0, 360), read to 1e-4 degrees so that an angle set exactly reads back exactly.
float zAngle(const engine::GameObject& object);
// The signed shorter turn from `from` to `to` in degrees, in (-180, 180].
float shorterTurn(float from, float to);
// Euler angles from `from` towards `to`, each component the shorter way round,
// by the fraction t (clamped to [0, 1]), so that curves that overshoot stop at the ends.
engine::Vec3 angleLerp(engine::Vec3 from, engine::Vec3 to, float t);

// The point `f` of the way from `a` to `b`, `f` clamped to 0..1.
engine::Vec3 lerpClamped(engine::Vec3 a, engine::Vec3 b, float f);
// `from` moved towards `to` by at most `maxStep` world units, never past it.
engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep);

} // namespace game::puzzle
