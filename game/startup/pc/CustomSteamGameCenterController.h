#pragma once
// The desktop game-services controller: a scene component with nothing to
// do on this build.

#include "engine/core/Behaviour.h"

namespace game {

class CustomSteamGameCenterController : public engine::Behaviour {};

} // namespace game
