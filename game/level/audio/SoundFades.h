#pragma once
// The volume ramps the sound manager runs as routines, in scaled frame time.
// A fade-in sets the volume to 0, then to elapsed / length of the target each
// frame, and ends on the target. A fade-out scales the volume it found by
// (1 - elapsed / length) each frame, then stops the source and puts that
// volume back, so the next play is as loud as before. A source that goes
// away ends its ramp.

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

engine::Routine FadeInVolume(engine::Handle<engine::AudioSource> source, float length, float volume);
engine::Routine FadeOutVolume(engine::Handle<engine::AudioSource> source, float length);
// Waits `delay`, then fades out from the volume found at the end of the wait.
engine::Routine FadeOutVolumeAfter(engine::Handle<engine::AudioSource> source, float length, float delay);
engine::Routine StopAfter(engine::Handle<engine::AudioSource> source, float delay);
// Starts the source after `delay` seconds of scaled time.
engine::Routine PlayAfter(engine::Handle<engine::AudioSource> source, float delay);

} // namespace game
