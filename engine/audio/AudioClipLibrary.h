#pragma once
// The clips a game has loaded through the content catalogue, by address or
// by labels, each held until released by its handle. A load finishes on the
// main thread in a later frame (decoding runs on the workers); a clip that is
// missing or cannot be decoded fails its load with one log line naming the
// address. Releasing a clip stops every voice still playing it before its
// samples go. Main thread only.

#include "engine/audio/AudioClipHandle.h"
#include "engine/content/AudioClip.h"
#include "engine/core/AsyncOperation.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Catalogue;

class AudioClipLibrary {
public:
    // Without a catalogue every load fails. Loads still running for the
    // previous catalogue end failed without a log line.
    void setCatalogue(Catalogue* catalogue) {
        if (catalogue != catalogue_) ++attachment_;
        catalogue_ = catalogue;
    }
    // Called with the samples of a released clip no other handle shares.
    void setReleaseListener(std::function<void(const AudioSamples*)> listener) { onRelease_ = std::move(listener); }

    AsyncOperation<AudioClipHandle> load(const std::string& address);
    // Every audio entry carrying all the labels, in catalogue order; clips
    // that fail are logged and left out.
    AsyncOperation<std::vector<AudioClipHandle>> loadByLabels(std::vector<std::string> labels);
    // A clip loaded straight from the catalogue, taken over: released with
    // its handle from then on. Empty when the load has not succeeded.
    AudioClipHandle adopt(AsyncOperation<AudioClip> loaded);
    // False when the handle names no loaded clip.
    bool release(AudioClipHandle clip);
    // Null for an empty or released handle; good until the next load or release.
    const AudioClip* get(AudioClipHandle clip) const;
    size_t loadedCount() const;

private:
    struct Slot {
        uint32_t generation = 1;
        bool used = false;
        AudioClip clip;
        AsyncOperation<AudioClip> load; // released with the clip
    };

    Catalogue* catalogue_ = nullptr;
    uint64_t attachment_ = 0;
    std::function<void(const AudioSamples*)> onRelease_;
    std::vector<Slot> slots_;
};

} // namespace engine
