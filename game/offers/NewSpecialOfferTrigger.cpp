/*
 * Requests to show an offer arrive from the main menu, a level's end or a low balance, and are
 * retried when a dialog closes or the manager announces an offer. Each path checks its own gates,
 * lets GetNextOfferToShow pick a candidate and hands it to ShowOffer, which checks the screen and
 * opens the dialog. Trigger calls are counted separately from retries, so repeated attempts do not
 * bring an every-Nth-call offer closer. The showing flag, the pending flag and the round-robin
 * index carry the state between events.
 */
#include "game/offers/NewSpecialOfferTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/level/LevelOrder.h"
#include "game/liveops/NewSpecialOffersManager.h"
#include "game/ui/UIManager.h"

#include <vector>

namespace game {

namespace {

constexpr const char* kTag = "NewSpecialOffers";
using Offer = NewSpecialOfferData;

// Logs only while the manager exists and has its debug switch on; the caller builds the text
// either way.
void debug(const std::string& line) {
    if (const NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get(); m && m->enableDebugLogs)
        engine::Log::info(kTag, "Trigger - " + line);
}

// A setting that was never written reads as 0, so the tutorial counts as unfinished.
bool tutorialFinished() { return settingsStore().getInt(NewSpecialOffersManager::kTutorialKey, 0) == 1; }

} // namespace

// The first live trigger keeps the instance slot. A duplicate destroys its own object and never
// takes the slot, which is why start and onDestroy compare the slot with this before acting on it.
void NewSpecialOfferTrigger::awake() {
    if (NewSpecialOfferTrigger* other = instance.get(); other && other != this) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
}

void NewSpecialOfferTrigger::start() {
    if (instance.get() == this) subscribe();
}

void NewSpecialOfferTrigger::onDestroy() {
    unsubscribe();
    if (instance.get() == this) instance = nullptr;
}

// Can be called repeatedly. Each source has its own flag, so one whose manager did not exist at
// start is hooked by a later call, while one already hooked is not added twice.
void NewSpecialOfferTrigger::subscribe() {
    if (NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get(); m && !subscribedToOffers_) {
        m->onSpecialOfferAvailable.add(this, &NewSpecialOfferTrigger::OnOfferBecameReady);
        subscribedToOffers_ = true;
    }
    if (UIManager* ui = UIManager::instance.get(); ui && !subscribedToDialogs_) {
        ui->closeDialog.add(this, &NewSpecialOfferTrigger::OnAnyDialogClosed);
        subscribedToDialogs_ = true;
    }
}

void NewSpecialOfferTrigger::unsubscribe() {
    if (NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get(); m && subscribedToOffers_) m->onSpecialOfferAvailable.removeAll(this);
    if (UIManager* ui = UIManager::instance.get(); ui && subscribedToDialogs_) ui->closeDialog.removeAll(this);
    // The flags are reset even when a manager is already gone, so a later subscribe starts afresh.
    subscribedToOffers_ = subscribedToDialogs_ = false;
}

// A missing manager does not count as switched off; callers test for it themselves.
bool NewSpecialOfferTrigger::systemOff() const {
    const NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    return m && !m->specialOffersSO.systemEnabled;
}

// Starts a new showing of the main menu: the one-offer allowance is renewed and a pending
// out-of-balance offer is dropped. The call is counted before the attempt, so an offer that
// becomes due on this very call can show now.
void NewSpecialOfferTrigger::EnableOfferDisplay() {
    hasPendingMissingBalanceOffer = false;
    canDisplayOffers = true;
    offerShownInCurrentActivation = false;
    subscribe();
    CountTriggerCall(Placement::MainScreen);
    TryShowOfferIfReady();
}

void NewSpecialOfferTrigger::TryShowOfferIfReady() {
    if (systemOff() || !tutorialFinished()) return;
    // A missing LevelOrder does not hold the offer back.
    if (const LevelOrder* order = LevelOrder::instance.get(); order && order->startedLevelIndex == kQuietLevelIndex) return;
    if (!canDisplayOffers || offerShownInCurrentActivation) return;
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    if (!m || !m->HasActiveOffer()) return;
    Offer* offer = GetNextOfferToShow(Placement::MainScreen);
    if (!offer) return;
    // Set only once a candidate was found, so with none ready yet a later dialog close or ready
    // event can try again.
    offerShownInCurrentActivation = true; // a refused attempt uses up this showing too
    ShowOffer(offer);
}

bool NewSpecialOfferTrigger::CheckAndShowOffer(Placement placement) {
    // Counted ahead of the gates, so calls made during the tutorial or while the system is off
    // still advance the counters.
    CountTriggerCall(placement);
    if (systemOff() || !tutorialFinished()) return false;
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    if (!m) {
        engine::Log::warning(kTag, "Trigger - Manager instance is null!");
        return false;
    }
    if (!m->HasActiveOffer()) return false;
    return ShowOffer(GetNextOfferToShow(placement));
}

bool NewSpecialOfferTrigger::OpenLevelCompleteOffer() {
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    NewSpecialOfferTrigger* trigger = instance.get();
    if (!m || !trigger || !tutorialFinished() || !m->HasEligibleOfferForPlacement(Placement::LevelComplete)) return false;
    // Set before the attempt so that the mark is already in place when the dialog opens; it is
    // taken back if nothing opened.
    liveOpsStatics.newSpecialOfferOpenedFromLevelComplete = true;
    if (trigger->TryShowOffer(Placement::LevelComplete)) return true;
    liveOpsStatics.newSpecialOfferOpenedFromLevelComplete = false;
    return false;
}

bool NewSpecialOfferTrigger::TryShowMissingBalanceOffer() {
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    if (!m || systemOff() || !m->HasActiveOffer()) return false;
    Offer* offer = GetNextOfferToShow(Placement::MissingBalance);
    if (!offer) return false;
    const UIManager* ui = UIManager::instance.get();
    // With another dialog still open the request is only remembered, and OnAnyDialogClosed repeats
    // this method until gameplay alone is left. The pending flag is dropped before showing, so one
    // request leads to one attempt.
    if (ui && ui->IsGameplayOnlyActive()) {
        hasPendingMissingBalanceOffer = false;
        return ShowOffer(offer);
    }
    hasPendingMissingBalanceOffer = true;
    subscribe();
    return false;
}

void NewSpecialOfferTrigger::SetPendingMissingBalanceOffer() {
    hasPendingMissingBalanceOffer = true;
    // The call is counted here because TryShowMissingBalanceOffer also runs as a retry and must
    // not count.
    CountTriggerCall(Placement::MissingBalance);
    subscribe();
}

void NewSpecialOfferTrigger::OnOfferBecameReady() { OnAnyDialogClosed(DialogIDs::None); }

void NewSpecialOfferTrigger::OnAnyDialogClosed(DialogIDs id) {
    // The offer dialog's own closing is ignored, so dismissing one offer does not bring up the
    // next.
    if (id == DialogIDs::NewSpecialOfferDialog) return;
    if (canDisplayOffers && !offerShownInCurrentActivation) TryShowOfferIfReady();
    if (hasPendingMissingBalanceOffer) TryShowMissingBalanceOffer();
}

// Offers with a triggerCount of 0 or 1 need no counting, as GetNextOfferToShow lets them through
// on any call.
void NewSpecialOfferTrigger::CountTriggerCall(Placement placement) {
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    if (!m) return;
    for (Offer* offer : m->GetActiveOffers())
        if (offer->autoTriggerType == placement && offer->triggerCount > 1) ++offer->triggerCallCounter;
}

NewSpecialOfferData* NewSpecialOfferTrigger::GetNextOfferToShow(Placement placement) {
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    if (!m) return nullptr;
    const std::vector<Offer*> active = m->GetActiveOffers();
    // With triggerCount 3 the counter reads 1 and 2 on the first two calls and blocks the offer;
    // the third call makes it 3 and lets it through. ShowOffer then sets it back to 0.
    const auto eligible = [&](const Offer* o) {
        return o->autoTriggerType == placement && o->isReady && !o->wasPurchased && o->UnderShowLimit() &&
               (o->triggerCount <= 1 || o->triggerCallCounter >= o->triggerCount);
    };
    const int count = static_cast<int>(active.size());
    int taken = -1;
    // Search behind the last pick first, then wrap around up to and including it. With 4 active
    // offers and last index 1 the order is 2, 3, 0, 1. If the list has shrunk below the last
    // index, the first loop is skipped and the second covers the whole list.
    for (int i = lastShownOfferIndex + 1; i < count && taken < 0; ++i)
        if (eligible(active[static_cast<size_t>(i)])) taken = i;
    for (int i = 0; i <= lastShownOfferIndex && i < count && taken < 0; ++i)
        if (eligible(active[static_cast<size_t>(i)])) taken = i;
    if (taken < 0) {
        debug("no eligible offer for " + engine::enumName(placement));
        return nullptr;
    }
    // The position moves on with the pick itself, even if ShowOffer then refuses the offer.
    lastShownOfferIndex = taken;
    return active[static_cast<size_t>(taken)];
}

bool NewSpecialOfferTrigger::IsCorrectScreenActive(Placement placement) {
    const UIManager* ui = UIManager::instance.get();
    if (!ui) return false;
    switch (placement) {
    case Placement::None: return true;
    case Placement::LevelComplete:
        return ui->IsThisDialogActive(DialogIDs::LevelDone) || ui->IsThisDialogActive(DialogIDs::LevelDoneBattlePass);
    case Placement::MainScreen: return ui->IsThisDialogActive(DialogIDs::MainMenu);
    case Placement::MissingBalance: return ui->IsGameplayOnlyActive();
    }
    return false;
}

bool NewSpecialOfferTrigger::ShowOffer(NewSpecialOfferData* offer) {
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    if (!offer || !m) return false;
    // Checked before any state changes: a refused offer keeps its call counter and is not marked
    // as shown, so it stays due for the next attempt.
    if (!IsCorrectScreenActive(offer->autoTriggerType)) {
        debug("Wrong screen active for offer '" + offer->offerID + "' (placement: " + engine::enumName(offer->autoTriggerType) + ") - skipping");
        return false;
    }
    // The selection comes before Show so that it is already made when the dialog opens.
    m->SetSelectedOfferForDialog(offer->offerID);
    offer->triggerCallCounter = 0;
    m->MarkOfferAsShown(offer->offerID);
    // With automatic opening off, the offer is still selected and marked as shown, but the caller
    // gets false because no dialog was asked for.
    if (!UIManager::instance.get() || !autoShowDialogOnTrigger) return false;
    UIManager::Show(DialogIDs::NewSpecialOfferDialog);
    return true;
}

} // namespace game
