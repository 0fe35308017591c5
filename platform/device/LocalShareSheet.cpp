/*
 * Logs the share and queues the success answer instead of calling done directly; an empty done is
 * accepted and skipped.
 */
#include "platform/device/LocalShareSheet.h"

#include "engine/log/Log.h"
#include "platform/core/MainThread.h"

namespace platform {

void LocalShareSheet::share(const std::string& text, const std::string& url, std::function<void(bool)> done) {
    engine::Log::info("LocalShare", "share: " + text + (url.empty() ? "" : " " + url));
    postToMainThread([done = std::move(done)] {
        if (done) done(true);
    });
}

} // namespace platform
