#pragma once
// The no-banner period bought with a rewarded video: it starts now and
// lasts the offer item's hours; start and end are Unix seconds stored as
// 64-bit values ("disableBannerTimeStart", "disableBannerTimeEnd") and the
// period runs while now is not past the end. It also decides when the
// remove-banner offer is made instead of the failed remove-ads purchase.

#include "game/ads/AdsStatics.h"
#include "game/economy/PurchasableItem.h"

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <optional>

namespace game {

class RemoveBannerForXController : public engine::Behaviour {
public:
    static constexpr const char* kStartKey = "disableBannerTimeStart";
    static constexpr const char* kEndKey = "disableBannerTimeEnd";

    static inline engine::Handle<RemoveBannerForXController>& instance = adsStatics.removeBannerForXController;

    std::optional<PurchasableItem> removeAdsForXItem;
    std::int64_t timeStart = 0;
    std::int64_t timeEnd = 0;

    void awake() override { instance = this; }
    void onDestroy() override;

    bool ShouldShowOffer() const;
    void ActivateRemoveBannerForXOffer();
    void RemoveBanner();
    bool IsRemoveBannerActive() const;
    bool IsOfferEnabled() const;
    bool IsVideoAvailable() const;
    std::int64_t GetEndTime() const;

    // 64-bit values as two 32-bit halves under key + "_lowBits" / "_highBits".
    static void StoreLong(const char* key, std::int64_t value);
    static std::int64_t ReadLong(const char* key);
};

} // namespace game
