/*
 * Keeps one icon slot in step with the manager's offers. Offer events, enabling and the closing of
 * a zoom zone lead to RefreshButton, which picks the offer for slotIndex, stores its id and shows
 * or hides the slot. While a timed offer is shown, a routine updates the countdown each second and
 * hides the slot at zero. A tap selects the stored offer in the manager and opens the dialog.
 */
#include "game/offers/NewSpecialOfferIconButton.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/liveops/NewSpecialOffersManager.h"
#include "game/offers/OfferUi.h"
#include "game/room/RoomStatics.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

void warn(int slot, const std::string& line) {
    engine::Log::warning("NewSpecialOffers", "Icon [Slot " + std::to_string(slot) + "] - " + line);
}

} // namespace

// listening_ keeps handlers from being added twice and lets onDisable and onDestroy both ask for
// removal.
void NewSpecialOfferIconButton::listen(bool on) {
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    if (on && !listening_) {
        if (m) {
            m->onSpecialOfferAvailable.add(this, &NewSpecialOfferIconButton::OnOfferAvailable);
            m->onSpecialOfferExpired.add(this, &NewSpecialOfferIconButton::OnOfferExpired);
            m->onSpecialOfferChanged.add(this, &NewSpecialOfferIconButton::OnOfferChanged);
        }
        roomStatics.zzOpenEvent.add(this, &NewSpecialOfferIconButton::OnZoomZoneOpened);
        roomStatics.zzClosedEvent.add(this, &NewSpecialOfferIconButton::OnZoomZoneClosed);
    } else if (!on && listening_) {
        if (m) {
            m->onSpecialOfferAvailable.removeAll(this);
            m->onSpecialOfferExpired.removeAll(this);
            m->onSpecialOfferChanged.removeAll(this);
        }
        roomStatics.zzOpenEvent.removeAll(this);
        roomStatics.zzClosedEvent.removeAll(this);
    }
    listening_ = on;
}

void NewSpecialOfferIconButton::onEnable() {
    listen(true);
    // Zoom events are not heard while disabled, so a close may have been missed; a flag left true
    // would keep the slot hidden.
    zoomZoneHidden = false;
    RefreshButton();
}

void NewSpecialOfferIconButton::onDisable() {
    listen(false);
    if (timer_.isRunning()) stopRoutine(timer_);
}

void NewSpecialOfferIconButton::onDestroy() { listen(false); }

// Asks the manager for an offer only when no zoom zone hides the slot and the tutorial key is
// stored as 1; a missing key reads as 0 and hides it. The id is updated before the checks, so an
// empty slot does not keep the previous offer's id.
void NewSpecialOfferIconButton::RefreshButton() {
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    const NewSpecialOfferData* offer = m && !zoomZoneHidden && settingsStore().getInt(NewSpecialOffersManager::kTutorialKey, 0) == 1
                                           ? m->GetActiveOfferWithIconAtIndex(slotIndex)
                                           : nullptr;
    assignedOfferID = offer ? offer->offerID : std::string();
    if (!offer || offer->wasPurchased || !offer->isReady || !offer->loadedIconSprite) {
        if (offer && !offer->loadedIconSprite) warn(slotIndex, "offer '" + offer->offerID + "' has no icon");
        HideButton();
        return;
    }
    ShowButton();
    offer_ui::show(notificationBadge, false);
    // Each refresh starts a new countdown, and without this stop every offer event would add
    // another routine.
    if (timer_.isRunning()) stopRoutine(timer_);
    offer_ui::show(timerObject, offer->durationInHours > 0);
    // An offer without a duration gets no routine, because its expiration may be 0 and the first
    // tick would then hide the icon.
    if (offer->durationInHours > 0) timer_ = startRoutine(TimerRoutine(), "UpdateTimer");
    offer_ui::showPicture(iconImage, offer->loadedIconSprite, true);
}

void NewSpecialOfferIconButton::ShowButton() {
    offer_ui::show(visualContainer, true);
    if (engine::Button* b = button.get()) b->interactable = true;
}

// Leaves the listeners and the timer alone, so a later event can bring the slot back through
// RefreshButton.
void NewSpecialOfferIconButton::HideButton() {
    offer_ui::show(visualContainer, false);
    if (engine::Button* b = button.get()) b->interactable = false;
}

bool NewSpecialOfferIconButton::IsShown() const {
    const engine::GameObject* container = visualContainer.get();
    return container && container->activeSelf();
}

engine::Routine NewSpecialOfferIconButton::TimerRoutine() {
    for (;;) {
        UpdateTimer();
        co_await engine::WaitRealSeconds{1.0f};
    }
}

// Finds the offer in the whole catalogue, not among the active ones, so the label can still reach
// zero after the offer has left the active list. A tick can hide the button but never shows it, so
// it cannot undo the hiding by a zoom zone.
void NewSpecialOfferIconButton::UpdateTimer() {
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    const NewSpecialOfferData* offer = m ? m->specialOffersSO.GetOfferByID(assignedOfferID) : nullptr;
    if (!offer || !timerText.get()) return;
    const int64_t remaining = offer->expirationTimestamp - NewSpecialOffersManager::NowUnixSeconds();
    if (remaining <= 0) {
        offer_ui::setText(timerText, "00:00");
        HideButton();
        return;
    }
    offer_ui::setText(timerText, offer_ui::iconCountdown(remaining));
}

void NewSpecialOfferIconButton::OnZoomZoneOpened() {
    zoomZoneHidden = true;
    HideButton();
}

void NewSpecialOfferIconButton::OnZoomZoneClosed() {
    // Must fall before the refresh, which would otherwise find no offer and hide the slot again.
    zoomZoneHidden = false;
    RefreshButton();
}

void NewSpecialOfferIconButton::OnButtonClick() {
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    // Looked up among the active offers at the time of the tap, since the offer may have ended
    // after the last refresh.
    const NewSpecialOfferData* offer = m ? m->GetActiveOfferByID(assignedOfferID) : nullptr;
    if (!offer) {
        warn(slotIndex, "Icon button clicked but no offer assigned!");
        return;
    }
    if (!offer->isReady) {
        warn(slotIndex, "offer '" + offer->offerID + "' is not ready");
        return;
    }
    offer_ui::show(notificationBadge, false);
    // The selection comes before Show because the dialog reads it when it is enabled and closes
    // itself when it finds none.
    m->SetSelectedOfferForDialog(offer->offerID);
    if (UIManager::instance.get()) UIManager::Show(DialogIDs::NewSpecialOfferDialog);
}

} // namespace game
