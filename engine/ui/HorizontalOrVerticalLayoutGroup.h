#pragma once
// The layout core shared by the horizontal and vertical groups: children in
// a row along the main axis, `spacing` apart, each as big as it is (or, with
// childControl, its preferred size plus its share of the spare space by
// flexible size; childForceExpand gives every child a share). Across the
// main axis each child keeps its size (or fills the space with control and
// force expand) and is placed by childAlignment. With fitMainAxis set the
// group's own rect grows or shrinks to what the children need.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void layout() override;
    float preferredSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}
    virtual bool fitMainAxis() const { return false; }

private:
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float preferredOf(const RectTransform& child, int axis) const;

    int mainAxis_;
};

} // namespace engine
