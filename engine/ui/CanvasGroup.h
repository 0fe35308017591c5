#pragma once
// Alpha, interactability and ray-cast blocking for a whole UI subtree.
// Groups multiply alpha and combine the flags with the groups above them up
// to the canvas, unless ignoreParentGroups stops the walk.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Effective values for an object, through every group on it and above.
    static float effectiveAlpha(const GameObject& object);
    static bool effectiveInteractable(const GameObject& object);
    static bool effectiveBlocksRaycasts(const GameObject& object);
};

} // namespace engine
