/*
 * Plays one clip by advancing a playback time, firing the events passed and then writing the pose
 * through a mixer. The clip is loaded and bound lazily: play() and update() both go through
 * ensureClip(), which does nothing more once bound_ is set.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationSource.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::setClip(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    // Marks the load as tried so that a null clip stays null instead of being replaced by the one
    // at clipAddress.
    loadTried_ = true;
    bound_ = false;
    time_ = 0;
    started_ = false;
    ensureClip();
}

bool Animation::ensureClip() {
    if (bound_) return true;
    if (!clip_ && !loadTried_) {
        loadTried_ = true;
        if (clipAddress) clip_ = AnimationSource::clip(clipAddress.address);
    }
    if (!clip_ || !gameObject()) return false;
    bindings_.bind(*gameObject(), {clip_.get()});
    bound_ = true;
    return true;
}

void Animation::play() {
    if (!ensureClip()) return;
    time_ = 0;
    started_ = false;
    playing_ = true;
}

void Animation::stop() { playing_ = false; }

void Animation::rewind() {
    time_ = 0;
    started_ = false;
}

void Animation::setTime(float seconds) {
    time_ = seconds;
    started_ = false;
}

float Animation::frameDelta() const { return Time::deltaTime(); }

void Animation::update(float deltaTime) {
    if (!playing_ || !ensureClip()) return;
    float before = time_;
    time_ += deltaTime * speed;
    bool first = !started_;
    started_ = true;
    bool ends = clip_->wrapMode == WrapMode::Once || clip_->wrapMode == WrapMode::Clamp;
    // With duration 2, time 1.9 and a step of 0.2, the time becomes 2, not 2.1, and playing stops.
    // This is settled before the events fire, so a handler may call play() again.
    if (ends && time_ >= clip_->duration()) {
        time_ = clip_->duration();
        playing_ = false;
    }
    // An event handler may destroy this component; the handle then turns null and the pose is not
    // sampled.
    Handle<Animation> self(this);
    if (gameObject()) fireAnimationEvents(*clip_, before, time_, first, *gameObject());
    if (self) sample();
}

void Animation::sample() {
    mixer_.begin(bindings_);
    mixer_.beginLayer();
    mixer_.add(*clip_, clip_->clipTime(time_), 1);
    mixer_.endLayer(1);
    mixer_.apply();
}

void Animation::awake() { ensureClip(); }

void Animation::onEnable() {
    if (AnimationSystem* system = AnimationSystem::current()) system->add(this);
    bound_ = false; // targets may have changed while disabled
    if (playAutomatically && !playing_) play();
}

void Animation::onDisable() {
    if (AnimationSystem* system = AnimationSystem::find()) system->remove(this);
}

} // namespace engine
