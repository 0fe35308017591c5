#pragma once
// Finds a room object by its level-data name (a collection's
// interactableName): the inventory bar first, then the whole room. Nothing
// without the hint system, as the player's own hint lookup.

#include "engine/math/Vector.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine

namespace game::testing {

class InteractableLookup {
public:
    struct Found {
        engine::GameObject* object = nullptr;
        bool inAssetBar = false;
    };
    static Found find(const std::string& interactableName);
};

} // namespace game::testing
