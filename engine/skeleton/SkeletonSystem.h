#pragma once
// The enabled skeletons of one frame loop, updated once a frame in its
// Skeletons phase (between Update and LateUpdate), in the order they were
// enabled. Skeletons add and remove themselves as they are enabled.

#include "engine/core/Handle.h"

#include <vector>

namespace engine {

class SkeletonAnimation;

class SkeletonSystem {
public:
    // The current loop's system (null without a loop).
    static SkeletonSystem* current();

    void add(SkeletonAnimation& skeleton);
    void remove(SkeletonAnimation& skeleton);
    void step();
    size_t count() const { return skeletons_.size(); }

private:
    std::vector<Handle<SkeletonAnimation>> skeletons_;
};

} // namespace engine
