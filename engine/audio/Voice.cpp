/*
 * Adds one voice to a stereo block, reading the clip at a fractional position with linear
 * interpolation. The position, remaining delay and last gain carry over from block to block.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Voice::mix(float* out, int64_t frames, bool allPaused) {
    // A paused voice keeps its delay as well as its position.
    if (done || settings.paused || allPaused) return;
    // A delay of 300 in a 1024-frame block starts the sound at frame 300; a delay of 3000 skips
    // the block and leaves 1976.
    int64_t i = std::min(delay, frames);
    delay -= i;
    const int64_t length = samples ? samples->frames() : 0;
    const int channels = samples ? samples->channels : 1;
    const float* data = samples ? samples->data.data() : nullptr;
    const float startGain = appliedGain;
    const float endGain = settings.gain;
    const double pitch = std::max(0.0f, settings.pitch);
    for (; i < frames; ++i) {
        if (position >= static_cast<double>(length)) {
            if (settings.loop && length > 0) {
                // The remainder keeps the pitch exact across the seam: 100.5 in a clip of 100
                // frames becomes 0.5.
                position = std::fmod(position, static_cast<double>(length));
            } else {
                done = true;
                break;
            }
        }
        if (out) {
            auto at = static_cast<int64_t>(position);
            auto frac = static_cast<float>(position - static_cast<double>(at));
            int64_t next = at + 1 < length ? at + 1 : (settings.loop ? 0 : at);
            // The gain ramps over the block to avoid a click: from 0 to 1 in four frames it is
            // 0.25, 0.5, 0.75, 1.
            float gain = startGain + (endGain - startGain) * static_cast<float>(i + 1) / static_cast<float>(frames);
            for (int c = 0; c < 2; ++c) {
                int src = channels == 1 ? 0 : c;
                float x = data[at * channels + src];
                float y = data[next * channels + src];
                out[i * 2 + c] += (x + (y - x) * frac) * gain;
            }
        }
        position += pitch;
        ++framesMixed;
    }
    // A clip that ran out on the last sample ends (or wraps) now, not at the next block.
    if (!done && position >= static_cast<double>(length)) {
        if (settings.loop && length > 0) position = std::fmod(position, static_cast<double>(length));
        else done = true;
    }
    appliedGain = endGain;
}

} // namespace engine
