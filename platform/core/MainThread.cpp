#include "platform/core/MainThread.h"

#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"

namespace platform {

void postToMainThread(std::function<void()> work, int frames) {
    engine::FrameLoop* loop = engine::FrameLoop::current();
    if (!loop) {
        engine::Log::warning("Platform", "no running frame loop: a service result is dropped");
        return;
    }
    if (frames <= 0) {
        loop->mainThread().post(std::move(work));
        return;
    }
    // Each drain re-posts for the next frame until the count is used up.
    loop->mainThread().post([work = std::move(work), frames]() mutable { postToMainThread(std::move(work), frames - 1); });
}

} // namespace platform
