#pragma once
// Ads for tests: start-up, loads and the reward are scripted; calls are
// counted per format. A full-screen ad closes when its answer is delivered.

#include "platform/ads/Ads.h"
#include "platform/doubles/Scripted.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class AdsDouble : public Ads {
public:
    // Script.
    Scripted initializeAnswer;
    Scripted loadAnswer;
    Scripted showAnswer; // its delay is how long a full-screen ad stays
    bool rewardPaid = true;
    std::optional<AdPaidValue> paidValue; // carried by every shown ad
    // Record.
    int initializeCalls = 0;
    std::array<int, 3> loadCalls{};
    std::array<int, 3> showCalls{};
    int hideBannerCalls = 0;
    std::vector<AudienceAdEvent> audienceEvents;
    std::optional<bool> personalisedConsent;

    int loads(AdFormat f) const { return loadCalls[static_cast<size_t>(f)]; }
    int shows(AdFormat f) const { return showCalls[static_cast<size_t>(f)]; }

    void initialize(std::function<void(bool)> done) override;
    bool initialized() const override { return initialized_; }
    void load(AdFormat format, std::function<void(bool)> loaded) override;
    bool isLoaded(AdFormat format) const override { return loaded_[static_cast<size_t>(format)]; }
    void show(AdFormat format, std::function<void(const AdResult&)> closed) override;
    void hideBanner() override;
    bool bannerShown() const override { return bannerShown_; }
    bool fullScreenShowing() const override { return *fullScreen_ > 0; }
    void setConsent(bool personalised, bool) override { personalisedConsent = personalised; }
    void logAudienceAdEvent(const AudienceAdEvent& event) override { audienceEvents.push_back(event); }

private:
    bool initialized_ = false;
    bool bannerShown_ = false;
    std::array<bool, 3> loaded_{};
    std::shared_ptr<int> fullScreen_ = std::make_shared<int>(0); // shared with posted closes
};

} // namespace platform
