#pragma once
// Ads of a desktop run, from the profile's "ads" section:
//   "available": bool (start-up succeeds, default true),
//   "fill": bool (loads succeed, default true),
//   "placeholderFrames": frames a full-screen ad stays up (default 60),
//   "rewardPaid": bool (a rewarded ad that closes pays, default true),
//   "paidMicros": what each shown ad earned, in micros (default 1500),
//   "currency": the currency of that value (default "USD").
// A full-screen ad is an AdPlaceholder over the screen while it "shows"
// (fullScreenShowing() is true); then it closes and pays its reward. A
// shown banner is an AdPlaceholder strip along the bottom until hidden.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "platform/ads/Ads.h"
#include "platform/core/DeviceProfile.h"

#include <array>
#include <memory>

namespace platform {

class LocalAds : public Ads {
public:
    explicit LocalAds(const Json& section);

    void initialize(std::function<void(bool)> done) override;
    bool initialized() const override { return initialized_; }
    void load(AdFormat format, std::function<void(bool)> loaded) override;
    bool isLoaded(AdFormat format) const override { return loaded_[index(format)]; }
    void show(AdFormat format, std::function<void(const AdResult&)> closed) override;
    void hideBanner() override;
    bool bannerShown() const override { return bannerShown_; }
    bool fullScreenShowing() const override { return *fullScreen_; }

private:
    static size_t index(AdFormat format) { return static_cast<size_t>(format); }

    bool available_ = true, fill_ = true, rewardPaid_ = true;
    int placeholderFrames_ = 60;
    AdPaidValue paid_;
    bool initialized_ = false;
    bool bannerShown_ = false;
    engine::Handle<engine::GameObject> bannerOverlay_;
    std::array<bool, 3> loaded_{};
    // Shared with the posted close, which may run after this is gone.
    std::shared_ptr<bool> fullScreen_ = std::make_shared<bool>(false);
};

} // namespace platform
