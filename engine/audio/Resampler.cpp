/*
 * Converts a clip to another sample rate in one libsamplerate call over the whole buffer. The
 * output is sized and zeroed beforehand, and the input is returned as it is when there is nothing
 * to convert or the call fails.
 */
#include "engine/audio/Resampler.h"

#include "engine/log/Log.h"

#include <samplerate.h>

#include <cmath>
#include <string>

namespace engine {

AudioSamples Resampler::resample(const AudioSamples& in, int rate) {
    if (in.sampleRate == rate || in.sampleRate <= 0 || rate <= 0 || in.channels <= 0) return in;
    const int64_t inFrames = in.frames();
    // 1000 frames from 44100 to 48000 Hz give 1088.44, so 1088 frames.
    const auto outFrames = static_cast<int64_t>(std::llround(static_cast<double>(inFrames) * rate / in.sampleRate));
    AudioSamples out;
    out.sampleRate = rate;
    out.channels = in.channels;
    out.data.assign(static_cast<size_t>(outFrames * in.channels), 0.0f);
    if (inFrames == 0 || outFrames == 0) return out;
    SRC_DATA data{};
    data.data_in = in.data.data();
    data.input_frames = static_cast<long>(inFrames);
    data.data_out = out.data.data();
    data.output_frames = static_cast<long>(outFrames);
    data.src_ratio = static_cast<double>(rate) / in.sampleRate;
    data.end_of_input = 1;
    if (const int failure = src_simple(&data, SRC_SINC_MEDIUM_QUALITY, in.channels); failure != 0) {
        Log::error("Audio", std::string("resampling to ") + std::to_string(rate) + " Hz failed: " + src_strerror(failure));
        // The result then still carries the old sampleRate.
        return in;
    }
    return out;
}

} // namespace engine
