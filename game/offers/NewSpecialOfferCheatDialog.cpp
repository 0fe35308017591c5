/*
 * Turns tester taps into calls on the offers manager or on the controller of the older packs.
 * Manager operations go through run, which asks allowed first, then calls the operation and starts
 * the cooldown. Pack starts take a separate path through startPack, so they neither wait for a
 * cooldown nor start one. isButtonCooldown is the state shared by allowed, StartCooldown, the
 * cooldown routine and onEnable.
 */
#include "game/offers/NewSpecialOfferCheatDialog.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/liveops/NewSpecialOffersManager.h"
#include "game/liveops/SpecialOfferController.h"
#include "game/CheatAccess.h"
#include "game/ui/LoadingPanel.h"

namespace game {

namespace {

constexpr const char* kTag = "NewSpecialOfferCheatDialog";
using Pack = SpecialOfferController::SpecialOfferType;

// Tests cheat access itself because this path does not pass through allowed. With cheats off it
// returns without a log line; a null controller is logged.
void startPack(Pack pack) {
    if (!CheatAccess::enabled()) return;
    SpecialOfferController* packs = SpecialOfferController::instance.get();
    if (!packs) {
        engine::Log::warning(kTag, "SpecialOfferController.instance is null!");
        return;
    }
    packs->SetActive(pack, true);
}

} // namespace

void NewSpecialOfferCheatDialog::awake() { CheatAccess::hideUnlessEnabled(*gameObject(), kTag); }

void NewSpecialOfferCheatDialog::onEnable() {
    isButtonCooldown = false; // a hidden dialog's cooldown stopped with it
    if (!CheatAccess::enabled()) gameObject()->setActive(false);
}

// The first failing check logs its reason and ends the test, so a refused tap writes one line. A
// true result also means the manager exists, which run relies on when it dereferences the
// instance.
bool NewSpecialOfferCheatDialog::allowed() const {
    if (!CheatAccess::enabled()) {
        engine::Log::warning(kTag, "tester operations are off in this start");
        return false;
    }
    if (isButtonCooldown) {
        engine::Log::info(kTag, "Button on cooldown, please wait...");
        return false;
    }
    if (!NewSpecialOffersManager::instance.get()) {
        engine::Log::warning(kTag, "NewSpecialOffersManager.instance is null!");
        return false;
    }
    return true;
}

// A refused operation returns before StartCooldown, so it does not lengthen a cooldown that is
// already running.
template <class F>
void NewSpecialOfferCheatDialog::run(F operation) {
    if (!allowed()) return;
    operation(*NewSpecialOffersManager::instance.get());
    StartCooldown();
}

// The flag is raised here and not inside the routine, so the next tap is refused however late the
// routine takes its first step.
void NewSpecialOfferCheatDialog::StartCooldown() {
    isButtonCooldown = true;
    startRoutine(Cooldown(), "Cooldown");
}

engine::Routine NewSpecialOfferCheatDialog::Cooldown() {
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->UILoaderState(true);
    co_await engine::WaitRealSeconds{cooldownDuration};
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->UILoaderState(false);
    isButtonCooldown = false;
}

using M = NewSpecialOffersManager;
void NewSpecialOfferCheatDialog::SetPurchaseToZero() { run([](M& m) { m.SetPurchaseToZero(); }); }
void NewSpecialOfferCheatDialog::TestSimulatePurchase_299() { run([](M& m) { m.TestSimulatePurchase_299(); }); }
void NewSpecialOfferCheatDialog::TestSimulatePurchase_999() { run([](M& m) { m.TestSimulatePurchase_999(); }); }
// Calls the manager's OnInterstitialAdShown and not a Test method, so a change to that method also
// changes this button.
void NewSpecialOfferCheatDialog::TestSimulateInterstitialAdShown() { run([](M& m) { m.OnInterstitialAdShown(); }); }
void NewSpecialOfferCheatDialog::TestSimulateLevelComplete() { run([](M& m) { m.TestSimulateLevelComplete(); }); }
void NewSpecialOfferCheatDialog::TestSimulateRewardedAdWatched() { run([](M& m) { m.TestSimulateRewardedAdWatched(); }); }
void NewSpecialOfferCheatDialog::TestSimulateLowBalance() { run([](M& m) { m.TestSimulateLowBalance(); }); }
void NewSpecialOfferCheatDialog::TestSimulateSessionCount() { run([](M& m) { m.TestSimulateSessionCount(); }); }
void NewSpecialOfferCheatDialog::TestSimulateAdsRemoved() { run([](M& m) { m.TestSimulateAdsRemoved(); }); }
void NewSpecialOfferCheatDialog::TestSendUserProperty_DayX(int day) { run([day](M& m) { m.TestSendUserProperty_DayX(day); }); }
void NewSpecialOfferCheatDialog::TestDeletePrefsForOffesrs() { run([](M& m) { m.TestDeletePrefsForOffesrs(); }); }
void NewSpecialOfferCheatDialog::TestShowActiveOffersInfo() { run([](M& m) { m.TestShowActiveOffersInfo(); }); }
void NewSpecialOfferCheatDialog::ForceActivateStarterPack() { startPack(Pack::StarterPack); }
void NewSpecialOfferCheatDialog::ForceActivateStandardPack() { startPack(Pack::StandardPack); }
void NewSpecialOfferCheatDialog::ForceActivateTempPack() { startPack(Pack::TempPack); }

} // namespace game
