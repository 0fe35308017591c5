#pragma once
// The paperclip of the pin lock: the piece the player drags (with a collider).

#include "engine/core/Behaviour.h"

namespace game {

class LockClip : public engine::Behaviour {};

} // namespace game
