/*
 * Keeps voices moving without a device by turning the clock it is given into frames to render with
 * a null output.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/VoiceMixer.h"

#include <cmath>

namespace engine {

bool SilentAudioBackend::open(VoiceMixer& mixer, std::string&) {
    mixer_ = &mixer;
    started_ = false;
    framesDone_ = 0;
    return true;
}

void SilentAudioBackend::advance(double unscaledTime) {
    if (!mixer_) return;
    if (!started_) {
        // Time starts counting at the first frame after opening.
        started_ = true;
        startTime_ = unscaledTime;
        return;
    }
    auto total = static_cast<int64_t>(std::llround((unscaledTime - startTime_) * mixer_->rate()));
    // A clock that stands still or steps back renders nothing until it passes framesDone_ again.
    if (total <= framesDone_) return;
    mixer_->render(nullptr, total - framesDone_);
    framesDone_ = total;
}

} // namespace engine
