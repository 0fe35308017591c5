#pragma once
// Plays a random skeleton of skeletonAnimations now and then: first after a
// delay drawn from playRate, then at an interval drawn once more (a
// repeating delayed call, which goes on while its object is inactive; it
// deactivates its own object when it starts). Each play activates the
// chosen skeleton's object and plays animationName (or that skeleton's
// first animation when it has none of that name) on that same skeleton,
// once. With no skeletons listed it restarts the animation on its own.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
}

namespace game {

class RandomSpineAnimationPlayer : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::SkeletonAnimation>> skeletonAnimations;
    engine::Handle<engine::SkeletonAnimation> mySkeletonAnimation;
    engine::Vec2 playRate{12, 30};
    std::string animationName;
    std::function<float(float, float)> randomRange; // empty: the level's random source
    std::function<int(int)> randomIndex;            // empty: the level's random source

    void PlayAnim();
    void start() override;
};

} // namespace game
