#pragma once
// One playing instance of a clip inside the VoiceMixer: where it is in the
// clip (in clip frames, fractional when pitched), how long it waits before
// starting, and how many output frames it has filled. mix() adds it to a
// block of stereo frames; starting, looping and ending happen at the exact
// sample within the block.

#include "engine/content/AudioSamples.h"

#include <cstdint>
#include <memory>

namespace engine {

struct VoiceSettings {
    float gain = 1;  // linear, everything applied (volume, group, distance)
    float pitch = 1; // clip frames advanced per output frame
    bool loop = false;
    bool paused = false;
};

struct Voice {
    uint32_t id = 0;
    std::shared_ptr<const AudioSamples> samples;
    VoiceSettings settings;
    float appliedGain = 1; // the gain reached at the end of the last block
    double position = 0;
    int64_t delay = 0;     // output frames still to wait
    int64_t framesMixed = 0;
    bool done = false;

    // Adds `frames` stereo frames to out (null: advances without output).
    void mix(float* out, int64_t frames, bool allPaused);
};

} // namespace engine
