#pragma once
// A unit of the other ad region's networks: it never has an ad, and load,
// show and hide do nothing; initialising only clears its two ready flags.

#include "game/ads/AdUnitId.h"

#include <cstdint>

namespace game {

class AdUnitId_Russian : public AdUnitId {
public:
    std::string adUnitIdYandex;
    std::uint32_t adUnitIdMyTarget = 0;
    bool isReadyYandex = false;
    bool isReadyMytarget = false;

    void InitializeAd() override {
        isReadyYandex = false;
        isReadyMytarget = false;
    }
    bool HasAdReady() const override { return false; }
    void LoadAd() override {}
    void ShowAd(const std::shared_ptr<AdPlacementSettings>&) override {}
    void HideAd() override {}
};

} // namespace game
