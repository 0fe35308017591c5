#pragma once
// Scene object helpers the puzzles, the inventory drag and the hint hand
// share: a layer for an object, and with includeChildren for everything
// below it too, inactive objects included.

namespace engine {
class GameObject;
}

namespace game {

class SceneObjectExtension {
public:
    static void SetLayer(engine::GameObject& object, int layer, bool includeChildren);
};

} // namespace game
