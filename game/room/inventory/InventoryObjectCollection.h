#pragma once
// One entry of the inventory bar. It shares its interactable name with the
// room object it stands for, so conditions on either use that name.

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class InventoryObjectCollection : public engine::Behaviour {
public:
    std::string interactableName;
};

} // namespace game
