#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/VoiceMixer.h"

#include <SDL.h>


namespace engine {

bool SdlAudioBackend::open(VoiceMixer& mixer, std::string& error) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return false;
    }
    subsystem_ = true;
    mixer_ = &mixer;
    SDL_AudioSpec want{};
    want.freq = mixer.rate();
    want.format = AUDIO_F32SYS;
    want.channels = VoiceMixer::kChannels;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        close();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioBackend::close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_); // waits for a running callback
    device_ = 0;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    mixer_ = nullptr;
}

void SdlAudioBackend::fill(void* self, uint8_t* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    auto frames = static_cast<int64_t>(static_cast<size_t>(length) / (sizeof(float) * VoiceMixer::kChannels));
    backend->mixer_->renderMaster(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine
