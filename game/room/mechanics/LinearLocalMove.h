#pragma once
// A routine that moves an object's local position linearly from `from` to
// `to` over `seconds` of scaled time, one step a frame, and ends with it
// exactly at `to`. It ends at once when the object is gone.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace game {

engine::Routine LinearLocalMove(engine::Handle<engine::GameObject> object, engine::Vec3 from, engine::Vec3 to, float seconds);

} // namespace game
