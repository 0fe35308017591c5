/*
 * Joins the mixer, clips, voices and sources of one frame loop to an audio backend. Each step
 * advances the mixer, then lets the sources send their gains to the voices, and last moves the
 * backend to the current time. Sources and the listener are kept as handles, so destroyed ones
 * drop out. Attaching a catalogue connects the supply of clips and may load a mixer asset from it.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioFileDecoder.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/AssetReader.h"
#include "engine/content/Catalogue.h"
#include "engine/core/LoopService.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace {
constexpr const char* kTag = "Audio";
constexpr const char* kMixerAddress = "Audio/Mixer";
} // namespace

// Starts on the silent backend, so backend_ is set from the beginning and useBackend has one to
// stay with. The release callback captures this, so the system must stay at its address.
AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {
    std::string unused;
    backend_->open(voices_, unused);
    clips_.setReleaseListener([this](const AudioSamples* samples) { voices_.stopSamples(samples); });
}

// Closed here because the backend was opened on voices_, which is still alive in the destructor's
// body.
AudioSystem::~AudioSystem() { backend_->close(); }

AudioSystem* AudioSystem::current() {
    FrameLoop* loop = FrameLoop::current();
    return loop && loop->hasWorld() ? &of(*loop) : nullptr;
}

AudioSystem& AudioSystem::of(FrameLoop& loop) { return loopService<AudioSystem>(loop, FramePhase::Audio); }

bool AudioSystem::useBackend(std::unique_ptr<AudioBackend> backend) {
    std::string error;
    // The new backend opens before the old one closes, so a failure leaves the old output running.
    if (!backend || !backend->open(voices_, error)) {
        Log::warning(kTag, std::string("audio output ") + (backend ? backend->name() : "?") + " did not open (" + error +
                               "); staying " + backend_->name());
        return false;
    }
    backend_->close();
    backend_ = std::move(backend);
    Log::info(kTag, std::string("audio output: ") + backend_->name());
    return true;
}

bool AudioSystem::loadMixer(const std::filesystem::path& file) {
    Json json;
    std::string error;
    if (!AssetReader::readJson(file, json, error)) {
        Log::error(kTag, "mixer " + file.string() + ": " + error + "; keeping the current mixer");
        return false;
    }
    std::optional<AudioMixer> mixer = AudioMixer::fromJson(json, error);
    if (!mixer) {
        Log::error(kTag, "mixer " + file.string() + ": " + error + "; keeping the current mixer");
        return false;
    }
    // Replaces the mixer only after a full parse. Values set by code and running blends go with
    // the old one.
    mixer_ = std::move(*mixer);
    return true;
}

void AudioSystem::attach(Catalogue* catalogue) {
    clips_.setCatalogue(catalogue);
    if (!catalogue) return;
    catalogue->setAudioDecoder([](const std::filesystem::path& file, std::string& error) {
        return AudioFileDecoder::decodeFile(file, kSampleRate, error);
    });
    if (const ContentLocation* entry = catalogue->find(kMixerAddress)) {
        std::string error;
        std::filesystem::path file = catalogue->resolve(*entry, &error);
        if (file.empty()) Log::error(kTag, std::string(kMixerAddress) + ": " + (error.empty() ? "no file" : error));
        else loadMixer(file);
    }
}

void AudioSystem::setPaused(bool paused) {
    paused_ = paused;
    voices_.setAllPaused(paused);
}

void AudioSystem::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::add(AudioSource& source) {
    Handle<AudioSource> h(&source);
    if (std::find(sources_.begin(), sources_.end(), h) == sources_.end()) sources_.push_back(h);
}

void AudioSystem::remove(AudioSource& source) { std::erase(sources_, Handle<AudioSource>(&source)); }

void AudioSystem::setListener(AudioListener* listener) { listener_ = Handle<AudioListener>(listener); }

AudioListener* AudioSystem::listener() const { return listener_.get(); }

void AudioSystem::step() {
    // Mixer first, so sources read this frame's group volumes.
    mixer_.step(Time::unscaledDeltaTime());
    // A copy, so a source added or removed during the loop does not disturb the iteration.
    const std::vector<Handle<AudioSource>> due = sources_;
    for (const Handle<AudioSource>& h : due)
        if (AudioSource* s = h.get()) s->sync(*this);
    std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h; });
    backend_->advance(Time::unscaledTime());
}

} // namespace engine
