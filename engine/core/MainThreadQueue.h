#pragma once
// A thread-safe queue of work for the main thread. Any thread may post; the
// frame drains it once per frame, in posting order. Work posted while draining
// runs in the next frame.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void post(std::function<void()> work);
    // Runs what was queued before the call. Returns how many items ran.
    size_t drain();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

} // namespace engine
