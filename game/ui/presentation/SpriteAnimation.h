#pragma once
// Frame-by-frame animation: shows one object of spritesArray at a time,
// timeBetweenSprites seconds each, from the first; with loop it starts
// over, without it ends on the last. PlayAnimation restarts from frame 0.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class SpriteAnimation : public engine::Behaviour {
public:
    float timeBetweenSprites = 0.1f;
    std::vector<engine::Handle<engine::GameObject>> spritesArray;
    bool playOnWake = false;
    bool loop = false;

    void PlayAnimation();
    void awake() override;
    int shownFrame() const { return shown_; }

private:
    engine::Routine Sequence();
    void show(size_t frame);
    engine::RoutineHandle tempCor_;
    int shown_ = -1;
};

} // namespace game
