/*
 * Keeps the list of fingers and steps it once per frame. beginFrame() must come first: it removes
 * ended fingers, resets deltas and replays carried events, after which apply() takes the frame's
 * new ones. apply() asks mustWait() whether the event has to be held back, and otherwise routes it
 * to begin(), move() or end(). Pointers and references handed out point into fingers_, so they go
 * stale when a finger is added or removed.
 */
#include "engine/input/Touchscreen.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
const Touch kNoTouch{};
}

const Touch& Touchscreen::touch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Log::error("Input", "touch index " + std::to_string(index) + " out of range (" +
                                std::to_string(touchCount()) + " touches)");
        return kNoTouch;
    }
    return fingers_[static_cast<size_t>(index)].touch;
}

const Touch* Touchscreen::find(int id) const {
    for (const Finger& f : fingers_)
        if (f.touch.id == id) return &f.touch;
    return nullptr;
}

Touchscreen::Finger* Touchscreen::findFinger(int id) {
    for (Finger& f : fingers_)
        if (f.touch.id == id) return &f;
    return nullptr;
}

// A negative primaryId_ means there is no primary finger.
const Touch* Touchscreen::primary() const { return primaryId_ < 0 ? nullptr : find(primaryId_); }

void Touchscreen::beginFrame(double now) {
    std::erase_if(fingers_, [this](const Finger& f) {
        if (!f.touch.ended()) return false;
        if (f.touch.id == primaryId_) primaryId_ = -1;
        return true;
    });
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.delta = {};
        f.frameStart = f.touch.position;
    }
    // Swapped out first because apply() may carry events again. A down, up, down of one id in one
    // frame shows Began, then Ended in the next frame while the last down waits, and Began again
    // in the third.
    std::vector<TouchInput> carried;
    carried.swap(carried_);
    waiting_.clear();
    for (const TouchInput& event : carried) apply(event, now);
}

bool Touchscreen::mustWait(const TouchInput& event) const {
    if (waiting_.count(event.id)) return true;
    const Touch* t = find(event.id);
    if (!t) return false;
    bool ending = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    if (ending && t->phase == TouchPhase::Began) return true;
    if (event.phase == TouchPhase::Began && t->ended()) return true;
    return false;
}

void Touchscreen::apply(const TouchInput& event, double now) {
    if (mustWait(event)) {
        waiting_.insert(event.id);
        carried_.push_back(event);
        return;
    }
    Finger* f = findFinger(event.id);
    switch (event.phase) {
    case TouchPhase::Began:
        if (f) {
            Log::warning("Input", "touch " + std::to_string(event.id) + " began while already down; taken as a move");
            move(*f, event.position);
        } else {
            begin(event, now);
        }
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (!f || f->touch.ended()) {
            Log::warning("Input", "move of touch " + std::to_string(event.id) + " that is not down; ignored");
            break;
        }
        move(*f, event.position);
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (!f || f->touch.ended()) {
            Log::warning("Input", "end of touch " + std::to_string(event.id) + " that is not down; ignored");
            break;
        }
        end(*f, event, now);
        break;
    }
}

void Touchscreen::begin(const TouchInput& event, double now) {
    Finger f;
    f.touch.id = event.id;
    f.touch.position = event.position;
    f.touch.startPosition = event.position;
    f.touch.phase = TouchPhase::Began;
    f.touch.startTime = now;
    // lastTap_.time starts far in the past, so the first touch gets a count of 1.
    bool continuesTap = now - lastTap_.time <= tapTime_ &&
                        Vec2::distance(event.position, lastTap_.position) <= tapRadius_;
    f.touch.tapCount = continuesTap ? lastTap_.count + 1 : 1;
    f.frameStart = event.position;
    // A finger that lands while another is held doesn't take over as primary later, even once the
    // primary lifts.
    bool othersDown = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& g) { return !g.touch.ended(); });
    if (primaryId_ < 0 && !othersDown) primaryId_ = event.id;
    fingers_.push_back(f);
}

void Touchscreen::move(Finger& finger, Vec2 position) {
    Touch& touch = finger.touch;
    if (position == touch.position) return;
    // Measured from the frame start, so several moves add up: going from 10 to 14 to 20 leaves a
    // delta of 10, not 6.
    touch.delta = position - finger.frameStart;
    touch.position = position;
    // Began has to last its whole frame, so a move doesn't replace it.
    if (touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
}

void Touchscreen::end(Finger& finger, const TouchInput& event, double now) {
    // The last stretch still counts towards the delta and the tap radius; a Moved phase set by
    // this call is overwritten below.
    move(finger, event.position);
    Touch& touch = finger.touch;
    touch.phase = event.phase;
    bool isTap = event.phase == TouchPhase::Ended && now - touch.startTime <= tapTime_ &&
                 Vec2::distance(touch.position, touch.startPosition) <= tapRadius_;
    if (isTap) lastTap_ = {touch.position, now, touch.tapCount};
}

} // namespace engine
