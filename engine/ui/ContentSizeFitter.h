#pragma once
// Sizes this rect to what it needs along each axis: the minimum or
// preferred size of its layout group (or its layout element), or leaves
// the axis alone (Unconstrained). Runs with the layout groups, before this
// object's own group places the children.

#include "engine/core/Component.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::FitMode, Unconstrained, MinSize, PreferredSize);

namespace engine {

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void fit();
};

} // namespace engine
