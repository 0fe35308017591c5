#pragma once
// Output to nowhere, driven by the engine clock: each frame it advances every
// voice by exactly the frames of time elapsed since it opened (rounded on the
// running total, so no frame is lost to rounding), without mixing output.

#include "engine/audio/AudioBackend.h"

#include <cstdint>

namespace engine {

class SilentAudioBackend final : public AudioBackend {
public:
    bool open(VoiceMixer& mixer, std::string& error) override;
    void advance(double unscaledTime) override;
    void close() override { mixer_ = nullptr; }
    const char* name() const override { return "silent"; }

private:
    VoiceMixer* mixer_ = nullptr;
    bool started_ = false;
    double startTime_ = 0;
    int64_t framesDone_ = 0;
};

} // namespace engine
