#pragma once
// The move of the sliding pieces: `object` goes from where it stands to
// `to` along a straight line over `seconds`, each frame adding its time
// before it blends (clamped), and ends exactly on `to`.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace game {

engine::Routine slideTo(engine::Handle<engine::GameObject> object, engine::Vec3 to, float seconds);

} // namespace game
