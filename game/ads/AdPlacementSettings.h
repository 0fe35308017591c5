#pragma once
// One place in the game where an advert may appear: its location, one unit
// (or a regular unit followed by a native one), its show limits (shows in a
// time window, finished levels since the last show) and the times of its
// past shows, kept in the settings under uniqueId + "_times" (the newest 11
// are read back at start). Main thread only.

#include "game/ads/AdLocation.h"

#include "engine/core/FieldCodec.h"
#include "engine/util/DateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class AdUnitId;

class AdPlacementSettings : public std::enable_shared_from_this<AdPlacementSettings> {
public:
    using Location = AdLocation;

    struct AdLimit {
        enum class LimitType { MaxNumberInTimeFrame = 0, MaxNumberInLevelFrame = 1 };
        LimitType limitType = LimitType::MaxNumberInTimeFrame;
        int numOfImpressions = 0;
        int timeLimit = 0; // seconds
        int levelNumberLimit = 0;
    };

    static constexpr std::size_t kTimesKept = 11;

    std::string remoteConfigId;
    std::string uniqueId;
    bool isEnabled = true;
    std::vector<std::shared_ptr<AdUnitId>> adUnitIds;
    bool nativeIsFirst = false;
    Location location = Location::Start;
    std::vector<AdLimit> limitConditions;
    bool allLimitsMustBeOk = true;
    std::vector<engine::DateTime> timesWhenShown; // local times, oldest first
    int numOfLevelsShown = 0;

    void LoadTimes();
    void DidShowAd();
    void SaveTimes() const;
    bool CanShowAd() const;
    bool CheckLimit(const AdLimit& limit) const;
    void LevelDone() { ++numOfLevelsShown; }

    bool IsInterstitial() const;
    bool IsBanner() const;
    bool IsRewarded() const;
    bool IsRewardedInterstitial() const;
    bool IsAppOpen() const;

    void TryAndShowInterstitial();
    void TryAndShowBanner();
    void HideBanner();
    bool TryAndShowRewarded();
    bool TryAndShowRewardedInterstitial();
    void TryAndShowAppOpen();

    engine::DateTime GetNextAvailableTime() const;
    void CheckIfEnabled();

    engine::Json ToJson() const;
    std::string GetJson() const;
    // Reads the document into a default placement and takes its settings
    // (not its units or show times), then reloads the show times.
    void LoadFromJson(const std::string& text);
    void ApplyJson(const engine::Json& document);

private:
    bool showFirstReady();
    // The show T the first time limit counts from; null when the limit passes without one.
    const engine::DateTime* windowStart(const AdLimit& limit) const;
};

} // namespace game
