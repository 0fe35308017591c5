#pragma once
// Stacks the children from the top down (see the shared core); by default
// each keeps its height, is centred horizontally, and the group's own
// height fits the stack (controlContentHeight).

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    bool controlContentHeight = true;

    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}

protected:
    bool fitMainAxis() const override { return controlContentHeight; }
};

} // namespace engine
