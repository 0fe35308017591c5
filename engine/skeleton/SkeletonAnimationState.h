#pragma once
// The tracks of a skeleton: each plays one entry at a time, higher tracks
// over lower ones (only what their animations key). setAnimation replaces a
// track's entry at once, blending from the old one over the mix duration
// (setMix for a pair of animations, else defaultMix); addAnimation queues
// one after the last entry of the track (delay <= 0: when that one has
// played its duration, or for a looping current entry the loop it is in,
// plus delay; otherwise after delay seconds of it).
//
// update(dt) moves the times; apply() writes the pose. Events fire in time
// order, each key once per pass over it, also when one update passes
// several; `complete` fires each time an entry reaches its duration (every
// loop), `start` when an entry begins, `end` when it is replaced or cleared.
// Unknown animation names log an error and return null.

#include "engine/core/Event.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonTrackEntry.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data);

    std::shared_ptr<SkeletonTrackEntry> setAnimation(int track, const std::string& name, bool loop);
    std::shared_ptr<SkeletonTrackEntry> addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track);
    void clearTracks();
    std::shared_ptr<SkeletonTrackEntry> current(int track) const;

    void setMix(const std::string& from, const std::string& to, float seconds);
    float defaultMix = 0;
    float mixFor(const std::string& from, const std::string& to) const;

    void update(float dt);
    // Sets the skeleton's bones (from the setup pose) and keyed slots.
    void apply(Skeleton& skeleton) const;

    Event<SkeletonTrackEntry&> start, complete, end;
    Event<SkeletonTrackEntry&, const SkeletonEventKey&> event;

private:
    struct Track {
        std::shared_ptr<SkeletonTrackEntry> current;
        std::deque<std::shared_ptr<SkeletonTrackEntry>> queue;
    };
    std::shared_ptr<SkeletonTrackEntry> make(int track, const std::string& name, bool loop);
    void begin(Track& t, std::shared_ptr<SkeletonTrackEntry> entry);
    void finish(SkeletonTrackEntry& entry);
    void advance(SkeletonTrackEntry& entry, float dt);
    Track& trackAt(int track);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
};

} // namespace engine
