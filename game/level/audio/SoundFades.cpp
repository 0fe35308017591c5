/*
 * Holds the routines that change a source's volume or its playing state over time; each waits,
 * then checks its handle again before touching the source, which may have gone meanwhile.
 */
#include "game/level/audio/SoundFades.h"

#include "engine/core/Time.h"

namespace game {

engine::Routine FadeInVolume(engine::Handle<engine::AudioSource> source, float length, float volume) {
    if (!source) co_return;
    source->volume = 0;
    // A length of 0 skips the loop and its division and lands on the target at once. With length 2
    // and volume 0.8, the frame at 0.5 seconds sets 0.2.
    for (float elapsed = 0; elapsed < length; elapsed += engine::Time::deltaTime()) {
        if (!source) co_return;
        source->volume = elapsed / length * volume;
        co_await engine::NextFrame{};
    }
    if (source) source->volume = volume;
}

engine::Routine FadeOutVolume(engine::Handle<engine::AudioSource> source, float length) {
    if (!source) co_return;
    const float start = source->volume;
    for (float elapsed = 0; elapsed < length; elapsed += engine::Time::deltaTime()) {
        if (!source) co_return;
        source->volume = (1 - elapsed / length) * start;
        co_await engine::NextFrame{};
    }
    if (!source) co_return;
    // The stop comes before the volume is put back, or the sound would be heard at full level
    // again.
    source->stop();
    source->volume = start;
}

engine::Routine FadeOutVolumeAfter(engine::Handle<engine::AudioSource> source, float length, float delay) {
    co_await engine::WaitSeconds{delay};
    co_await FadeOutVolume(source, length);
}

engine::Routine StopAfter(engine::Handle<engine::AudioSource> source, float delay) {
    co_await engine::WaitSeconds{delay};
    if (source) source->stop();
}

engine::Routine PlayAfter(engine::Handle<engine::AudioSource> source, float delay) {
    co_await engine::WaitSeconds{delay};
    if (source) source->play();
}

} // namespace game
