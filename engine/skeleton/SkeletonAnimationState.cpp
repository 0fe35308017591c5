/*
 * Plays animations on numbered tracks and writes the mixed result into a Skeleton. setAnimation()
 * and addAnimation() create entries, begin() makes one current, update() moves time, fires events
 * and starts queued entries, and apply() samples the entries without moving time. Tracks apply in
 * rising order, so a higher track overrides what lower ones left. Callbacks run in the middle of
 * these calls and may change the tracks, which is why entries are held by shared pointer and
 * looked up again afterwards.
 */
#include "engine/skeleton/SkeletonAnimationState.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A weight of 0 gives a and 1 gives b; mixing 10 and 20 by 0.25 gives 12.5.
float mixValue(float a, float b, float t) { return a + (b - a) * t; }
Vec2 mixValue(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
Color mixValue(Color a, Color b, float t) {
    return {mixValue(a.r, b.r, t), mixValue(a.g, b.g, t), mixValue(a.b, b.b, t), mixValue(a.a, b.a, t)};
}

// Linear between keys, held before the first and after the last.
template <class V>
V sample(const std::vector<SkeletonKey<V>>& keys, float t) {
    // The key list must not be empty, which callers check first, and must be sorted by time for
    // the search below.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t; the early returns guarantee that it and the key before it
    // exist. With value 0 at 0 s and 10 at 2 s, t = 0.5 gives weight 0.25 and value 2.5. Two inner
    // keys at the same time make a jump, the second one holding from that time on.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const SkeletonKey<V>& k) { return x < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    return mixValue(prev->value, next->value, span > 0 ? (t - prev->time) / span : 1.0f);
}

// The attachment keyed at t: the last key at or before it, or nothing before the first.
const std::string* attachmentAt(const std::vector<SkeletonKey<std::string>>& keys, float t) {
    const std::string* found = nullptr;
    for (const auto& k : keys) {
        if (k.time > t) break;
        found = &k.value;
    }
    return found;
}

// Bones and slots move toward the entry's keyed values by their own weights.
void applyEntry(const SkeletonTrackEntry& entry, Skeleton& skeleton, float boneAlpha, float slotAlpha) {
    const float t = entry.animationTime();
    const SkeletonData& data = skeleton.data();
    for (const SkeletonBoneTimeline& tl : entry.animation->bones) {
        SkeletonBonePose& pose = skeleton.bones()[static_cast<size_t>(tl.bone)];
        const SkeletonBone& setup = data.bones()[static_cast<size_t>(tl.bone)];
        // Keys are relative to the setup pose: translation and rotation are added to it and scale
        // multiplies it, so setup scale 2 with key 1.5 gives 3. Channels without keys keep what
        // the pose already holds.
        if (!tl.translate.empty()) pose.position = mixValue(pose.position, setup.position + sample(tl.translate, t), boneAlpha);
        if (!tl.rotate.empty()) pose.rotation = mixValue(pose.rotation, setup.rotation + sample(tl.rotate, t), boneAlpha);
        if (!tl.scale.empty()) {
            const Vec2 s = sample(tl.scale, t);
            pose.scale = mixValue(pose.scale, Vec2{setup.scale.x * s.x, setup.scale.y * s.y}, boneAlpha);
        }
    }
    for (const SkeletonSlotTimeline& tl : entry.animation->slots) {
        SkeletonSlotState& slot = skeleton.slots()[static_cast<size_t>(tl.slot)];
        // Unlike bone keys, a colour key is the final colour and is not combined with the setup
        // colour.
        if (!tl.color.empty()) slot.color = mixValue(slot.color, sample(tl.color, t), slotAlpha);
        // Names cannot be blended, so the attachment switches once the weight reaches one half.
        // Before the first key the slot is left alone.
        if (slotAlpha >= 0.5f)
            if (const std::string* name = attachmentAt(tl.attachment, t)) slot.setAttachment(*name);
    }
}

} // namespace

