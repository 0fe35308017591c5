/*
 * Gives the board the two facts it needs to judge a step: how far the block goes and which points
 * must land on cells.
 */
#include "game/puzzles/blocks/SlidingBlock.h"

#include "engine/core/Transform.h"

namespace game {

engine::Vec3 SlidingBlock::StepOffset(int direction) const {
    const float scale = transform().lossyScale().x;
    // With distanceX 1.7 and a world scale of 0.5, direction 1 gives (-0.85, 0, 0).
    if (horizontal && (direction == 0 || direction == 1)) return {(direction == 0 ? distanceX : -distanceX) * scale, 0, 0};
    if (!horizontal && (direction == 2 || direction == 3)) return {0, (direction == 2 ? distanceY : -distanceY) * scale, 0};
    return {};
}

std::vector<engine::Vec3> SlidingBlock::ProbePoints() const {
    std::vector<engine::Vec3> out;
    const auto& children = gameObject()->children();
    // Adding to k instead of subtracting from the unsigned size keeps a block without children
    // from wrapping the bound.
    for (size_t k = 0; k + 1 < children.size(); ++k) out.push_back(children[k]->transform().position());
    return out;
}

} // namespace game
