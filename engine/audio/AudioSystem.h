#pragma once
// The audio of one frame loop: the voice mixer at kSampleRate, its backend
// (silent until another is chosen), the mixer groups and snapshots, the
// loaded clips, the enabled sources and the listener. Once a frame, in the
// loop's Audio phase, it advances snapshot blends, hands every source its
// gains, then lets the backend advance. Main thread only.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Handle.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class AudioListener;
class AudioSource;
class Catalogue;
class FrameLoop;

class AudioSystem {
public:
    static constexpr int kSampleRate = 48000;

    AudioSystem();
    ~AudioSystem();
    // The current loop's system (null without a loop or while its world goes).
    static AudioSystem* current();
    static AudioSystem& of(FrameLoop& loop);

    // Opens `backend`; when it does not open, logs why and keeps the silent one.
    bool useBackend(std::unique_ptr<AudioBackend> backend);
    const char* backendName() const { return backend_->name(); }

    VoiceMixer& voices() { return voices_; }
    AudioMixer& mixer() { return mixer_; }
    AudioClipLibrary& clips() { return clips_; }
    // Reads a mixer asset; on failure logs the file and the problem and keeps the current mixer.
    bool loadMixer(const std::filesystem::path& file);
    // The mixer named "Audio/Mixer" in the catalogue, when there is one; also
    // makes clips load through it.
    void attach(Catalogue* catalogue);

    // AudioListener.pause and AudioListener.volume.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void setVolume(float volume);
    float volume() const { return volume_; }

    void add(AudioSource& source);
    void remove(AudioSource& source);
    void setListener(AudioListener* listener);
    AudioListener* listener() const;
    size_t sourceCount() const { return sources_.size(); }

    void step();

private:
    VoiceMixer voices_{kSampleRate};
    AudioMixer mixer_;
    AudioClipLibrary clips_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Handle<AudioSource>> sources_;
    Handle<AudioListener> listener_;
    bool paused_ = false;
    float volume_ = 1;
};

} // namespace engine
