/*
 * Fills the offer dialog from the manager's selected offer and keeps it current while it is open.
 * onEnable starts SetupDialog, which checks the selection, stores its id, waits a frame and then
 * fills texts, timer, goods, buttons and pictures. Later steps find the record again through
 * offer() by that id instead of holding a pointer. Closing goes through UIManager, while the
 * cleanup sits in onDisable, so it also runs when something else hides the dialog. The selection
 * must be set in the manager before the dialog is shown.
 */
#include "game/offers/NewSpecialOfferDialog.h"

#include "engine/log/Log.h"
#include "game/economy/EconomyStatics.h"
#include "game/economy/MyIAPManager.h"
#include "game/liveops/NewSpecialOffersManager.h"
#include "game/offers/OfferAnalytics.h"
#include "game/offers/OfferUi.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr const char* kTag = "NewSpecialOffers";
using namespace offer_ui;
} // namespace

// Looks the offer up in the manager's active offers on each call, so the result turns null once
// the offer is no longer active. Callers must test it and should not keep it across a wait.
NewSpecialOfferData* NewSpecialOfferDialog::offer() const {
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    return m && !currentOfferID.empty() ? m->GetActiveOfferByID(currentOfferID) : nullptr;
}

// listening_ makes repeated calls harmless: onDisable and onDestroy may both ask for removal, and
// a second enable cannot add the handlers twice.
void NewSpecialOfferDialog::listen(bool on) {
    if (on == listening_) return;
    engine::Button* close = closeButton.get();
    InputManager* input = InputManager::instance.get();
    if (on) {
        if (close) close->onClick.add(this, &NewSpecialOfferDialog::OnCloseButtonClicked);
        if (input) input->systemBackButton.add(this, &NewSpecialOfferDialog::OnCloseButtonClicked);
    } else {
        if (close) close->onClick.removeAll(this);
        if (input) input->systemBackButton.removeAll(this);
    }
    listening_ = on;
}

void NewSpecialOfferDialog::onEnable() {
    listen(true);
    startRoutine(SetupDialog(), "SetupDialog");
}

void NewSpecialOfferDialog::onDisable() {
    // With the id cleared, offer() returns null, so a late tap or timer step finds no offer to act
    // on.
    currentOfferID.clear();
    if (timer_.isRunning()) stopRoutine(timer_);
    listen(false);
    if (NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get()) m->onSpecialOfferChanged.raise("DisableRefresh");
    // After a purchase the reward dialog goes on with the level flow.
    if (!EconomyConstants::pendingPurchaseFromNewSpecialOffer && !EconomyConstants::rewardableItemStatic) continueLevelFlowIfFromLevelEnd();
}

void NewSpecialOfferDialog::onDestroy() { listen(false); }

// The three refusals close the dialog before an id is stored or an impression is counted, so only
// an active, unbought offer is reported as seen.
engine::Routine NewSpecialOfferDialog::SetupDialog() {
    NewSpecialOffersManager* m = NewSpecialOffersManager::instance.get();
    if (!m) {
        engine::Log::error(kTag, "Dialog - Manager instance is null!");
        CloseDialog();
        co_return;
    }
    NewSpecialOfferData* selected = m->GetSelectedOfferForDialog();
    if (!selected || !selected->isActive) {
        engine::Log::warning(kTag, "Dialog - No active offer to display!");
        CloseDialog();
        co_return;
    }
    if (selected->wasPurchased) {
        engine::Log::warning(kTag, "Dialog - offer '" + selected->offerID + "' was bought already");
        CloseDialog();
        co_return;
    }
    currentOfferID = selected->offerID;
    OfferAnalytics::Impression(currentOfferID);
    co_await engine::NextFrame{};
    // The record is fetched again because the offer may have ended during the frame wait; selected
    // must not be used after that point.
    const NewSpecialOfferData* shown = offer();
    if (!shown) {
        CloseDialog();
        co_return;
    }
    SetupText(*shown);
    SetupTimer(*shown);
    SetupResources(*shown);
    SetupButton(*shown);
    SetupImages(*shown);
}

// Each label is hidden when its configured text is empty, so an offer without fine print leaves no
// blank label showing.
void NewSpecialOfferDialog::SetupText(const NewSpecialOfferData& o) {
    const std::pair<const engine::Handle<engine::UiText>*, const std::string*> texts[] = {
        {&headerText, &o.titleText}, {&descriptionText, &o.descriptionText}, {&finePrintText, &o.finePrintText}};
    for (const auto& [label, text] : texts) {
        setText(*label, offerText(*text));
        show(*label, !text->empty());
    }
}

// Stops the previous countdown first, so that two routines never write the same label. An offer
// with no duration gets no countdown, since an expiration of 0 would read as long past and close
// the dialog.
void NewSpecialOfferDialog::SetupTimer(const NewSpecialOfferData& o) {
    if (timer_.isRunning()) stopRoutine(timer_);
    show(timerObject, o.durationInHours > 0);
    if (o.durationInHours > 0) timer_ = startRoutine(TimerRoutine(), "UpdateTimer");
}

engine::Routine NewSpecialOfferDialog::TimerRoutine() {
    for (;;) {
        UpdateTimer();
        co_await engine::WaitRealSeconds{1.0f};
    }
}

