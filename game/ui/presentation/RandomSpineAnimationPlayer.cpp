#include "game/ui/presentation/RandomSpineAnimationPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonAnimationState.h"
#include "game/level/LevelStatics.h"

namespace game {

namespace {

void playOnce(engine::SkeletonAnimation& s, const std::string& wanted) {
    if (!s.gameObject()->activeSelf()) s.gameObject()->setActive(true);
    if (!s.isValid()) s.initialize();
    std::string name = wanted;
    if (name.empty() || !s.hasAnimation(name)) {
        const std::vector<std::string> names = s.animationNames();
        if (names.empty()) {
            engine::Log::warning("RandomSpineAnimationPlayer", s.gameObject()->name() + " has no animation to play");
            return;
        }
        name = names.front();
    }
    if (engine::SkeletonAnimationState* state = s.state()) state->setAnimation(0, name, false);
    s.timeScale = 1;
    s.applyNow();
}

} // namespace

void RandomSpineAnimationPlayer::start() {
    if (!mySkeletonAnimation) mySkeletonAnimation = gameObject()->getComponent<engine::SkeletonAnimation>();
    auto range = [this](float a, float b) { return randomRange ? randomRange(a, b) : levelRandom().range(a, b); };
    const float first = range(playRate.x, playRate.y);
    const float interval = range(playRate.x, playRate.y);
    invokeRepeating("PlayAnim", first, interval);
    gameObject()->setActive(false);
}

void RandomSpineAnimationPlayer::PlayAnim() {
    if (skeletonAnimations.empty()) {
        engine::SkeletonAnimation* own = mySkeletonAnimation.get();
        if (!own) return;
        if (own->isValid())
            if (auto* state = own->state())
                if (auto entry = state->current(0)) entry->trackTime = 0;
        own->applyNow();
        own->gameObject()->setActive(true);
        return;
    }
    const int count = static_cast<int>(skeletonAnimations.size());
    const int index = randomIndex ? randomIndex(count) : levelRandom().range(0, count);
    if (index < 0 || index >= count) return;
    if (engine::SkeletonAnimation* chosen = skeletonAnimations[static_cast<size_t>(index)].get()) playOnce(*chosen, animationName);
}

} // namespace game
