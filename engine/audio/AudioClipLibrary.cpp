/*
 * Keeps loaded clips in reusable slots and hands out handles of slot index and generation. A load
 * goes through the catalogue and ends in adopt(), which fills a slot; release() empties it and
 * raises the generation, so that old handles stop matching in get(). Each slot also keeps its load
 * operation, which the catalogue needs back on release.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/content/Catalogue.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {
constexpr const char* kTag = "Audio";
}

// Reuses the first free slot, or appends one. A free slot 1 at generation 4 gives the handle {1,
// 4}.
AudioClipHandle AudioClipLibrary::adopt(AsyncOperation<AudioClip> op) {
    if (!op.succeeded()) return {};
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.used; });
    if (free == slots_.end()) free = slots_.insert(slots_.end(), Slot{});
    free->used = true;
    free->clip = *op.result();
    free->load = std::move(op);
    return {static_cast<uint32_t>(free - slots_.begin()), free->generation};
}

AsyncOperation<AudioClipHandle> AudioClipLibrary::load(const std::string& address) {
    auto result = AsyncOperation<AudioClipHandle>::create();
    if (!catalogue_) {
        Log::error(kTag, "audio clip " + address + ": no content catalogue");
        result.fail("no content catalogue");
        return result;
    }
    auto op = catalogue_->loadAudioClip(address);
    op.onCompleted([this, result, address, attachment = attachment_](const AsyncOperation<AudioClip>& done) {
        // The value captured at the start of the load is compared with the current one, so a load
        // that finishes after the attachment has changed fails and takes no slot.
        if (attachment != attachment_) {
            result.fail("content catalogue detached");
            return;
        }
        if (!done.succeeded()) {
            Log::error(kTag, "audio clip " + address + " is skipped: " + done.error());
            result.fail(done.error());
            return;
        }
        result.succeed(adopt(done));
    });
    return result;
}

AsyncOperation<std::vector<AudioClipHandle>> AudioClipLibrary::loadByLabels(std::vector<std::string> labels) {
    auto result = AsyncOperation<std::vector<AudioClipHandle>>::create();
    if (!catalogue_) {
        result.fail("no content catalogue");
        return result;
    }
    catalogue_->locate(std::move(labels), ContentType::Audio)
        .onCompleted([this, result](const AsyncOperation<std::vector<ContentLocation>>& located) {
            if (!located.succeeded()) {
                result.fail(located.error());
                return;
            }
            // Shared by the callbacks of all the loads, which may finish after this function has
            // returned.
            struct Gather {
                std::vector<AudioClipHandle> clips;
                size_t waiting = 0;
            };
            auto gather = std::make_shared<Gather>();
            // The full count is set before the first load starts; otherwise a load that finishes
            // at once could bring it to zero early.
            gather->waiting = located.result()->size();
            gather->clips.resize(gather->waiting);
            // With nothing found no callback would ever run, so the result has to be completed
            // here.
            if (gather->waiting == 0) result.succeed({});
            for (size_t i = 0; i < located.result()->size(); ++i) {
                load((*located.result())[i].address).onCompleted([result, gather, i](const AsyncOperation<AudioClipHandle>& one) {
                    // Writing by index keeps the located order, whatever order the loads finish
                    // in. A failed load leaves an empty handle that is filtered out below: if the
                    // second of three fails, the result is the first and third.
                    if (one.succeeded()) gather->clips[i] = *one.result();
                    if (--gather->waiting > 0) return;
                    std::vector<AudioClipHandle> loaded;
                    for (const AudioClipHandle& h : gather->clips)
                        if (h) loaded.push_back(h);
                    result.succeed(std::move(loaded));
                });
            }
        });
    return result;
}

bool AudioClipLibrary::release(AudioClipHandle clip) {
    if (!get(clip)) return false;
    Slot& slot = slots_[clip.index];
    // This copy keeps the samples alive past the clearing of the slot, for the comparison and the
    // callback below.
    std::shared_ptr<const AudioSamples> samples = slot.clip.samples;
    if (catalogue_) catalogue_->release(slot.load);
    slot.used = false;
    slot.clip = {};
    slot.load = {};
    ++slot.generation;
    // Several slots can hold the same samples, so onRelease_ is called only when the last of them
    // goes. This slot is already marked unused and doesn't count itself.
    bool shared = std::any_of(slots_.begin(), slots_.end(),
                              [&](const Slot& s) { return s.used && s.clip.samples == samples; });
    if (samples && !shared && onRelease_) onRelease_(samples.get());
    return true;
}

const AudioClip* AudioClipLibrary::get(AudioClipHandle clip) const {
    if (!clip || clip.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[clip.index];
    // Both tests matter: a released slot is unused, and a refilled one has a newer generation than
    // the old handle.
    return slot.used && slot.generation == clip.generation ? &slot.clip : nullptr;
}

size_t AudioClipLibrary::loadedCount() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.used; }));
}

} // namespace engine
