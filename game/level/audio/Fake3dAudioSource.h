#pragma once
// A distance fall-off for the audio source on the same object in the 2D
// room. Each frame, once a main camera was found at start: d = the camera's
// distance to the object in x and y, times (the camera's orthographic size
// + 4); the volume is mainVolume below closestDistance, 0 beyond
// maxDistance and a straight line between. With maxDistance not above
// closestDistance the line has no length: full volume below
// closestDistance, silence from there on.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

class Fake3dAudioSource : public engine::Behaviour {
public:
    float mainVolume = 1;
    float closestDistance = 10;
    float maxDistance = 30;

    void start() override;
    void update() override;
    // The volume at scaled distance d.
    float VolumeAt(float d) const;

private:
    engine::Handle<engine::AudioSource> source_;
    engine::Handle<engine::Camera> camera_;
    bool enable3d_ = false;
};

} // namespace game
