/*
 * Registers the enabled listener with the current audio system and forwards the global pause and
 * volume to it; with no current system the setters do nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::onEnable() {
    if (AudioSystem* s = AudioSystem::current()) s->setListener(this);
}

void AudioListener::onDisable() {
    // A later listener may have taken over, and disabling this one must not clear it.
    if (AudioSystem* s = AudioSystem::current(); s && s->listener() == this) s->setListener(nullptr);
}

void AudioListener::setPause(bool paused) {
    if (AudioSystem* s = AudioSystem::current()) s->setPaused(paused);
}

bool AudioListener::pause() {
    AudioSystem* s = AudioSystem::current();
    return s && s->paused();
}

void AudioListener::setVolume(float volume) {
    if (AudioSystem* s = AudioSystem::current()) s->setVolume(volume);
}

float AudioListener::volume() {
    AudioSystem* s = AudioSystem::current();
    return s ? s->volume() : 1.0f;
}

} // namespace engine
