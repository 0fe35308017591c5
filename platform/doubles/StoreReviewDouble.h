#pragma once
// The review flow for tests: each step answers as scripted (a failure
// carries `error`); requests and launches are counted.

#include "platform/device/StoreReview.h"
#include "platform/doubles/Scripted.h"

#include <vector>

namespace platform {

class StoreReviewDouble : public StoreReview {
public:
    // Script.
    Scripted requestAnswer = Scripted::success();
    Scripted launchAnswer = Scripted::success();
    std::string error = "ScriptedError";
    // Record.
    int requests = 0;
    std::vector<int> launchedInfos;

    void requestReviewFlow(std::function<void(const ReviewAnswer&)> done) override {
        ++requests;
        reply(requestAnswer, requests, std::move(done));
    }
    void launchReviewFlow(int info, std::function<void(const ReviewAnswer&)> done) override {
        launchedInfos.push_back(info);
        reply(launchAnswer, info, std::move(done));
    }

private:
    void reply(const Scripted& how, int info, std::function<void(const ReviewAnswer&)> done) const {
        ReviewAnswer result{how.succeed, how.succeed ? "" : error, info};
        how.deliver([done = std::move(done), result] {
            if (done) done(result);
        });
    }
};

} // namespace platform
