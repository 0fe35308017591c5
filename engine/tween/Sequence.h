#pragma once
// Tweens played on one timeline. append() puts a tween after everything so
// far, join() runs it with the one appended last, insert() places it at a
// time; intervals and callbacks take places on the timeline too. The
// sequence takes the tweens over from the manager (add them in the frame
// they are made, before they start); its own ease is Linear by default.
//
// A child reads its start value when the timeline first reaches it, so a
// move appended after another move starts where the first one ended.
// Restart and yoyo loops play the timeline again or backwards (children are
// set back in reverse order); Incremental loops play like Restart. A child
// whose target is destroyed drops out; the rest of the sequence goes on.

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();

    Sequence& append(Tween& tween);
    Sequence& join(Tween& tween);
    Sequence& insert(float time, Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(Callback fn);
    Sequence& insertCallback(float time, Callback fn);

    bool targets(ObjectId target) const override;

protected:
    bool begin() override { return true; }
    bool apply(float f, int loop) override;

private:
    struct Entry {
        double start;
        std::shared_ptr<Tween> tween;
    };
    struct Call {
        double time;
        Callback fn;
    };
    void place(double start, Tween& tween);
    void grow(double end);

    std::vector<Entry> entries_;
    std::vector<Call> calls_;
    double length_ = 0;
    double lastAppendStart_ = 0;
    double playhead_ = -1; // timeline position last applied; -1 before the first
};

} // namespace engine
