/*
 * Simulates the two steps of a review: a successful request hands out the next number from
 * lastInfo_, and a launch accepts only numbers already handed out. Each step settles and logs its
 * result at once, then answer() queues the callback for the main thread.
 */
#include "platform/device/LocalStoreReview.h"

#include "engine/log/Log.h"
#include "platform/core/MainThread.h"

namespace platform {

namespace {

constexpr const char* kTag = "LocalReview";

void answer(std::function<void(const ReviewAnswer&)> done, ReviewAnswer result, int frames) {
    postToMainThread(
        [done = std::move(done), result = std::move(result)] {
            if (done) done(result);
        },
        frames);
}

} // namespace

LocalStoreReview::LocalStoreReview(const Json& section)
    : requestError_(profileValue<std::string>(section, "requestError", "")),
      launchError_(profileValue<std::string>(section, "launchError", "")),
      launchFrames_(profileValue(section, "launchFrames", 120)) {}

void LocalStoreReview::requestReviewFlow(std::function<void(const ReviewAnswer&)> done) {
    ReviewAnswer result;
    if (requestError_.empty()) {
        result.ok = true;
        // Numbers begin at 1, so the 0 left in a failed answer can't be launched.
        result.info = ++lastInfo_;
        engine::Log::info(kTag, "review flow requested");
    } else {
        result.error = requestError_;
        engine::Log::info(kTag, "review flow request fails: " + requestError_);
    }
    answer(std::move(done), std::move(result), 0);
}

void LocalStoreReview::launchReviewFlow(int info, std::function<void(const ReviewAnswer&)> done) {
    ReviewAnswer result;
    // After two requests, 1 and 2 are accepted while 0 and 3 are not. A number is not used up by a
    // launch.
    if (info <= 0 || info > lastInfo_) {
        result.error = "InvalidRequest";
    } else if (!launchError_.empty()) {
        result.error = launchError_;
    } else {
        result.ok = true;
    }
    engine::Log::info(kTag, result.ok ? "review flow launched" : "review flow launch fails: " + result.error);
    // Taken before result is moved away below. Failures are answered without the launch delay.
    int frames = result.ok ? launchFrames_ : 0;
    answer(std::move(done), std::move(result), frames);
}

} // namespace platform