void NewSpecialOfferDialog::UpdateTimer() {
    const NewSpecialOfferData* o = offer();
    if (!o) {
        show(timerObject, false);
        return;
    }
    // Tested before the remaining time, so a bought offer is not closed by its countdown while the
    // purchase is being finished.
    if (o->wasPurchased) {
        if (timer_.isRunning()) stopRoutine(timer_);
        return;
    }
    // With an expiration of 1000 and a clock of 940 the label gets 60 seconds; at 1000 the rest is
    // 0 and the dialog closes. Taking the difference anew each time keeps late ticks from adding
    // up to an error.
    const int64_t remaining = o->expirationTimestamp - NewSpecialOffersManager::NowUnixSeconds();
    if (remaining <= 0) {
        setText(timerText, "00:00:00");
        CloseDialog();
        return;
    }
    setText(timerText, dialogCountdown(remaining));
}

// For 50 coins, no hints, no skips and no ad removal, only the coins entry shows, with "50", and
// the holder stays visible. With nothing to give the holder is hidden too.
void NewSpecialOfferDialog::SetupResources(const NewSpecialOfferData& o) {
    const std::tuple<const engine::Handle<engine::GameObject>*, const engine::Handle<engine::UiText>*, int> goods[] = {
        {&coinsObject, &coinsText, o.coins}, {&hintsObject, &hintsText, o.hints}, {&skipsObject, &skipsText, o.skips}};
    bool any = o.removeAds;
    for (const auto& [object, label, amount] : goods) {
        show(*object, amount > 0);
        if (amount > 0) setText(*label, std::to_string(amount));
        any = any || amount > 0;
    }
    show(removeAdsObject, o.removeAds);
    show(resourcesHolder, any);
}

// Walks all child buttons so that those of other types are switched off, not just left alone. The
// price holders are hidden first and shown again only when their data is there, which clears what
// an earlier offer left.
void NewSpecialOfferDialog::SetupButton(const NewSpecialOfferData& o) {
    const bool withBackground = o.loadedBackgroundSprite != nullptr;
    for (const auto& handle : childButtons) {
        NewSpecialOfferButton* button = handle.get();
        if (!button) continue;
        if (withBackground && button->buttonType == o.offerButtonType) button->SetupButton(&o);
        else button->gameObject()->setActive(false);
    }
    show(oldPriceHolder, false);
    show(discountHolder, false);
    if (!withBackground) return;
    const MyIAPManager* iap = MyIAPManager::instance.get();
    // The price of the discount product is the one shown as the old price; the offer itself is
    // sold under iapProductId.
    if (!o.discountIapProductId.empty() && iap) {
        setText(oldPriceText, iap->GetInappPrice(o.discountIapProductId));
        show(oldPriceHolder, true);
    }
    if (!o.iapProductId.empty() && !o.discountIapProductId.empty() && iap) {
        // An empty result leaves the discount holder hidden, so no percentage appears without a
        // value to show.
        if (auto percent = discountPercent(iap->GetInAppPrice(o.iapProductId), iap->GetInAppPrice(o.discountIapProductId))) {
            setText(discountText, std::to_string(*percent) + "%");
            show(discountHolder, true);
        }
    }
}

// The backup shows exactly when no background is loaded. For the character the image's parent is
// switched, so whatever else sits under that holder disappears with a missing picture.
void NewSpecialOfferDialog::SetupImages(const NewSpecialOfferData& o) {
    const bool background = o.loadedBackgroundSprite != nullptr;
    if (background) showPicture(backgroundImage, o.loadedBackgroundSprite, false);
    if (engine::RawImage* image = backgroundImage.get()) image->gameObject()->setActive(background);
    show(backgroundBackup, !background);
    engine::RawImage* character = characterImage.get();
    engine::GameObject* holder = character ? character->gameObject()->parent() : nullptr;
    if (o.loadedCharacterSprite) showPicture(characterImage, o.loadedCharacterSprite, true);
    if (holder) holder->setActive(o.loadedCharacterSprite != nullptr);
}

void NewSpecialOfferDialog::OnCloseButtonClicked() { CloseDialog(); }

void NewSpecialOfferDialog::OnMainButtonClicked() {
    const NewSpecialOfferData* o = offer();
    if (!o) {
        engine::Log::warning(kTag, "Dialog - no offer for the main button");
        return;
    }
    // Passes the tap to the child button of the offer's type, so the action itself is decided in
    // one place, the button.
    if (NewSpecialOfferButton* button = GetButtonByType(o->offerButtonType)) button->OnButtonClick();
    else engine::Log::warning(kTag, "Dialog - no button of type " + engine::enumName(o->offerButtonType));
}

// Skips handles whose button is gone and returns the first match in list order, or null; callers
// must test the result.
NewSpecialOfferButton* NewSpecialOfferDialog::GetButtonByType(NewSpecialOfferData::OfferButtonType type) const {
    for (const auto& handle : childButtons)
        if (NewSpecialOfferButton* b = handle.get(); b && b->buttonType == type) return b;
    return nullptr;
}

// Only asks UIManager to close and does nothing without one. The listeners, timer and id are
// released in onDisable.
void NewSpecialOfferDialog::CloseDialog() {
    if (UIManager::instance.get()) UIManager::Close(DialogIDs::NewSpecialOfferDialog);
}

} // namespace game
