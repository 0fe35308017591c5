#pragma once
// Sizes a layout group may give this object: min, preferred and flexible
// (share of the space left over) width and height; a negative value is
// unset. ignoreLayout takes the object out of its parent's group.
// The static readers give any object's values: without an element (or
// with an unset value) the preferred size is the object's current size.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    static bool ignored(const GameObject& object);
    // axis 0 is width, 1 is height; `current` is the size it has now.
    static float minSize(const GameObject& object, int axis);
    static float preferredSize(const GameObject& object, int axis, float current);
    static float flexibleSize(const GameObject& object, int axis);
};

} // namespace engine
