/*
 * Sets the volume of the object's audio source from its distance to the main camera: start looks
 * both up once, and update passes the scaled distance through VolumeAt.
 */
#include "game/level/audio/Fake3dAudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
constexpr float kSizeOffset = 4;
}

void Fake3dAudioSource::start() {
    source_ = gameObject()->getComponent<engine::AudioSource>();
    camera_ = engine::Camera::main();
    enable3d_ = camera_.get() != nullptr;
}

float Fake3dAudioSource::VolumeAt(float d) const {
    if (d < closestDistance) return mainVolume;
    // The second test also keeps a zero or negative length out of the division below. With the
    // defaults, d = 15 gives 1 - 5 / 20, so 0.75 of mainVolume.
    if (d > maxDistance || !(maxDistance > closestDistance)) return 0;
    return mainVolume * (1 - (d - closestDistance) / (maxDistance - closestDistance));
}

void Fake3dAudioSource::update() {
    if (!enable3d_) return;
    engine::Camera* camera = camera_.get();
    engine::AudioSource* source = source_.get();
    if (!camera || !source) return;
    const engine::Vec2 offset = camera->transform().position().xy() - transform().position().xy();
    source->volume = VolumeAt(offset.length() * (camera->orthographicSize + kSizeOffset));
}

} // namespace game
