#pragma once
// Our own float mixer of clip voices into stereo frames at one rate. We mix
// ourselves on plain SDL2 audio rather than through SDL2_mixer because
// sources need pitch, positions exact to the sample and mixer-group
// snapshots applied per voice, which its channels do not give.
//
// The main thread starts, changes and reads voices; a backend calls render()
// (the SDL backend from its device thread). Every call takes one lock, held
// for the length of a render, so the device thread sees whole changes only.
// A finished voice stays readable until released.

#include "engine/audio/PeakLimiter.h"
#include "engine/audio/Voice.h"

#include <mutex>
#include <optional>
#include <vector>

namespace engine {

struct VoiceState {
    double position = 0;     // clip frames
    int64_t framesMixed = 0; // output frames filled so far
    bool playing = false;    // started, waiting or paused; not done
};

class VoiceMixer {
public:
    static constexpr int kChannels = 2;

    explicit VoiceMixer(int rate) : rate_(rate), limiter_(rate) {}
    int rate() const { return rate_; }

    uint32_t start(std::shared_ptr<const AudioSamples> samples, double position, int64_t delayFrames,
                   VoiceSettings settings);
    void change(uint32_t id, VoiceSettings settings);
    void seek(uint32_t id, double position);
    void stop(uint32_t id);            // done; still readable
    void release(uint32_t id);         // forgotten
    void stopSamples(const AudioSamples* samples); // every voice playing them
    std::optional<VoiceState> state(uint32_t id) const;
    void setAllPaused(bool paused);
    size_t voiceCount() const;
    int64_t framesRendered() const;

    // Adds `frames` frames to out (interleaved stereo, null: advance only).
    void render(float* out, int64_t frames);
    // Writes `frames` frames of the master output to out: the voices' sum
    // through the peak limiter, what a device plays.
    void renderMaster(float* out, int64_t frames);

private:
    Voice* find(uint32_t id);
    const Voice* find(uint32_t id) const;

    const int rate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    uint32_t nextId_ = 1;
    bool allPaused_ = false;
    int64_t framesRendered_ = 0;
    PeakLimiter limiter_; // the device thread's, inside renderMaster
};

} // namespace engine
