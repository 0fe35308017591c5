/*
 * Keeps shared ownership of the tweens and advances those that are active, unpaused and outside a
 * sequence. Killing only marks a tween; update() removes it after its loop, so callbacks can kill
 * or add tweens while the list is being walked.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/LoopService.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TweenManager& TweenManager::current() {
    if (FrameLoop* loop = FrameLoop::current(); loop && loop->hasWorld())
        return loopService<TweenManager>(*loop, FramePhase::Tweens);
    // Nothing hooks this one into a loop, but update() can still be called on it directly.
    static TweenManager unstepped;
    return unstepped;
}

void TweenManager::step() { update(Time::state().deltaTime, Time::state().unscaledDeltaTime); }

void TweenManager::update(float scaledDelta, float unscaledDelta) {
    const size_t count = tweens_.size(); // tweens added by callbacks wait a frame
    for (size_t i = 0; i < count; ++i) {
        // A callback's add() may reallocate the list, so the loop goes by index and holds its own
        // pointer.
        std::shared_ptr<Tween> t = tweens_[i];
        if (!t->isActive() || t->inSequence() || t->isPaused()) continue;
        t->advance(t->unscaled() ? unscaledDelta : scaledDelta);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->isActive() || t->inSequence(); });
}

int TweenManager::killWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    int killed = 0;
    const std::vector<std::shared_ptr<Tween>> snapshot = tweens_; // callbacks may add tweens
    for (const auto& t : snapshot)
        if (t->isActive() && !t->inSequence() && match(*t)) {
            // Activity is tested just before each kill, so a tween already killed by an earlier
            // one's onComplete is not counted again.
            t->kill(complete);
            ++killed;
        }
    return killed;
}

int TweenManager::kill(const Object& target, bool complete) {
    // Read once up front, so the target is not touched again after callbacks have run.
    const ObjectId id = target.id();
    return killWhere([id](const Tween& t) { return t.targets(id); }, complete);
}

int TweenManager::killById(std::string_view id, bool complete) {
    return killWhere([id](const Tween& t) { return t.id() == id; }, complete);
}

void TweenManager::killAll() {
    killWhere([](const Tween&) { return true; }, false);
}
bool TweenManager::isTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<Tween>& t) {
        return t->isActive() && !t->inSequence() && t->targets(target.id());
    });
}

size_t TweenManager::activeCount() const {
    // Finished tweens stay listed until the next update, so the list's size would count too many;
    // paused and delayed ones do count.
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& t) {
        return t->isActive() && !t->inSequence();
    }));
}

} // namespace engine
