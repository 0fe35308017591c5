#pragma once
// The single-clip animation player: plays one clip on its object and the
// objects below it at a playback speed that may change every frame. It
// starts by itself when enabled if playAutomatically is set. Time runs in
// scaled seconds times `speed`. Clip events fire as the time passes them.
// A clip that wraps Once stops at its end holding the last frame;
// ClampForever holds it and goes on playing; Loop and PingPong repeat. It
// runs in the same frame step as the animators, after them.

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/PoseMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/ContentRef.h"

#include <memory>

namespace engine {

class Animation : public Behaviour {
public:
    ContentRef clipAddress;
    bool playAutomatically = true;
    float speed = 1;

    void setClip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* clip() const { return clip_.get(); }

    void play();   // from the start
    void stop();   // stays where it is
    void rewind(); // back to the start without changing whether it plays
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    void setTime(float seconds);
    float length() const { return clip_ ? clip_->duration() : 0.0f; }
    float normalizedTime() const { return length() > 0 ? time_ / length() : 0.0f; }

    // Advances by deltaTime seconds (before speed) and applies the clip.
    void update(float deltaTime);
    float frameDelta() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool ensureClip();
    void sample();

    std::shared_ptr<const AnimationClip> clip_;
    AnimationBindings bindings_;
    PoseMixer mixer_;
    float time_ = 0;
    bool playing_ = false;
    bool started_ = false; // events at the start time still due
    bool loadTried_ = false;
    bool bound_ = false;
};

} // namespace engine
