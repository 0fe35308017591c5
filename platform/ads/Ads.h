#pragma once
// The ads network: start-up, then per format load and show. A banner stays
// on screen until hidden; an interstitial or rewarded ad covers the screen
// until it closes, and a rewarded one says whether its reward was earned.
// Results come back on the main thread, never inside the call.

#include <functional>
#include <string>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdResult {
    bool shown = false;
    bool rewardPaid = false; // rewarded ads only
    std::string error;
};

class Ads {
public:
    virtual ~Ads() = default;

    virtual void initialize(std::function<void(bool)> done) = 0;
    virtual bool initialized() const = 0;
    virtual void load(AdFormat format, std::function<void(bool)> loaded) = 0;
    virtual bool isLoaded(AdFormat format) const = 0;
    // Full-screen formats: `closed` runs when the ad is gone (a loaded ad is
    // used up). Banner: shows it, `closed` runs at once with shown set.
    virtual void show(AdFormat format, std::function<void(const AdResult&)> closed) = 0;
    virtual void hideBanner() = 0;
    virtual bool bannerShown() const = 0;
    virtual bool fullScreenShowing() const = 0;
};

} // namespace platform
