/*
 * Plays clips through voices that the audio system owns, holding only their ids. Calls such as
 * play and stop act on the voice at once, while changes to the public fields reach it when the
 * system calls sync, which recomputes the gain. A play asked for before the clip has loaded is
 * remembered and carried out by a later sync. The source releases the clip it loaded itself, but
 * not one handed to setClip or playOneShot.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::awake() {
    AudioSystem* system = AudioSystem::current();
    if (clip.empty() || !system) return;
    loading_ = true;
    // The load may outlive the source, so the callback holds a handle that reads null once the
    // source is gone.
    Handle<AudioSource> self(this);
    system->clips().load(clip).onCompleted([self](const AsyncOperation<AudioClipHandle>& op) {
        AudioSource* source = self.get();
        AudioSystem* sys = AudioSystem::current();
        if (!source) {
            if (op.succeeded() && sys) sys->clips().release(*op.result());
            return;
        }
        source->loading_ = false;
        if (!op.succeeded()) {
            source->pendingPlay_ = false; // reported by the library; nothing plays
            return;
        }
        source->clip_ = *op.result();
        source->ownsClip_ = true;
    });
    // loading_ must already be set: startVoice turns it into the pending play that sync carries
    // out.
    if (playOnAwake) play();
}

void AudioSource::onEnable() {
    if (AudioSystem* s = AudioSystem::current()) s->add(*this);
}

void AudioSource::onDisable() {
    AudioSystem* s = AudioSystem::current();
    if (!s) return;
    stop();
    releaseVoices(*s);
    s->remove(*this);
}

void AudioSource::onDestroy() {
    AudioSystem* s = AudioSystem::current();
    if (!s) return;
    // Voices go before the clip whose samples they play.
    releaseVoices(*s);
    if (ownsClip_) s->clips().release(clip_);
    clip_ = {};
}

void AudioSource::releaseVoices(AudioSystem& system) {
    if (voice_) system.voices().release(voice_);
    voice_ = 0;
    for (const OneShot& o : oneShots_) system.voices().release(o.voice);
    oneShots_.clear();
}

// Stops the old sound before its clip goes, and clears ownsClip_, so the new handle stays the
// caller's to release. The start position returns to 0, so set a position after the clip.
void AudioSource::setClip(AudioClipHandle handle) {
    AudioSystem* s = AudioSystem::current();
    if (s) {
        stop();
        if (ownsClip_ && handle != clip_) s->clips().release(clip_);
    }
    ownsClip_ = false;
    loading_ = false;
    clip_ = handle;
    startFrame_ = 0;
}

float AudioSource::clipLength() const {
    AudioSystem* s = AudioSystem::current();
    const AudioClip* c = s ? s->clips().get(clip_) : nullptr;
    return c ? c->length : 0.0f;
}

void AudioSource::play() {
    AudioSystem* s = AudioSystem::current();
    if (s) startVoice(*s, 0);
}

void AudioSource::playDelayed(float seconds) {
    AudioSystem* s = AudioSystem::current();
    if (s) startVoice(*s, std::llround(std::max(0.0f, seconds) * AudioSystem::kSampleRate));
}

void AudioSource::startVoice(AudioSystem& system, int64_t delayFrames) {
    // Each play restarts the main voice: the old id is given back before a new one is taken.
    if (voice_) system.voices().release(voice_);
    voice_ = 0;
    paused_ = false;
    const AudioClip* c = system.clips().get(clip_);
    if (!c) {
        // Starts when the clip arrives; without one coming, nothing plays.
        pendingPlay_ = loading_;
        pendingDelay_ = delayFrames;
        return;
    }
    pendingPlay_ = false;
    if (!c->samples) return; // a silent clip: nothing to hear
    // Computed now so the voice begins at the right level instead of the one from the last sync.
    gain_ = computeGain(system);
    voice_ = system.voices().start(c->samples, static_cast<double>(startFrame_), delayFrames,
                                   {gain_, pitch, loop, paused_});
    // The position is used once; the next play begins at 0 unless it is set again.
    startFrame_ = 0;
}

void AudioSource::playOneShot(AudioClipHandle handle, float volumeScale) {
    AudioSystem* s = AudioSystem::current();
    const AudioClip* c = s ? s->clips().get(handle) : nullptr;
    if (!c || !c->samples) return;
    uint32_t id = s->voices().start(c->samples, 0, 0, {computeGain(*s) * volumeScale, pitch, false, false});
    oneShots_.push_back({id, volumeScale});
}

void AudioSource::stop() {
    pendingPlay_ = false;
    paused_ = false;
    startFrame_ = 0;
    AudioSystem* s = AudioSystem::current();
    if (!s) return;
    if (voice_) s->voices().stop(voice_);
    for (const OneShot& o : oneShots_) s->voices().stop(o.voice);
}

void AudioSource::pause() {
    AudioSystem* s = AudioSystem::current();
    if (!s || !isPlaying()) return;
    paused_ = true;
    s->voices().change(voice_, {gain_, pitch, loop, true});
}

void AudioSource::unPause() {
    AudioSystem* s = AudioSystem::current();
    if (!s || !paused_) return;
    paused_ = false;
    s->voices().change(voice_, {gain_, pitch, loop, false});
}

bool AudioSource::isPlaying() const {
    if (pendingPlay_) return true;
    AudioSystem* s = AudioSystem::current();
    if (!s || !voice_) return false;
    std::optional<VoiceState> st = s->voices().state(voice_);
    return st && st->playing && !paused_;
}

int64_t AudioSource::timeSamples() const {
    AudioSystem* s = AudioSystem::current();
    if (s && voice_)
        if (std::optional<VoiceState> st = s->voices().state(voice_); st && st->playing)
            return static_cast<int64_t>(st->position);
    return startFrame_;
}

// A playing voice is moved at once; otherwise the position waits for the next play. stop() resets
// it, so set it after stopping, not before.
void AudioSource::setTimeSamples(int64_t frames) {
    AudioSystem* s = AudioSystem::current();
    frames = std::max<int64_t>(0, frames);
    if (s && voice_ && s->voices().state(voice_).value_or(VoiceState{}).playing) {
        s->voices().seek(voice_, static_cast<double>(frames));
        return;
    }
    startFrame_ = frames;
}

float AudioSource::time() const { return static_cast<float>(static_cast<double>(timeSamples()) / AudioSystem::kSampleRate); }

void AudioSource::setTime(float seconds) {
    setTimeSamples(std::llround(std::max(0.0f, seconds) * AudioSystem::kSampleRate));
}

int64_t AudioSource::framesMixed() const {
    AudioSystem* s = AudioSystem::current();
    if (!s || !voice_) return 0;
    return s->voices().state(voice_).value_or(VoiceState{}).framesMixed;
}

// The distances are bounded first: lo above 0 keeps the logarithmic division valid, and hi no
// lower than lo keeps the clamp's range in order. Linear with limits 10 and 110 at distance 60
// gives 1 - 50 / 100 = 0.5; at a blend of 0.5 that scales the gain by 1 - 0.5 + 0.25 = 0.75.
// Without a listener the roll-off stays 1. An unknown group name has gain 1, bypassing Master too.
float AudioSource::computeGain(AudioSystem& system) const {
    if (mute) return 0;
    float gain = std::max(0.0f, volume) * system.mixer().groupGain(system.mixer().findGroup(
                     outputAudioMixerGroup.empty() ? std::string("Master") : outputAudioMixerGroup)) *
                 system.volume();
    float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend <= 0) return gain;
    float rolloff = 1;
    if (AudioListener* listener = system.listener(); listener && gameObject()) {
        Vec3 d = transform().position() - listener->transform().position();
        float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        float lo = std::max(0.0001f, minDistance);
        float hi = std::max(lo, maxDistance);
        if (rolloffMode == AudioRolloffMode::Linear)
            rolloff = hi > lo ? std::clamp(1.0f - (distance - lo) / (hi - lo), 0.0f, 1.0f) : (distance <= lo ? 1.0f : 0.0f);
        else
            rolloff = lo / std::clamp(distance, lo, hi);
    }
    return gain * (1 - blend + blend * rolloff);
}

void AudioSource::sync(AudioSystem& system) {
    const AudioClip* c = system.clips().get(clip_);
    // A play kept from before the load starts here, with its delay counted from now.
    if (pendingPlay_ && c) startVoice(system, pendingDelay_);
    if (!c && voice_) { // released while playing
        system.voices().release(voice_);
        voice_ = 0;
        paused_ = false;
    }
    gain_ = computeGain(system);
    if (voice_) system.voices().change(voice_, {gain_, pitch, loop, paused_});
    // The main voice's gain is reused, times each one-shot's scale; a finished one gives its voice
    // back as it leaves the list.
    std::erase_if(oneShots_, [&](const OneShot& o) {
        std::optional<VoiceState> st = system.voices().state(o.voice);
        if (st && st->playing) {
            system.voices().change(o.voice, {gain_ * o.scale, pitch, false, false});
            return false;
        }
        system.voices().release(o.voice);
        return true;
    });
}

} // namespace engine
