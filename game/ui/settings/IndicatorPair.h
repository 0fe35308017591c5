#pragma once
// The two objects that show a switch: the on object is active exactly while
// the switch is on, the off object exactly while it is off. An empty handle
// is skipped.

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class IndicatorPair {
public:
    static void Show(const engine::Handle<engine::GameObject>& on, const engine::Handle<engine::GameObject>& off, bool value);
    static void SetActive(const engine::Handle<engine::GameObject>& object, bool active);
};

} // namespace game
