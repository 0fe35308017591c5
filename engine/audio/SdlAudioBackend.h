#pragma once
// Output through an SDL2 audio device: 32-bit float stereo at the mixer's
// rate (SDL converts when the device wants another format). SDL's device
// thread pulls each block by calling VoiceMixer::render() under the mixer's
// lock, so the main thread never feeds a queue and the sound is never
// further ahead than one device block.

#include "engine/audio/AudioBackend.h"

#include <cstdint>

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    ~SdlAudioBackend() override { close(); }
    bool open(VoiceMixer& mixer, std::string& error) override;
    void advance(double) override {}
    void close() override;
    const char* name() const override { return "sdl"; }

private:
    static void fill(void* self, uint8_t* stream, int length);

    VoiceMixer* mixer_ = nullptr;
    uint32_t device_ = 0;
    bool subsystem_ = false;
};

} // namespace engine
