#pragma once
// Runs the store's in-app review through platform::services(): request a
// flow, then launch it. For a request from the settings, the store's page of
// the app opens instead when either step fails or the launched flow ended
// less than 1.5 s (unscaled game time) after the request: a flow that ends
// that fast was not shown. A request from elsewhere never falls back.
// One review runs at a time; start() drops the one running. Main thread.

#include "platform/device/Links.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class ReviewEnd {
    Launched,  // the flow ran and took long enough to have been shown
    StorePage, // fell back to the store page
    Failed,    // a step failed or ended fast, without a fallback
};

class ReviewFlow {
public:
    static constexpr double kShownSeconds = 1.5;

    ReviewFlow();
    ~ReviewFlow();
    ReviewFlow(const ReviewFlow&) = delete;
    ReviewFlow& operator=(const ReviewFlow&) = delete;

    // `packageName`: the app's own package id, for the store page.
    // `origin`: passed on to the store page link.
    void start(const std::string& packageName, bool fromSettings, CallOrigin origin,
               std::function<void(ReviewEnd)> done = {});
    bool running() const;

private:
    struct Run;
    std::shared_ptr<Run> run_;
};

} // namespace platform
