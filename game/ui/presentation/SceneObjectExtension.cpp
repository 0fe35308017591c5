#include "game/ui/presentation/SceneObjectExtension.h"

#include "engine/core/GameObject.h"

namespace game {

void SceneObjectExtension::SetLayer(engine::GameObject& object, int layer, bool includeChildren) {
    if (includeChildren) object.setLayerRecursively(layer);
    else object.setLayer(layer);
}

} // namespace game
