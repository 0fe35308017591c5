#pragma once
// How a test double answers one kind of asynchronous call: succeed or fail,
// delivered on the main thread after `delayFrames` more frames (0: the next
// drain of the queue, as a real service would).

#include "platform/core/MainThread.h"

#include <functional>

namespace platform {

struct Scripted {
    bool succeed = true;
    int delayFrames = 0;

    static Scripted success(int delayFrames = 0) { return {true, delayFrames}; }
    static Scripted failure(int delayFrames = 0) { return {false, delayFrames}; }

    void deliver(std::function<void()> work) const { postToMainThread(std::move(work), delayFrames); }
    // Hands the success flag to `done`.
    void answer(std::function<void(bool)> done) const {
        deliver([done = std::move(done), ok = succeed] {
            if (done) done(ok);
        });
    }
};

} // namespace platform