// A looping entry wraps, so track time 2.5 in a 1 s animation samples at 0.5; others hold their
// last moment. Zero length returns early because fmod by zero gives no usable time.
float SkeletonTrackEntry::animationTime() const {
    const float d = duration();
    if (d <= 0) return 0;
    if (loop) return std::fmod(trackTime, d);
    return std::min(trackTime, d);
}

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Negative numbers mean track 0, and the list grows to reach the index asked for. make() clamps in
// the same way, so an entry's track number matches where it is stored.
SkeletonAnimationState::Track& SkeletonAnimationState::trackAt(int track) {
    const size_t i = static_cast<size_t>(std::max(0, track));
    if (tracks_.size() <= i) tracks_.resize(i + 1);
    return tracks_[i];
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::make(int track, const std::string& name, bool loop) {
    const SkeletonAnimationData* anim = data_->findAnimation(name);
    if (!anim) {
        Log::error("Skeleton", "'" + data_->name() + "' has no animation '" + name + "'");
        return nullptr;
    }
    auto e = std::make_shared<SkeletonTrackEntry>();
    // Points into the description, which data_ keeps alive as long as this state exists.
    e->animation = anim;
    e->track = std::max(0, track);
    e->loop = loop;
    return e;
}

void SkeletonAnimationState::finish(SkeletonTrackEntry& entry) {
    end.raise(entry);
    if (entry.onEnd) entry.onEnd(entry);
}

// The new entry becomes current before any callback runs, so listeners already see it through
// current(). The track reference is not used after the first callback, as a callback may start an
// animation on a new track and grow the list.
void SkeletonAnimationState::begin(Track& t, std::shared_ptr<SkeletonTrackEntry> entry) {
    std::shared_ptr<SkeletonTrackEntry> old = t.current;
    if (old) {
        entry->mixDuration = mixFor(old->name(), entry->name());
        // Dropping the old entry's own fade partner limits a mix to two entries and stops a chain
        // from building up when animations change quickly.
        old->mixingFrom.reset();
        if (entry->mixDuration > 0) entry->mixingFrom = old;
    }
    t.current = entry;
    // The end is reported as soon as the entry is replaced, although its pose may still be fading
    // out.
    if (old) finish(*old);
    start.raise(*entry);
    if (entry->onStart) entry->onStart(*entry);
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::setAnimation(int track, const std::string& name, bool loop) {
    auto e = make(track, name, loop);
    // An unknown name returns before the track is touched, so the current animation and its queue
    // go on.
    if (!e) return nullptr;
    Track& t = trackAt(track);
    t.queue.clear();
    begin(t, e);
    return e;
}

// Stores the delay as a track time of the entry that will play before this one, which update()
// compares directly. A positive delay counts from now, or from the start of the queued
// predecessor; zero or less counts from the end of a pass.
std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::addAnimation(int track, const std::string& name, bool loop,
                                                                         float delay) {
    auto e = make(track, name, loop);
    if (!e) return nullptr;
    Track& t = trackAt(track);
    // With nothing playing there is nothing to wait for, so the entry starts at once and the delay
    // is ignored.
    if (!t.current) {
        begin(t, e);
        return e;
    }
    if (t.queue.empty()) {
        const SkeletonTrackEntry& cur = *t.current;
        float passEnd = cur.duration();
        // A looping entry is left at the end of its present pass: duration 2 at track time 5 gives
        // 6, and a delay of -0.5 makes that 5.5.
        if (cur.loop && cur.duration() > 0) passEnd = (std::floor(cur.trackTime / cur.duration()) + 1) * cur.duration();
        e->delay = delay <= 0 ? std::max(0.0f, passEnd + delay) : cur.trackTime + delay;
    } else {
        e->delay = delay <= 0 ? std::max(0.0f, t.queue.back()->duration() + delay) : delay;
    }
    t.queue.push_back(e);
    return e;
}

void SkeletonAnimationState::clearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    // The track is emptied before the end is reported, so an animation that the callback starts on
    // it is not wiped out here.
    std::shared_ptr<SkeletonTrackEntry> old = std::move(t.current);
    t.current.reset();
    t.queue.clear();
    if (old) finish(*old);
}

void SkeletonAnimationState::clearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current;
}

void SkeletonAnimationState::setMix(const std::string& from, const std::string& to, float seconds) {
    // The pair is directional, so a mix from one animation to another says nothing about the way
    // back. Negative times become 0, a hard cut.
    mixes_[{from, to}] = std::max(0.0f, seconds);
}

float SkeletonAnimationState::mixFor(const std::string& from, const std::string& to) const {
    auto it = mixes_.find({from, to});
    return it == mixes_.end() ? defaultMix : it->second;
}

