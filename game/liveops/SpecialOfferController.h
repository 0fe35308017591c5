#pragma once
// The older offer controller as the menu and the level-done dialog ask it:
// each offer's active flag and time left, the discount's seasonal form and
// percent, where an offer dialog was opened from, and whether a pack or video
// offer is due. A pack is due while its dialogs-shown counter is below its
// activations counter (stored settings). An offer with a time runs out when
// it does (coupon and discount raise their expiry events); one without a
// time stays until switched off. Every change of an active flag refreshes
// the main menu's offer widgets.

#include "game/liveops/LiveOpsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>

namespace game {

class SpecialOfferController : public engine::Behaviour {
public:
    enum class SpecialOfferType { StarterPack = 0, StandardPack = 1, NonWatchers = 2, BckupOffer = 3, Coupon = 4, Discount = 5, TempPack = 6 };
    enum class SpecialOfferOrigin { LevelDone = 0, MainMenu = 1, Shop = 2, GamePlay = 3 };

    struct Offer {
        bool active = false;
        double secondsLeft = 0; // counts down while active; 0: no end time
    };
    struct DiscountOffer : Offer {
        bool isXmas = false;
        int discountPercent = 0;
    };

    static inline engine::Handle<SpecialOfferController>& instance = liveOpsStatics.specialOfferController;

    Offer starterPack, standard_pack, tempPack, specialOfferCoupon, backupOffer;
    DiscountOffer specialOfferDiscount;
    SpecialOfferOrigin specialOfferOrigin = SpecialOfferOrigin::GamePlay;
    int nonWatchersActivationLevel = 4; // 1-based level number
    bool showBackupDialogOnlyOnLevelDone = false;
    engine::Event<> specOfferCouponExpiredEvent;
    engine::Event<> specOfferDiscountExpiredEvent;

    void awake() override;
    void update() override;

    // Sets an offer's flag (and time) and refreshes the main menu.
    void SetActive(SpecialOfferType type, bool active, double seconds = 0);
    Offer* offer(SpecialOfferType type);
    const Offer* offer(SpecialOfferType type) const;

    // "H:MM:SS" with at least two hour digits; "00:00:00" when run out.
    static std::string formatDuration(double seconds);
    std::string GetDurationOfSpecialOffer(SpecialOfferType type);

    bool ShouldShowSpecialOfferDialogStarter() const;
    bool ShouldShowSpecialOfferDialog() const;
    bool ShouldShowSpecialOfferDialogTempPack() const;
    // Coupon and discount: due like a pack, by their own counters.
    bool ShouldShowSpecialOfferDialogCoupon() const;
    bool ShouldShowSpecialOfferDialogDiscount() const;
    bool ShouldShowSpecialOfferDialogOnLevelDone() const;
    bool ShouldShowSpecialOfferRewardedVideoDialogNonWatchers() const;
    bool ShouldShowSpecialOfferRewardedVideoDialogBackupOffer() const;
    // A pack dialog has opened: counts it as shown.
    void PackDialogShown(SpecialOfferType type);

private:
    bool packDue(SpecialOfferType type) const;
    bool nonWatchersDue() const;
};

} // namespace game
