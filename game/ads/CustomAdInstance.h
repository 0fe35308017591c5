#pragma once
// The base of the format wrappers: the component on a unit's own object
// that loads, shows and hides ads of one format through the ads network and
// reports back to its unit. The base keeps the unit's ready flag and passes
// the reports on; a shown ad mutes the game and skips the next app-open ad.

#include "game/ads/AdRevenueReport.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "platform/ads/Ads.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

class AdUnitId;

class CustomAdInstance : public engine::Behaviour {
public:
    std::weak_ptr<AdUnitId> adUnit;

    virtual void Load(const std::shared_ptr<AdUnitId>& unit);
    virtual void Show() {}
    virtual void Hide() {}
    virtual void AdLoadedVideo();
    virtual void AdLoaded();
    virtual void AdFailedToLoad();
    virtual void AdShown();
    virtual void AdClosed();

    // The live-ops video has loaded: raises Constants::kinoaVideoLoadedEvent when it exists.
    static void InvokeKinoaEventDelayed();

protected:
    std::shared_ptr<AdUnitId> unit() const { return adUnit.lock(); }
    // The flags every flag-driven wrapper handles first, each cleared: loaded
    // (a video's load wakes a waiting request), load failed, opened.
    void HandleLoadAndOpenFlags(bool& loaded, bool& failed, bool& opened, bool video);
    // A new load of the same unit after the delay (game time).
    engine::Routine ReloadAfter(float seconds);
    // The paid flag: the kept value goes to the revenue report.
    void HandlePaidFlag(bool& paid, const std::optional<platform::AdPaidValue>& value, AdRevenueReport::GameAdType type,
                        const std::string& fallbackName, bool rewarded, bool rollUp);
    static platform::Ads& ads();
};

} // namespace game
