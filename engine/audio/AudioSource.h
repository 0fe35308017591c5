#pragma once
// A sound on an object: a clip (a content address in `clip`, loaded at wake,
// or a handle set in code) played as one voice, plus any number of
// one-shots. Positions are in frames of the mixer rate (clips are decoded to
// it), so timeSamples is exact and time is timeSamples / rate.
//
// The voice's gain is volume (0 when muted) times the output group's gain
// times the global volume times, blended by spatialBlend (0: 2D, 1: 3D), the
// roll-off by distance to the listener: Linear falls from 1 at minDistance
// to 0 at maxDistance; Logarithmic is minDistance / distance, held at 1
// inside minDistance and at its value beyond maxDistance. Gains reach the
// voice once a frame (ramped over the next block).
//
// Playing before the clip has loaded starts it when it arrives; a clip that
// failed to load or was released plays nothing (a released clip stops at
// once). isPlaying covers the main voice only, including while it waits
// from playDelayed or is paused; stop() also ends the one-shots. Disabling
// the source stops it.

#include "engine/audio/AudioClipHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSystem;

enum class AudioRolloffMode { Logarithmic, Linear };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::AudioRolloffMode, Logarithmic, Linear);

namespace engine {

class AudioSource : public Behaviour {
public:
    std::string clip;                  // content address, loaded at wake
    std::string outputAudioMixerGroup; // group name; empty: Master
    bool playOnAwake = false;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void setClip(AudioClipHandle handle);
    AudioClipHandle clipHandle() const { return clip_; }
    // Seconds; 0 without a loaded clip.
    float clipLength() const;

    void play();
    void playDelayed(float seconds);
    void playOneShot(AudioClipHandle handle, float volumeScale = 1);
    void playOneShotOwnClip() { playOneShot(clip_, 1); } // the source's own clip, layered
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const;

    float time() const;
    void setTime(float seconds);
    int64_t timeSamples() const;
    void setTimeSamples(int64_t frames);

    // Output frames the main voice has filled since its last start.
    int64_t framesMixed() const;
    // The gain sent to the main voice at the last frame.
    float appliedGain() const { return gain_; }

    // Called by the AudioSystem once a frame.
    void sync(AudioSystem& system);

private:
    void startVoice(AudioSystem& system, int64_t delayFrames);
    float computeGain(AudioSystem& system) const;
    void releaseVoices(AudioSystem& system);

    AudioClipHandle clip_;
    uint32_t voice_ = 0;
    bool paused_ = false;
    bool pendingPlay_ = false;   // until the clip arrives
    int64_t pendingDelay_ = 0;
    bool loading_ = false;
    bool ownsClip_ = false;      // loaded from `clip`: released on destroy
    int64_t startFrame_ = 0;     // where the next play starts
    float gain_ = 1;
    struct OneShot {
        uint32_t voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

} // namespace engine
