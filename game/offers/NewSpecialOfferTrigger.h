#pragma once
// Decides when the offer dialog opens by itself: at the main menu (at most
// one offer per showing of it), at a level's end and when the player ran
// out of hints and coins during play (kept pending while another dialog is
// open, shown once only the gameplay screen is left). Each placement
// counts trigger calls for offers that show only every Nth call; the next
// eligible ready offer is picked round robin over the manager's active
// list; the screen must fit the offer's placement. TryShowOffer and
// TryShowMissingBalanceOffer report true only when the dialog was opened.
// Listeners are removed on destroy. Main thread only.

#include "game/offers/NewSpecialOfferData.h"
#include "game/offers/OffersStatics.h"
#include "game/ui/DialogIDs.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class NewSpecialOfferTrigger : public engine::Behaviour {
public:
    using Placement = NewSpecialOfferData::PlacementType;
    static inline engine::Handle<NewSpecialOfferTrigger>& instance = offersStatics.newSpecialOfferTrigger;
    // The fifth level of the order as the last one started keeps main-menu offers off.
    static constexpr int kQuietLevelIndex = 4;

    bool autoShowDialogOnTrigger = true;
    bool canDisplayOffers = false;
    bool offerShownInCurrentActivation = false;
    int lastShownOfferIndex = -1;
    bool hasPendingMissingBalanceOffer = false;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void EnableOfferDisplay();
    void DisableOfferDisplay() { canDisplayOffers = false; }
    bool TryShowOffer(Placement placement) { return CheckAndShowOffer(placement); }
    bool TryShowMissingBalanceOffer();
    // The level-done dialogs' call: with an eligible level-end offer and the
    // tutorial done, opens its dialog marked as opened from a level end; false
    // (and the mark cleared) when no dialog opened.
    static bool OpenLevelCompleteOffer();
    void SetPendingMissingBalanceOffer();

    void OnOfferBecameReady();
    void OnAnyDialogClosed(DialogIDs id);

    bool CheckAndShowOffer(Placement placement);
    void CountTriggerCall(Placement placement);
    NewSpecialOfferData* GetNextOfferToShow(Placement placement);
    // True when the offer dialog was asked for.
    bool ShowOffer(NewSpecialOfferData* offer);
    static bool IsCorrectScreenActive(Placement placement);

private:
    void TryShowOfferIfReady();
    void subscribe();
    void unsubscribe();
    bool systemOff() const;
    bool subscribedToOffers_ = false;
    bool subscribedToDialogs_ = false;
};

} // namespace game
