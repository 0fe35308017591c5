/*
 * Scripted ads whose own state changes at once, inside the call, while the callback goes out
 * through the matching scripted answer. A full-screen ad counts as showing from show until that
 * answer is delivered.
 */
#include "platform/doubles/AdsDouble.h"

namespace platform {

void AdsDouble::initialize(std::function<void(bool)> done) {
    ++initializeCalls;
    initialized_ = initializeAnswer.succeed;
    initializeAnswer.answer(std::move(done));
}

void AdsDouble::load(AdFormat format, std::function<void(bool)> loaded) {
    ++loadCalls[static_cast<size_t>(format)];
    loaded_[static_cast<size_t>(format)] = loadAnswer.succeed;
    loadAnswer.answer(std::move(loaded));
}

void AdsDouble::show(AdFormat format, std::function<void(const AdResult&)> closed) {
    ++showCalls[static_cast<size_t>(format)];
    AdResult result;
    result.shown = showAnswer.succeed;
    if (!result.shown) result.error = "scripted failure";
    else result.paid = paidValue;
    // A failed banner show also clears a banner that was up.
    if (format == AdFormat::Banner) {
        bannerShown_ = result.shown;
    } else if (result.shown) {
        // The ad is used up, so isLoaded is false until the next load that succeeds.
        loaded_[static_cast<size_t>(format)] = false;
        result.rewardPaid = format == AdFormat::Rewarded && rewardPaid;
        ++*fullScreen_;
    }
    bool fullScreen = format != AdFormat::Banner && result.shown;
    // The lambda shares the counter instead of holding this, so a close delivered after the double
    // is gone still has a valid counter to lower.
    showAnswer.deliver([showing = fullScreen_, closed = std::move(closed), result, fullScreen] {
        if (fullScreen) --*showing;
        if (closed) closed(result);
    });
}

void AdsDouble::hideBanner() {
    ++hideBannerCalls;
    bannerShown_ = false;
}

} // namespace platform
