#pragma once
// Stacks the active children's RectTransforms from the top of this rect
// down: padding, then each child's height (its sizeDelta.y) and `spacing`
// between neighbours, centred horizontally. Runs before the canvas draws and
// before pointer ray casts, so positions are current within the frame.

#include "engine/core/Component.h"

namespace engine {

class VerticalLayoutGroup : public Component {
public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    bool controlContentHeight = true; // sets this rect's height to fit

    void layout(); // also called by the event system and the canvas renderer
};

} // namespace engine
