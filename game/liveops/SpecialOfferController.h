#pragma once
// The timed special offers as the HUD and the level-done dialog ask for
// them: which packs are active, whether an offer wants its dialog now,
// where its dialog was opened from and the remaining time of each offer as
// text. The offers themselves (prices, timers, purchases) are not run here:
// the flags are set by whoever activates an offer (or a test).

#include "game/liveops/LiveOpsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <map>
#include <string>

namespace game {

class SpecialOfferController : public engine::Behaviour {
public:
    enum class SpecialOfferType { StarterPack = 0, StandardPack = 1, TempPack = 2, Coupon = 3, Discount = 4 };
    enum class OpenedFrom { GamePlay = 0, LevelDone = 1, MainMenu = 2 };

    static inline engine::Handle<SpecialOfferController>& instance = liveOpsStatics.specialOfferController;

    bool starterPackActive = false;
    bool standardPackActive = false;
    bool tempPackActive = false;
    bool couponActive = false;
    bool discountActive = false;
    bool discountIsXmas = false;

    // Whether each offer wants its dialog at the next chance.
    bool wantsStarterDialog = false;
    bool wantsStandardDialog = false;
    bool wantsTempDialog = false;
    bool wantsCouponDialog = false;
    bool wantsDiscountDialog = false;

    OpenedFrom openedFrom = OpenedFrom::GamePlay;
    std::map<SpecialOfferType, std::string> remainingText; // "" when unset

    engine::Event<> couponExpired;
    engine::Event<> discountExpired;

    void awake() override { instance = this; }

    bool ShouldShowSpecialOfferDialogStarter() const { return wantsStarterDialog; }
    bool ShouldShowSpecialOfferDialog() const { return wantsStandardDialog; }
    bool ShouldShowSpecialOfferDialogTempPack() const { return wantsTempDialog; }
    bool ShouldShowSpecialOfferDialogCoupon() const { return wantsCouponDialog; }
    bool ShouldShowSpecialOfferDialogDiscount() const { return wantsDiscountDialog; }
    std::string GetDurationOfSpecialOffer(SpecialOfferType type) const;
};

} // namespace game
