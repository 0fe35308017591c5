#pragma once
// The older offers: three paid packs (starter, standard, temporary), the
// shop-wide coupon and discount, and two rewarded-video offers. A timed
// offer starts when its rules allow (enabled, not running, cool-off over,
// starts left, level reached), runs for its duration and then ends; its
// start time, cool-off end, start count and end marker are stored, so a run
// survives a restart until its end time. The controller answers which
// offer dialog is due and formats an offer's time left; it never shows a
// dialog itself. Dates are local, stored as the decimal text of their
// binary form. Main thread only.

#include "game/liveops/LiveOpsStatics.h"
#include "game/offers/packs/OfferPackItem.h"
#include "game/offers/packs/SpecialOfferType.h"
#include "game/shop/SpecialOfferCoupon.h"
#include "game/shop/SpecialOfferDiscount.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/util/DateTime.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

class SpecialOfferController : public engine::Behaviour {
public:
    using SpecialOfferType = game::SpecialOfferType;
    using SpecialOfferOrigin = game::SpecialOfferOrigin;

    // The stored keys of one timed offer; runningFlag only for coupon and discount.
    struct Keys {
        const char* start;
        const char* coolOff;
        const char* count;
        const char* shown;
        const char* endMarker;
        const char* runningFlag;
    };
    // This run's times of a timed offer (local).
    struct Run {
        engine::DateTime activation, termination, forbiddenUntil;
    };

    static inline engine::Handle<SpecialOfferController>& instance = liveOpsStatics.specialOfferController;

    SpecialOfferOrigin specialOfferOrigin = SpecialOfferOrigin::Default;
    OfferPackItem standard_pack, s_offer_rv_non_watchers, bckup_rv_offer, starterPack, tempPack;
    SpecialOfferCoupon specialOfferCoupon;
    SpecialOfferDiscount specialOfferDiscount;
    bool allowUpdate = false;
    bool show_backup_dialog_only_on_level_done = false;
    engine::Event<> specOfferCouponExpiredEvent;
    engine::Event<> specOfferDiscountExpiredEvent;
    // Standard-pack shop cards hidden while that pack does not run.
    std::vector<engine::Handle<engine::GameObject>> specialShopCards;

    SpecialOfferController() { s_offer_rv_non_watchers.activateOnLevel = 4; }

    static const Keys& keysOf(SpecialOfferType type); // a timed type
    static bool isTimed(SpecialOfferType type);

    void awake() override;
    void update() override;

    void ActivateStarterPack();
    void ActivateStandardPack();
    void ActivateTempPack();
    void ActivateSpecialOfferCoupon();
    void ActivateSpecialOfferDiscount();
    void ActivateSpecialOffer(SpecialOfferType type);
    void ForceActivateSpecialOfferStarter();
    void ForceActivateSpecialOffer();
    void ForceActivateSpecialOfferTemp();
    void ActivateNonWatchers();
    void ActivateBckupOffer();
    void Cancelled_In_app_Offer() { ActivateBckupOffer(); }

    void DeactivateSpecialOffer(SpecialOfferType type);
    void DeactivateNonWatchers() { s_offer_rv_non_watchers.active = false; }
    void DeactivateBckupOffer() { bckup_rv_offer.active = false; }
    void ResetSettings();

    // Restores the runs stored by earlier starts and opens the expiry check.
    void SetUpSpecialOffer();
    // The remote coupon and discount documents (empty: none); a stored run
    // that only they switch on is restored then; then their running flags.
    void ReadRemoteDocuments(const std::string& coupon, const std::string& discount);

    bool ShouldShowSpecialOfferDialogOnLevelDone() const;
    bool ShouldShowSpecialOfferDialogStarter() const;
    bool ShouldShowSpecialOfferDialog() const;
    bool ShouldShowSpecialOfferDialogTempPack() const;
    // These two may start their offer first.
    bool ShouldShowSpecialOfferDialogCoupon();
    bool ShouldShowSpecialOfferDialogDiscount();
    bool ShouldShowSpecialOfferRewardedVideoDialogNonWatchers();
    bool ShouldShowSpecialOfferRewardedVideoDialogBackupOffer() const;

    // "hh:mm:ss" of a timed offer's time left, hours not wrapped;
    // "00:00:00" once over or for any other type.
    std::string GetDurationOfSpecialOffer(SpecialOfferType type) const;
    static std::string formatDuration(double seconds);
    void ZeroCoinsHints() {}

    // A pack, coupon or discount dialog opened: counts it as shown.
    void PackDialogShown(SpecialOfferType type);
    // Starts (ignoring the rules) or ends an offer at once; a start with
    // seconds > 0 runs that long, otherwise until it is ended.
    void SetActive(SpecialOfferType type, bool active, double seconds = 0);
    bool* activeFlag(SpecialOfferType type);
    bool isActive(SpecialOfferType type) const;
    const Run& run(SpecialOfferType type) const { return runs_[static_cast<std::size_t>(type)]; }
    Run& run(SpecialOfferType type) { return runs_[static_cast<std::size_t>(type)]; }

    static engine::DateTime now();
    // A stored packed date; nullopt when absent or not a date (logged).
    static std::optional<engine::DateTime> readDate(const char* key);
    static void writeDate(const char* key, engine::DateTime value);

private:
    struct Rules {
        bool enabled;
        int activateOnLevel;
        int maxActivationCount;
        double duration;
        double coolOffHours;
    };
    Rules rulesOf(SpecialOfferType type) const;
    void tryStart(SpecialOfferType type);
    void start(SpecialOfferType type, double duration);
    // A stored run of an enabled offer: running on with the time it has
    // left, or ended when its time is up.
    void restoreRun(SpecialOfferType type);
    void announce(SpecialOfferType type, bool on);
    bool packDue(SpecialOfferType type) const;
    bool nonWatchersConditions() const;
    bool couponOrDiscountDue(SpecialOfferType type);

    std::array<Run, 7> runs_{};
};

} // namespace game
