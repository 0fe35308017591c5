#pragma once
// The ads network: start-up, then per format load and show. A banner stays
// on screen until hidden; an interstitial or rewarded ad covers the screen
// until it closes, and a rewarded one says whether its reward was earned.
// A shown ad may carry the network's paid value. Preload pools keep ads of
// one format loaded per placement id and refill after each show. Results
// come back on the main thread, never inside the call.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

// What the network says one shown ad earned.
struct AdPaidValue {
    std::int64_t micros = 0;
    std::string currency = "USD";
    int precision = 0;   // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
    std::string adapter; // the mediation adapter that served the ad; empty when unknown
};

struct AdResult {
    bool shown = false;
    bool rewardPaid = false; // rewarded ads only
    std::string error;
    std::optional<AdPaidValue> paid;
};

// One paid ad for the ad-audience service.
struct AudienceAdEvent {
    std::string unitId, name, source;
    std::int64_t watchSeconds = 0;
    bool rewarded = false;
    std::string network, channel;
    double usd = 0;
    std::string currency, extra;
};

struct PreloadCallbacks {
    std::function<void()> loaded, failed, exhausted;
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

    // The consent step's answer, passed on to the networks.
    virtual void setConsent(bool personalised, bool underAge);
    virtual void logAudienceAdEvent(const AudienceAdEvent& event);

    // Preload pools. Starting one fills it through load(); false when the id
    // is empty or its pool runs already.
    virtual bool startPreload(AdFormat format, const std::string& id, const std::string& unit, int buffer,
                              PreloadCallbacks callbacks);
    virtual bool isPreloaded(AdFormat format, const std::string& id) const;
    // Takes one ad out of the pool and shows it; false when the pool is empty.
    virtual bool showPreloaded(AdFormat format, const std::string& id, std::function<void(const AdResult&)> closed);
    virtual void destroyPreloads(AdFormat format);

private:
    struct Pool {
        AdFormat format = AdFormat::Interstitial;
        int buffer = 1;
        int ready = 0;
        PreloadCallbacks callbacks;
    };
    using Key = std::pair<AdFormat, std::string>; // pools of each format have their own ids
    using Pools = std::map<Key, Pool>;
    void fill(const Key& key);

    std::shared_ptr<Pools> pools_ = std::make_shared<Pools>(); // shared with posted loads
};

} // namespace platform
