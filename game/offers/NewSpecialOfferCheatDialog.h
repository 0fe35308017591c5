#pragma once
// The offers' tester dialog: buttons that feed the targeting signals by
// hand, wipe the stored offer state, log the active offers and force-start
// the older offer packs. It acts only where cheats may act (a test build or
// --cheats): in a release start it hides itself and every operation is
// refused. Each manager operation is followed by a cooldown
// (cooldownDuration seconds, with the loading panel's busy indicator)
// during which further taps only log.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class NewSpecialOfferCheatDialog : public engine::Behaviour {
public:
    float cooldownDuration = 2.0f;
    bool isButtonCooldown = false;

    void awake() override;
    void onEnable() override;

    void SetPurchaseToZero();
    void TestSimulatePurchase_299();
    void TestSimulatePurchase_999();
    void TestSimulateInterstitialAdShown();
    void TestSimulateLevelComplete();
    void TestSimulateRewardedAdWatched();
    void TestSimulateLowBalance();
    void TestSimulateSessionCount();
    void TestSimulateAdsRemoved();
    void TestSendUserProperty_DayX(int day);
    void TestDeletePrefsForOffesrs();
    void TestShowActiveOffersInfo();
    void ForceActivateStarterPack();
    void ForceActivateStandardPack();
    void ForceActivateTempPack();
    void StartCooldown();

private:
    // Runs `operation` on the manager unless cheats are off, a cooldown runs or there is no manager.
    template <class F>
    void run(F operation);
    bool allowed() const;
    engine::Routine Cooldown();
};

} // namespace game
