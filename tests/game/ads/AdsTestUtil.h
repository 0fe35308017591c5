#pragma once
// A running engine for the ads tests: the ads network is the double, and
// `run` lets game time and the clock pass together.
#include "support/LevelTestUtil.h"

#include "game/ads/AdPlacementSettings.h"
#include "game/ads/AdUnitId.h"
#include "game/ads/AdsManager.h"

#include <memory>

namespace ads_test {

using game::AdLocation;
using game::AdPlacementSettings;
using game::AdUnitId;
using Limit = AdPlacementSettings::AdLimit;
using LimitType = Limit::LimitType;

class AdsFixture : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
    // Frames of 1/60 s with the clock moving along.
    void run(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    static std::shared_ptr<AdUnitId> unit(const std::string& id, AdUnitId::AdType type) {
        auto u = std::make_shared<AdUnitId>();
        u->uniqueId = u->remoteConfigId = u->adUnitIdAndroid = id;
        u->adType = type;
        return u;
    }
    static std::shared_ptr<AdPlacementSettings> placement(AdLocation location, std::vector<std::shared_ptr<AdUnitId>> units,
                                                          std::vector<Limit> limits = {}) {
        auto p = std::make_shared<AdPlacementSettings>();
        p->uniqueId = p->remoteConfigId = "p_" + engine::enumName(location);
        p->location = location;
        p->adUnitIds = std::move(units);
        p->limitConditions = std::move(limits);
        return p;
    }
    // An ads manager whose network has started and whose units have their wrappers.
    game::AdsManager* startedManager() {
        auto* ads = add<game::AdsManager>("Ads");
        frames(1);
        ads->InitializeAds();
        run(2.5);
        return ads;
    }
};

} // namespace ads_test
