#pragma once
// Hands results of the platform services back to the game: the work runs on
// the main thread from the running frame loop's queue, never inside the
// call that posted it. `frames` > 0 runs it that many frames later. Without
// a running frame loop the work is dropped and a line is logged.

#include <functional>

namespace platform {

void postToMainThread(std::function<void()> work, int frames = 0);

} // namespace platform
