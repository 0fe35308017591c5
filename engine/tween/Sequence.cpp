/*
 * Drives child tweens and callbacks from one playhead instead of their own clocks. The building
 * calls record start times and grow the length, which the base class reads as its duration. Each
 * step reaches apply() as a fraction, which becomes a timeline position, and the children crossed
 * on the way there are set with goTo().
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

Sequence::Sequence() : Tween(0) { setEase(Ease::Linear); }

void Sequence::grow(double end) {
    length_ = std::max(length_, end);
    duration_ = static_cast<float>(length_);
}

void Sequence::place(double start, Tween& tween) {
    if (tween.isStarted() || tween.inSequence() || tween.loops() < 0) {
        Log::error("Tween", "a sequence takes only new, finite tweens that are in no other sequence");
        return;
    }
    tween.inSequence_ = true;
    entries_.push_back({start, tween.shared_from_this()});
    // The length is measured now, so a child's delay, duration and loops must be set before it is
    // placed.
    grow(start + tween.fullDuration());
}

Sequence& Sequence::append(Tween& tween) {
    // Saved before place() grows the length: after 1 s, a 0.5 s tween starts at 1, and so does a
    // following join().
    lastAppendStart_ = length_;
    place(length_, tween);
    return *this;
}

Sequence& Sequence::join(Tween& tween) {
    place(lastAppendStart_, tween);
    return *this;
}

Sequence& Sequence::insert(float time, Tween& tween) {
    place(std::max(0.0f, time), tween);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    lastAppendStart_ = length_;
    grow(length_ + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::appendCallback(Callback fn) {
    calls_.push_back({length_, std::move(fn)});
    return *this;
}

Sequence& Sequence::insertCallback(float time, Callback fn) {
    calls_.push_back({std::max(0.0f, time), std::move(fn)});
    grow(std::max(0.0f, time));
    return *this;
}

bool Sequence::targets(ObjectId target) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.tween->targets(target); });
}

bool Sequence::apply(float f, int /*loop*/) {
    const double to = std::clamp(static_cast<double>(f), 0.0, 1.0) * length_;
    const double from = playhead_;
    const double lo = std::min(from, to), hi = std::max(from, to);
    // Only children whose span the playhead moved through are set.
    auto crossed = [&](const Entry& e) { return e.start <= hi && e.start + e.tween->fullDuration() >= lo; };
    // A child at 1 lasting 0.5, passed by a step from 0.9 to 1.8, gets 0.8 clamped to 0.5 and so
    // finishes.
    auto place = [&](Entry& e) { e.tween->goTo(std::clamp(to - e.start, 0.0, e.tween->fullDuration())); };
    if (to >= from) {
        for (Entry& e : entries_)
            if (crossed(e)) place(e);
        for (Call& c : calls_)
            if (c.fn && (c.time > from || (from < 0 && c.time <= 0)) && c.time <= to) c.fn();
    } else {
        // Later children go back first, so the earlier of two moving the same value has the last
        // word. Unstarted ones are skipped, as goTo() could start them.
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->tween->isStarted() && crossed(*it)) place(*it);
    }
    playhead_ = to;
    return true;
}

} // namespace engine
