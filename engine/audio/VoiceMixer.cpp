/*
 * Holds the playing voices and sums them into blocks, with one mutex around everything that
 * touches them. Callers keep the id from start() and use it for later changes; an id that is not
 * found is ignored, or gives no state. A voice that ends is only marked done and stays in the list
 * until release().
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>

namespace engine {

// Call with mutex_ held: it does not lock by itself, and the pointer holds only until voices_ next
// changes.
Voice* VoiceMixer::find(uint32_t id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const Voice* VoiceMixer::find(uint32_t id) const { return const_cast<VoiceMixer*>(this)->find(id); }

uint32_t VoiceMixer::start(std::shared_ptr<const AudioSamples> samples, double position, int64_t delayFrames,
                           VoiceSettings settings) {
    std::lock_guard lock(mutex_);
    Voice v;
    v.id = nextId_++;
    v.samples = std::move(samples);
    v.settings = settings;
    // Starting at the target gain keeps the first block from ramping up or down from the default
    // of 1.
    v.appliedGain = settings.gain;
    // Voice::mix() indexes the clip with the position, so it must not be negative; seek() clamps
    // it too.
    v.position = std::max(0.0, position);
    v.delay = std::max<int64_t>(0, delayFrames);
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void VoiceMixer::change(uint32_t id, VoiceSettings settings) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->settings = settings;
}

void VoiceMixer::seek(uint32_t id, double position) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->position = std::max(0.0, position);
}

void VoiceMixer::stop(uint32_t id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->done = true;
}

void VoiceMixer::release(uint32_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void VoiceMixer::stopSamples(const AudioSamples* samples) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.samples.get() == samples) {
            v.done = true;
            // Drops the voice's share of the samples at once, though the voice itself remains
            // until released. mix() returns early for it because done is set.
            v.samples.reset();
        }
}

std::optional<VoiceState> VoiceMixer::state(uint32_t id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = find(id);
    if (!v) return std::nullopt;
    return VoiceState{v->position, v->framesMixed, !v->done};
}

void VoiceMixer::setAllPaused(bool paused) {
    std::lock_guard lock(mutex_);
    allPaused_ = paused;
}

size_t VoiceMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

int64_t VoiceMixer::framesRendered() const {
    std::lock_guard lock(mutex_);
    return framesRendered_;
}

void VoiceMixer::render(float* out, int64_t frames) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) v.mix(out, frames, allPaused_);
    // Counts frames asked for, also while all voices are paused.
    framesRendered_ += frames;
}

void VoiceMixer::renderMaster(float* out, int64_t frames) {
    // The voices add to the block, so it must start at zero. It needs no lock, as only out is
    // touched.
    std::fill(out, out + frames * kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) v.mix(out, frames, allPaused_);
    framesRendered_ += frames;
    limiter_.process(out, frames);
}

} // namespace engine
