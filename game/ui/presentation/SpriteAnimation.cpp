#include "game/ui/presentation/SpriteAnimation.h"

#include "engine/core/GameObject.h"

namespace game {

void SpriteAnimation::awake() {
    if (playOnWake) PlayAnimation();
}

void SpriteAnimation::PlayAnimation() {
    stopRoutine(tempCor_);
    tempCor_ = startRoutine(Sequence(), "Sequence");
}

void SpriteAnimation::show(size_t frame) {
    for (size_t i = 0; i < spritesArray.size(); ++i)
        if (engine::GameObject* go = spritesArray[i].get()) go->setActive(i == frame);
    shown_ = static_cast<int>(frame);
}

engine::Routine SpriteAnimation::Sequence() {
    do {
        for (size_t i = 0; i < spritesArray.size(); ++i) {
            show(i);
            co_await engine::WaitSeconds{timeBetweenSprites};
        }
    } while (loop && !spritesArray.empty());
}

} // namespace game
