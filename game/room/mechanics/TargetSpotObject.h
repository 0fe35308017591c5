#pragma once
// Marks a room object as a target of a shooting object; it has no rule.

#include "game/room/InteractableObject.h"

namespace game {

class TargetSpotObject : public InteractableObject {};

} // namespace game
