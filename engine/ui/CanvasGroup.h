#pragma once
// Alpha, interactability and ray-cast blocking for a whole UI subtree.
// Groups multiply alpha and combine the flags with the groups above them up
// to the canvas, unless ignoreParentGroups stops the walk.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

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

    // A routine moving the group's alpha linearly from `from` to `to` over
    // `seconds` of scaled time, ending exactly on `to`; it stops when the
    // group is gone. Start it on the behaviour that owns the fade.
    static Routine fade(Handle<CanvasGroup> group, float from, float to, float seconds);
};

} // namespace engine
