#pragma once
// The review flow on a desktop, from the profile's "review" section:
//   "requestError", "launchError": the error name the step answers with
//   (default none: it succeeds), "launchFrames": frames the launched flow
//   takes to end (default 120). A launch with information no request gave
//   fails with "InvalidRequest". Each step is logged.

#include "platform/core/DeviceProfile.h"
#include "platform/device/StoreReview.h"

namespace platform {

class LocalStoreReview : public StoreReview {
public:
    explicit LocalStoreReview(const Json& section);

    void requestReviewFlow(std::function<void(const ReviewAnswer&)> done) override;
    void launchReviewFlow(int info, std::function<void(const ReviewAnswer&)> done) override;

private:
    std::string requestError_;
    std::string launchError_;
    int launchFrames_ = 120;
    int lastInfo_ = 0;
};

} // namespace platform
