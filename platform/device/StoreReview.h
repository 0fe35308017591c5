#pragma once
// The store's in-app review: request a review flow, then launch it with the
// information the request gave. Answers arrive on the main thread in a later
// drain; neither tells whether the player saw the review.

#include <functional>
#include <string>

namespace platform {

struct ReviewAnswer {
    bool ok = false;
    std::string error; // the error's name when not ok
    int info = 0;      // from a request: what the launch needs
};

class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual void requestReviewFlow(std::function<void(const ReviewAnswer&)> done) = 0;
    virtual void launchReviewFlow(int info, std::function<void(const ReviewAnswer&)> done) = 0;
};

} // namespace platform
