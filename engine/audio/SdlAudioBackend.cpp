/*
 * Plays the mixer through an SDL audio device whose own thread calls fill() for each block, which
 * has the mixer write its limited master output. open() and close() run on the caller's side, and
 * close() undoes whatever part of open() succeeded.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/VoiceMixer.h"
#include "engine/sdl/SdlLibrary.h"

namespace engine {

bool SdlAudioBackend::open(VoiceMixer& mixer, std::string& error) {
    close();
    const SdlLibrary* sdl = SdlLibrary::get();
    if (!sdl) {
        error = "SDL audio: SDL2 is not available";
        return false;
    }
    if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + sdl->SDL_GetError();
        return false;
    }
    // Set before the device is opened, so that close() also shuts the subsystem down when that
    // fails.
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
    device_ = sdl->SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        // The error text is copied before close(), whose SDL calls could replace it.
        error = std::string("no audio device: ") + sdl->SDL_GetError();
        close();
        return false;
    }
    // SDL opens a device paused; the callbacks start here.
    sdl->SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioBackend::close() {
    if (device_ != 0 || subsystem_) {
        const SdlLibrary* sdl = SdlLibrary::get(); // it opened: SDL is there
        if (device_ != 0) sdl->SDL_CloseAudioDevice(device_); // waits for a running callback
        if (subsystem_) sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device_ = 0;
    subsystem_ = false;
    mixer_ = nullptr;
}

void SdlAudioBackend::fill(void* self, uint8_t* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // The length is in bytes: 8192 bytes at 8 per stereo frame are 1024 frames.
    auto frames = static_cast<int64_t>(static_cast<size_t>(length) / (sizeof(float) * VoiceMixer::kChannels));
    backend->mixer_->renderMaster(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine
