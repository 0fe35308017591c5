/*
 * Makes the two audio components known by name in the TypeRegistry singleton, both with Behaviour
 * as their base. Each string is tied to a member pointer of AudioSource, so whoever uses the
 * registry can reach fields, calls and read values without naming the C++ class.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void registerAudioTypes() {
    TypeRegistry& reg = TypeRegistry::instance();
    // The strings are separate from the C++ names: "PlayOneShot" reaches playOneShotOwnClip(), for
    // example. Renaming a member leaves the registered name as it was.
    reg.addComponent<AudioSource, Behaviour>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .field("rolloffMode", &AudioSource::rolloffMode)
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop)
        .method("Pause", &AudioSource::pause)
        .method("UnPause", &AudioSource::unPause)
        .method("PlayOneShot", &AudioSource::playOneShotOwnClip)
        .method("PlayDelayed", &AudioSource::playDelayed)
        .property("isPlaying", &AudioSource::isPlaying)
        .property("time", &AudioSource::time)
        .property("clipLength", &AudioSource::clipLength);
    reg.addComponent<AudioListener, Behaviour>("AudioListener");
}

} // namespace engine
