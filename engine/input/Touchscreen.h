#pragma once
// The fingers on the screen, updated once per frame from touch events.
//
// A finger reports Began in its first frame, then Moved or Stationary, and
// Ended (or Canceled) for exactly one frame before it is removed. Events that
// cannot show in the current frame without losing a phase (an end in the
// frame the finger began, a new begin of an id that ended this frame) are
// carried over to the next frame, together with every later event for that
// id, so a quick tap still shows Began and then Ended.
//
// A finger counts as a tap when it ends within tapTime of beginning and
// within tapRadius of where it began; a finger that begins within tapTime of
// the last tap and within tapRadius of it continues its tap count.

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <set>
#include <vector>

namespace engine {

class Touchscreen {
public:
    // Fingers in the order they came down.
    int touchCount() const { return static_cast<int>(fingers_.size()); }
    // An out-of-range index logs an error and returns an ended, id -1 touch.
    const Touch& touch(int index) const;
    const Touch* find(int id) const;
    // The finger that came down while no other was down, until it is removed.
    const Touch* primary() const;

    void setTapTime(float seconds) { tapTime_ = seconds; }
    void setTapRadius(float pixels) { tapRadius_ = pixels; }

    // Drops fingers that ended last frame, makes the rest Stationary and
    // applies the events carried over from last frame.
    void beginFrame(double now);
    // Applies the event now, or carries it to the next frame.
    void apply(const TouchInput& event, double now);

private:
    struct Finger {
        Touch touch;
        Vec2 frameStart; // position when the frame began, for the delta
    };

    Finger* findFinger(int id);
    bool mustWait(const TouchInput& event) const;
    void begin(const TouchInput& event, double now);
    static void move(Finger& finger, Vec2 position);
    void end(Finger& finger, const TouchInput& event, double now);

    struct Tap {
        Vec2 position;
        double time = -1e9;
        int count = 0;
    };

    std::vector<Finger> fingers_;
    std::vector<TouchInput> carried_;
    std::set<int> waiting_; // ids with events carried to the next frame
    int primaryId_ = -1;
    Tap lastTap_;
    float tapTime_ = 0.5f;
    float tapRadius_ = 30.0f;
};

} // namespace engine
