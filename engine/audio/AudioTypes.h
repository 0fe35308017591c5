#pragma once
// Registers the audio components and their data fields:
//   AudioSource    clip (content address), outputAudioMixerGroup, playOnAwake,
//                  loop, mute, volume, pitch, spatialBlend, minDistance,
//                  maxDistance, rolloffMode (Logarithmic, Linear); methods
//                  Play, Stop, Pause, UnPause, PlayOneShot (its own clip),
//                  PlayDelayed (seconds); properties isPlaying, time,
//                  clipLength
//   AudioListener  no fields
// Calling again is harmless.

namespace engine {

void registerAudioTypes();

} // namespace engine