// Moves one entry and fires what lies in the time just passed. The caller must hold the entry,
// because a callback may remove it from its track.
void SkeletonAnimationState::advance(SkeletonTrackEntry& entry, float dt) {
    const float prev = entry.trackTime;
    const float now = prev + dt * entry.timeScale;
    const bool fresh = entry.fresh;
    entry.fresh = false;
    entry.trackTime = now;
    const float d = entry.duration();
    auto replaced = [&] { return current(entry.track).get() != &entry; };
    // The span excludes prev and includes now, so a key on the border of two updates fires once. A
    // fresh entry also includes prev; otherwise a key at time 0 would be missed at the start.
    auto due = [&](float at) { return (at > prev || (fresh && at >= prev)) && at <= now; };
    auto fire = [&](const SkeletonEventKey& key) {
        event.raise(entry, key);
        if (entry.onEvent) entry.onEvent(entry, key);
    };
    auto completeOnce = [&] {
        complete.raise(entry);
        if (entry.onComplete) entry.onComplete(entry);
    };

    if (!entry.loop || d <= 0) {
        for (const SkeletonEventKey& key : entry.animation->events) {
            if (key.time > d) break;
            if (due(key.time)) fire(key);
            // Once a callback has replaced this entry, its remaining events and completion are
            // dropped.
            if (replaced()) return;
        }
        // Track time runs on past the end, so the flag keeps completion from being reported again
        // on later updates.
        if (!entry.completed && now >= d) {
            entry.completed = true;
            completeOnce();
        }
        return;
    }
    // Looping: every pass over the animation in (prev, now], at most 1000 per update.
    const long first = static_cast<long>(std::floor(prev / d));
    // With duration 1, moving from 0.9 to 2.2 visits passes 0 to 2: completion fires at 1 and 2,
    // and a key at 0.5 fires once, at 1.5.
    const long last = std::min(static_cast<long>(std::floor(now / d)), first + 1000);
    for (long c = first; c <= last; ++c) {
        const float base = static_cast<float>(c) * d;
        for (const SkeletonEventKey& key : entry.animation->events) {
            if (due(base + key.time)) fire(key);
            if (replaced()) return;
        }
        if (base + d > prev && base + d <= now) {
            completeOnce();
            if (replaced()) return;
        }
    }
}

void SkeletonAnimationState::update(float dt) {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        std::shared_ptr<SkeletonTrackEntry> cur = tracks_[i].current;
        if (!cur) continue;
        if (cur->mixingFrom) {
            // The fade runs on the plain dt, not on the entry's timeScale. The outgoing entry
            // keeps moving so its pose does not freeze, but it skips advance() and so fires no
            // more events.
            cur->mixTime += dt;
            cur->mixingFrom->trackTime += dt * cur->mixingFrom->timeScale;
            if (cur->mixTime >= cur->mixDuration) cur->mixingFrom.reset();
        }
        advance(*cur, dt);
        // Callbacks may have changed the tracks: look them up again.
        while (i < tracks_.size() && tracks_[i].current == cur && !tracks_[i].queue.empty() &&
               cur->trackTime >= tracks_[i].queue.front()->delay) {
            // Copied before the pop, which would otherwise release the entry.
            std::shared_ptr<SkeletonTrackEntry> next = tracks_[i].queue.front();
            tracks_[i].queue.pop_front();
            begin(tracks_[i], next);
            // Going on with the new entry lets the loop start the following one too if it is
            // already due, and stops it if a start callback changed the track.
            cur = next;
        }
    }
}

void SkeletonAnimationState::apply(Skeleton& skeleton) const {
    // Bones restart from setup so that mixes do not pile up from frame to frame. Slots are not
    // reset, which keeps changes made in code until a key overwrites them.
    skeleton.setBonesToSetupPose();
    std::vector<SkeletonBonePose>& bones = skeleton.bones();
    for (const Track& t : tracks_) {
        if (!t.current) continue;
        const SkeletonTrackEntry* from = t.current->mixingFrom.get();
        if (!from) {
            applyEntry(*t.current, skeleton, 1, 1);
            continue;
        }
        // Both poses over what the lower tracks left, then blended bone by
        // bone, so that what only the old entry keyed eases back as well.
        const std::vector<SkeletonBonePose> base = bones;
        applyEntry(*from, skeleton, 1, 1);
        const std::vector<SkeletonBonePose> old = bones;
        // The old pose is saved and the bones rewound, so the new entry also starts from what the
        // lower tracks left.
        bones = base;
        const float alpha = t.current->mixDuration > 0 ? std::min(1.0f, t.current->mixTime / t.current->mixDuration) : 1;
        // Bones are written in full because the loop below blends them. Slots get alpha here, over
        // the values the old entry has just written, so its attachment stays until half of the
        // mix.
        applyEntry(*t.current, skeleton, 1, alpha);
        for (size_t i = 0; i < bones.size(); ++i) {
            // At 0.1 s of a 0.4 s mix alpha is 0.25: a rotation of 40 keyed only by the old entry,
            // over a base of 0, gives 30 and eases to 0.
            bones[i].position = mixValue(old[i].position, bones[i].position, alpha);
            bones[i].rotation = mixValue(old[i].rotation, bones[i].rotation, alpha);
            bones[i].scale = mixValue(old[i].scale, bones[i].scale, alpha);
        }
    }
    // World placements follow once, after the last track, since they depend on the final local
    // values.
    skeleton.updateWorldTransform();
}

} // namespace engine
