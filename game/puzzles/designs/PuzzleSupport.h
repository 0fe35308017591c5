#pragma once
// Small services the puzzle designs share: the object path that data
// reports name, a reaction fired on the bus, and the finish through the
// mini-game hub that tells whether the room heard it.

#include "engine/core/GameObject.h"

#include <string>
#include <string_view>

namespace game::puzzle {

// "Root/Parent/Object" for reports about an object's data; "?" for none.
std::string objectPath(const engine::GameObject* object);

// Fires `id` with completion type Normal; an empty id fires nothing.
void fire(const std::string& id);

// Finishes the open mini-game through the hub. False (with an error line
// naming `who`) when there is no hub or no open mini-game, so the caller
// stays playable instead of locking itself silently.
bool finishThroughHub(std::string_view who);

// A controller's finish: once only, and `finished` is set only when the hub
// took it.
void finishOnce(bool& finished, std::string_view who);

} // namespace game::puzzle
