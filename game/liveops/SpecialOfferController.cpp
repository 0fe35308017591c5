/*
 * Runs the timed offers: SetActive switches one on or off and sets its countdown, and update ends
 * it when the time is gone. A pack's dialog is due while its stored count of showings trails its
 * stored count of activations, so PackDialogShown has to follow a showing or the dialog stays due.
 * The non-watchers offer has no record or timer; it is worked out afresh from the level, the video
 * count and ad readiness on each question.
 */
#include "game/liveops/SpecialOfferController.h"

#include "engine/core/Time.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/level/LevelOrder.h"
#include "game/ui/MainMenuScreen.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {
using Type = SpecialOfferController::SpecialOfferType;

struct PackKeys {
    const char* shown;
    const char* activated;
};
// Types without a case of their own, StandardPack among them, use the keys without a suffix.
// SetActive, packDue and PackDialogShown must all take their keys from here, or the two counts
// would no longer match.
PackKeys packKeys(Type type) {
    switch (type) {
    case Type::StarterPack: return {"totalSpecialOfferDialogsShownStarter", "totalSpecialOffersActivatedStarter"};
    case Type::TempPack: return {"totalSpecialOfferDialogsShownTemp", "totalSpecialOffersActivatedTemp"};
    case Type::Coupon: return {"totalSpecialOfferDialogsShownCoupon", "totalSpecialOffersActivatedCoupon"};
    case Type::Discount: return {"totalSpecialOfferDialogsShownDiscount", "totalSpecialOffersActivatedDiscount"};
    default: return {"totalSpecialOfferDialogsShown", "totalSpecialOffersActivated"};
    }
}
} // namespace

void SpecialOfferController::awake() { instance = this; }

// NonWatchers has no record, so callers must expect null; update can skip that check because its
// list leaves NonWatchers out.
SpecialOfferController::Offer* SpecialOfferController::offer(SpecialOfferType type) {
    switch (type) {
    case Type::StarterPack: return &starterPack;
    case Type::StandardPack: return &standard_pack;
    case Type::TempPack: return &tempPack;
    case Type::Coupon: return &specialOfferCoupon;
    case Type::Discount: return &specialOfferDiscount;
    case Type::BckupOffer: return &backupOffer;
    case Type::NonWatchers: return nullptr;
    }
    return nullptr;
}

const SpecialOfferController::Offer* SpecialOfferController::offer(SpecialOfferType type) const {
    return const_cast<SpecialOfferController*>(this)->offer(type);
}

void SpecialOfferController::SetActive(SpecialOfferType type, bool active, double seconds) {
    Offer* o = offer(type);
    if (!o) return;
    o->active = active;
    // An offer activated with zero seconds stays on until it is switched off, since update skips
    // records with no time left.
    o->secondsLeft = active ? seconds : 0;
    if (active && (type == Type::StarterPack || type == Type::StandardPack || type == Type::TempPack)) {
        engine::SettingsStore& store = settingsStore();
        const PackKeys keys = packKeys(type);
        // Each activation makes the dialog due once more: with 1 shown and 1 activated nothing is
        // due, and a new activation raises the second count to 2.
        store.setInt(keys.activated, store.getInt(keys.activated, 0) + 1);
    }
    if (MainMenuScreen* menu = MainMenuScreen::instance.get()) menu->RefreshSpecialOffer();
}

void SpecialOfferController::update() {
    // Unscaled time keeps the countdown running while the game's time scale is zero.
    const double dt = engine::Time::unscaledDeltaTime();
    for (Type type : {Type::StarterPack, Type::StandardPack, Type::TempPack, Type::Coupon, Type::Discount, Type::BckupOffer}) {
        Offer* o = offer(type);
        if (!o->active || o->secondsLeft <= 0) continue; // no end time
        o->secondsLeft -= dt;
        if (o->secondsLeft > 0) continue;
        // The offer is already inactive and the menu refreshed when the expiry events below are
        // raised, so listeners see the final state.
        SetActive(type, false);
        if (type == Type::Coupon) specOfferCouponExpiredEvent.raise();
        if (type == Type::Discount) specOfferDiscountExpiredEvent.raise();
    }
}

std::string SpecialOfferController::formatDuration(double seconds) {
    const long long total = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

std::string SpecialOfferController::GetDurationOfSpecialOffer(SpecialOfferType type) {
    const Offer* o = offer(type);
    return formatDuration(o && o->active ? o->secondsLeft : 0);
}

bool SpecialOfferController::packDue(SpecialOfferType type) const {
    const Offer* o = offer(type);
    if (!o || !o->active) return false;
    engine::SettingsStore& store = settingsStore();
    const PackKeys keys = packKeys(type);
    return store.getInt(keys.shown, 0) < store.getInt(keys.activated, 0);
}

bool SpecialOfferController::nonWatchersDue() const {
    const LevelOrder* order = LevelOrder::instance.get();
    // Levels are compared counting from one, so active index 4 is level 5; without a level order
    // the level is 0.
    const int level = order ? order->activeLevelIndex + 1 : 0;
    const AdsManager* ads = AdsManager::instance.get();
    engine::SettingsStore& store = settingsStore();
    return level >= nonWatchersActivationLevel && store.getInt("total_videos_watched", 0) == 0 && ads &&
           ads->IsRewardedVideoReady("NonWatchers") && !store.hasKey("timeOfActivationSO_rv_non_w");
}

void SpecialOfferController::PackDialogShown(SpecialOfferType type) {
    engine::SettingsStore& store = settingsStore();
    const PackKeys keys = packKeys(type);
    store.setInt(keys.shown, store.getInt(keys.shown, 0) + 1);
}

bool SpecialOfferController::ShouldShowSpecialOfferDialogStarter() const { return packDue(Type::StarterPack); }
bool SpecialOfferController::ShouldShowSpecialOfferDialog() const { return packDue(Type::StandardPack); }
bool SpecialOfferController::ShouldShowSpecialOfferDialogTempPack() const { return packDue(Type::TempPack); }
bool SpecialOfferController::ShouldShowSpecialOfferDialogCoupon() const { return packDue(Type::Coupon); }
bool SpecialOfferController::ShouldShowSpecialOfferDialogDiscount() const { return packDue(Type::Discount); }

bool SpecialOfferController::ShouldShowSpecialOfferDialogOnLevelDone() const {
    if (nonWatchersDue()) return true;
    for (Type pack : {Type::StarterPack, Type::StandardPack, Type::TempPack})
        if (packDue(pack)) return true;
    // The backup offer keeps no count of showings, so with the flag set this stays true for as
    // long as the offer is active.
    return showBackupDialogOnlyOnLevelDone && backupOffer.active;
}

bool SpecialOfferController::ShouldShowSpecialOfferRewardedVideoDialogNonWatchers() const { return nonWatchersDue(); }

bool SpecialOfferController::ShouldShowSpecialOfferRewardedVideoDialogBackupOffer() const {
    return showBackupDialogOnlyOnLevelDone && backupOffer.active;
}

} // namespace game
