/*
 * Drives the five timed offers through one shared path: tryStart tests the rules, start stores the
 * dates and the count, announce tells the HUD and the menu, and update ends a run through
 * DeactivateSpecialOffer. keysOf, rulesOf, activeFlag and run supply what differs between types.
 * Active flags and run times live in memory beside stored copies, so SetUpSpecialOffer has to
 * rebuild them before update does any work. The two video offers bypass this path and have little
 * more than an active flag. The dialog checks compare stored counts of starts and showings, and
 * some of them start an offer as they answer.
 */
#include "game/offers/packs/SpecialOfferController.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/level/LevelOrder.h"
#include "game/shop/ShopDialogMain.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/MainMenuScreen.h"

#include <charconv>
#include <cstdio>

namespace game {

namespace {
using Type = SpecialOfferType;
constexpr const char* kTag = "SpecialOffers";
// restoreRun tests only whether the end-marker key exists, so this text matters to nothing in this
// class.
constexpr const char* kEndMarkerValue = "asa";
// Holds the activation date, but its mere presence is what bars another activation, even after a
// restart.
constexpr const char* kNonWatchersKey = "timeOfActivationSO_rv_non_w";
constexpr const char* kNonWatchersPlacement = "NonWatchers";
// The order of the start-up restore and of the expiry check.
constexpr Type kRestoreOrder[] = {Type::StarterPack, Type::TempPack, Type::StandardPack, Type::Coupon, Type::Discount};
constexpr Type kExpiryOrder[] = {Type::StandardPack, Type::StarterPack, Type::TempPack, Type::Coupon, Type::Discount};

int storedInt(const char* key) { return settingsStore().getInt(key, 0); }

// Each timed type has its own HUD button. The two video offers have none and fall to the default,
// and without a HUD the call does nothing.
void switchHudButton(Type type, bool on) {
    GameplayScreen* hud = GameplayScreen::instance.get();
    if (!hud) return;
    switch (type) {
    case Type::StarterPack: hud->ActivateSpecialOfferButtonStarterPack(on); break;
    case Type::StandardPack: hud->ActivateSpecialOfferButton(on); break;
    case Type::TempPack: hud->ActivateSpecialOfferButtonTempPack(on); break;
    case Type::Coupon: hud->ActivateSpecialOfferButtonCoupon(on); break;
    case Type::Discount: hud->ActivateSpecialOfferButtonDiscount(on); break;
    default: break;
    }
}

void refreshMenu() {
    if (MainMenuScreen* menu = MainMenuScreen::instance.get()) menu->RefreshSpecialOffer();
}
} // namespace

// The strings are the names under which progress is already stored. Changing one would make a
// running offer, its cool-off or its counts read as absent. Any type without a case gets the
// standard pack's keys, so callers that may hold a video offer test isTimed first.
const SpecialOfferController::Keys& SpecialOfferController::keysOf(SpecialOfferType type) {
    static constexpr Keys starter{"activationTimeSpecialOfferStarter", "SpecialOfferCoolOffTimeStarterPack",
                                  "totalSpecialOffersActivatedStarter", "totalSpecialOfferDialogsShownStarter",
                                  "DeactivateSpecialOfferStarter", nullptr};
    static constexpr Keys standard{"activationTimeSpecialOffer", "SpecialOfferCoolOffTime", "totalSpecialOffersActivated",
                                   "totalSpecialOfferDialogsShown", "DeactivateSpecialOffer", nullptr};
    static constexpr Keys temp{"activationTimeSpecialOfferTemp", "SpecialOfferCoolOffTimeTempPack", "totalSpecialOffersActivatedTemp",
                               "totalSpecialOfferDialogsShownTemp", "DeactivateSpecialOfferTemp", nullptr};
    static constexpr Keys coupon{"activationTimeSpecialOfferCoupon", "SpecialOfferCoolOffTimeCoupon", "totalSpecialOffersActivatedCoupon",
                                 "totalSpecialOfferDialogsShownCoupon", "DeactivateSpecialOfferCoupon", SpecialOfferCoupon::kRunningFlag};
    static constexpr Keys discount{"activationTimeSpecialOfferDiscount", "SpecialOfferCoolOffTimeDiscount",
                                   "totalSpecialOffersActivatedDiscount", "totalSpecialOfferDialogsShownDiscount",
                                   "DeactivateSpecialOfferDiscount", SpecialOfferDiscount::kRunningFlag};
    switch (type) {
    case Type::StarterPack: return starter;
    case Type::TempPack: return temp;
    case Type::Coupon: return coupon;
    case Type::Discount: return discount;
    default: return standard;
    }
}

bool SpecialOfferController::isTimed(SpecialOfferType type) { return type != Type::NonWatchers && type != Type::BckupOffer; }

// Run times are compared with this value, so it has to be local like the dates from readDate; a
// UTC value would shift each end by the time-zone offset.
engine::DateTime SpecialOfferController::now() { return engine::Time::now().toLocalTime(); }

std::optional<engine::DateTime> SpecialOfferController::readDate(const char* key) {
    engine::SettingsStore& store = settingsStore();
    if (!store.hasKey(key)) return std::nullopt;
    const std::string text = store.getString(key);
    int64_t binary = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    std::optional<engine::DateTime> date;
    // The whole text must be one number: "123x" parses as 123 but stops before the x, so it is
    // refused. tryFromBinary may still reject a number that is no valid date.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) date = engine::DateTime::tryFromBinary(binary);
    if (!date) {
        engine::Log::warning(kTag, std::string(key) + " holds no date (\"" + text + "\"); read as absent");
        return std::nullopt;
    }
    return date->toLocalTime();
}

void SpecialOfferController::writeDate(const char* key, engine::DateTime value) {
    // The value is marked local before packing, which keeps its clock time and matches the
    // conversion to local time in readDate.
    settingsStore().setString(key, std::to_string(engine::DateTime::specifyKind(value, engine::DateTimeKind::Local).toBinary()));
}

void SpecialOfferController::awake() {
    instance = this;
    // Cards have to be added after this point, since entries from before are dropped.
    specialShopCards.clear();
}

// Gives the address of the flag inside the offer itself, so reading and writing go to one place
// and no second copy can disagree.
bool* SpecialOfferController::activeFlag(SpecialOfferType type) {
    switch (type) {
    case Type::StarterPack: return &starterPack.active;
    case Type::StandardPack: return &standard_pack.active;
    case Type::TempPack: return &tempPack.active;
    case Type::NonWatchers: return &s_offer_rv_non_watchers.active;
    case Type::BckupOffer: return &bckup_rv_offer.active;
    case Type::Coupon: return &specialOfferCoupon.active;
    case Type::Discount: return &specialOfferDiscount.active;
    }
    return nullptr;
}

bool SpecialOfferController::isActive(SpecialOfferType type) const {
    // The cast only lets this const method share the switch in activeFlag; nothing is written
    // through it.
    return *const_cast<SpecialOfferController*>(this)->activeFlag(type);
}

// Built afresh from the offers' fields on each call, so newly loaded settings count from the next
// check on. The coupon and the discount are not OfferPackItem objects, hence their own cases.
SpecialOfferController::Rules SpecialOfferController::rulesOf(SpecialOfferType type) const {
    auto pack = [](const OfferPackItem& p) {
        return Rules{p.IsEnabled(), p.activateOnLevel, p.maxActivationCount, p.duration, p.offerNorAvailableForXHours};
    };
    switch (type) {
    case Type::StarterPack: return pack(starterPack);
    case Type::TempPack: return pack(tempPack);
    case Type::Coupon: {
        const SpecialOfferCoupon& c = specialOfferCoupon;
        return {c.IsEnabled(), c.activateOnLevel, c.maxActivationCount, c.duration, c.offerNorAvailableForXHours};
    }
    case Type::Discount: {
        const SpecialOfferDiscount& d = specialOfferDiscount;
        return {d.IsEnabled(), d.activateOnLevel, d.maxActivationCount, d.duration, d.offerNorAvailableForXHours};
    }
    default: return pack(standard_pack);
    }
}

// Starting.

void SpecialOfferController::tryStart(SpecialOfferType type) {
    const Rules rules = rulesOf(type);
    // A running offer is left alone; starting it again would move its end and use up another
    // start.
    if (!rules.enabled || *activeFlag(type)) return;
    const Keys& keys = keysOf(type);
    const engine::DateTime at = now();
    // With no readable cool-off date an hour ago is taken, so the next test passes and a first
    // start is not held back.
    run(type).forbiddenUntil = readDate(keys.coolOff).value_or(at.addHours(-1));
    if (at < run(type).forbiddenUntil) return;
    // With a maximum of 3, a stored count of 2 allows one more start and 3 refuses it. Forced
    // starts raise the same count.
    if (storedInt(keys.count) >= rules.maxActivationCount) return;
    // startedLevelIndex counts from 0. For activateOnLevel 4, index 2 is level 3 and refuses,
    // while index 3 passes. Without a LevelOrder the level is not tested.
    if (const LevelOrder* order = LevelOrder::instance.get(); order && order->startedLevelIndex + 1 < rules.activateOnLevel) return;
    start(type, rules.duration);
    announce(type, true);
}

// Starts a run without testing any rule; that is left to tryStart, and SetActive skips it on
// purpose. An offer with 3600 seconds and 24 cool-off hours started at 10:00 ends at 11:00 and may
// start again by the rules from 11:00 the next day.
void SpecialOfferController::start(SpecialOfferType type, double duration) {
    const Keys& keys = keysOf(type);
    engine::SettingsStore& store = settingsStore();
    Run& r = run(type);
    r.activation = now();
    // Zero or a negative duration means no end: now() does not pass the largest date, so update
    // leaves the run on.
    r.termination = duration > 0 ? r.activation.addSeconds(duration) : engine::DateTime::maxValue();
    // The largest date is kept as it is, because adding cool-off hours to it would leave the range
    // of dates.
    r.forbiddenUntil = r.termination == engine::DateTime::maxValue() ? r.termination : r.termination.addHours(rulesOf(type).coolOffHours);
    writeDate(keys.start, r.activation);
    writeDate(keys.coolOff, r.forbiddenUntil);
    store.setInt(keys.count, store.getInt(keys.count, 0) + 1);
    *activeFlag(type) = true;
    if (keys.runningFlag) store.setInt(keys.runningFlag, 1);
    if (type == Type::StandardPack)
        for (auto& card : specialShopCards)
            if (engine::GameObject* o = card.get()) o->setActive(true);
}

void SpecialOfferController::announce(SpecialOfferType type, bool on) {
    switchHudButton(type, on);
    refreshMenu();
}

void SpecialOfferController::ActivateStarterPack() { tryStart(Type::StarterPack); }
void SpecialOfferController::ActivateStandardPack() { tryStart(Type::StandardPack); }
void SpecialOfferController::ActivateTempPack() { tryStart(Type::TempPack); }
void SpecialOfferController::ActivateSpecialOfferCoupon() { tryStart(Type::Coupon); }
void SpecialOfferController::ActivateSpecialOfferDiscount() { tryStart(Type::Discount); }

// Covers the video offers, the coupon and the discount. The three packs do nothing here and are
// started through their own methods.
void SpecialOfferController::ActivateSpecialOffer(SpecialOfferType type) {
    switch (type) {
    case Type::NonWatchers: ActivateNonWatchers(); break;
    case Type::BckupOffer: ActivateBckupOffer(); break;
    case Type::Coupon: ActivateSpecialOfferCoupon(); break;
    case Type::Discount: ActivateSpecialOfferDiscount(); break;
    default: break;
    }
}

void SpecialOfferController::SetActive(SpecialOfferType type, bool active, double seconds) {
    if (!isTimed(type)) {
        *activeFlag(type) = active;
        return;
    }
    if (!active) return DeactivateSpecialOffer(type);
    // Without this a marker left by an earlier end would keep restoreRun from bringing the new run
    // back after a restart.
    settingsStore().deleteKey(keysOf(type).endMarker);
    start(type, seconds);
    announce(type, true);
}

// These three pass over cool-off, level, count and the enabled switch, but start still raises the
// stored count.
void SpecialOfferController::ForceActivateSpecialOfferStarter() { SetActive(Type::StarterPack, true, starterPack.duration); }
void SpecialOfferController::ForceActivateSpecialOffer() { SetActive(Type::StandardPack, true, standard_pack.duration); }
void SpecialOfferController::ForceActivateSpecialOfferTemp() { SetActive(Type::TempPack, true, tempPack.duration); }

void SpecialOfferController::ActivateNonWatchers() {
    engine::SettingsStore& store = settingsStore();
    // The stored key outlives DeactivateNonWatchers, so this offer does not activate a second time
    // while the key exists.
    if (!s_offer_rv_non_watchers.IsEnabled() || s_offer_rv_non_watchers.active || store.hasKey(kNonWatchersKey)) return;
    writeDate(kNonWatchersKey, now());
    s_offer_rv_non_watchers.active = true;
}

void SpecialOfferController::ActivateBckupOffer() {
    if (bckup_rv_offer.IsEnabled()) bckup_rv_offer.active = true;
}

// Ending.

void SpecialOfferController::DeactivateSpecialOffer(SpecialOfferType type) {
    if (!isTimed(type)) return;
    const Keys& keys = keysOf(type);
    engine::SettingsStore& store = settingsStore();
    store.setString(keys.endMarker, kEndMarkerValue);
    *activeFlag(type) = false;
    if (type == Type::Coupon) specOfferCouponExpiredEvent.raise();
    if (type == Type::Discount) specOfferDiscountExpiredEvent.raise();
    if (keys.runningFlag) {
        // The stored flag goes to 0 before the shop sets its cards again; in the other order the
        // cards would be set while the flag still says running.
        store.setInt(keys.runningFlag, 0);
        if (ShopDialogMain* shop = ShopDialogMain::instance.get()) shop->SetShopCards();
    }
    announce(type, false);
}

void SpecialOfferController::ResetSettings() {
    // Seven is the number of cases in activeFlag and the size of runs_; a new offer type has to
    // extend all three. Stored dates, counts and end markers stay, so past starts still count.
    for (int t = 0; t < 7; ++t) *activeFlag(static_cast<Type>(t)) = false;
    settingsStore().setInt(SpecialOfferCoupon::kRunningFlag, 0);
    settingsStore().setInt(SpecialOfferDiscount::kRunningFlag, 0);
}

void SpecialOfferController::update() {
    // Closed until SetUpSpecialOffer has put the termination times back.
    if (!allowUpdate) return;
    const engine::DateTime at = now();
    // One reading of the clock serves all types, so runs that are over by then end in the same
    // pass, in this order.
    for (Type type : kExpiryOrder)
        if (*activeFlag(type) && at > run(type).termination) DeactivateSpecialOffer(type);
}

// Start-up.

void SpecialOfferController::SetUpSpecialOffer() {
    for (Type type : kRestoreOrder) restoreRun(type);
    // The video offers are not carried over a restart; they begin switched off.
    s_offer_rv_non_watchers.active = false;
    bckup_rv_offer.active = false;
    allowUpdate = true;
}

// With a duration of 3600 seconds and a start 1500 seconds ago, the run goes on for the remaining
// 2100. At 3600 seconds or more it counts as over. Nothing is counted here, since a restored run
// is not a new start.
void SpecialOfferController::restoreRun(SpecialOfferType type) {
    engine::SettingsStore& store = settingsStore();
    const Keys& keys = keysOf(type);
    const Rules rules = rulesOf(type);
    // A disabled offer, one that has no stored start and one already marked as ended are left
    // untouched, so their expiry event is not raised here.
    if (!rules.enabled || !store.hasKey(keys.start) || store.hasKey(keys.endMarker)) return;
    const std::optional<engine::DateTime> started = readDate(keys.start);
    if (!started) return;
    Run& r = run(type);
    r.activation = *started;
    if ((now() - *started).totalSeconds() < rules.duration) {
        r.termination = started->addSeconds(rules.duration);
        *activeFlag(type) = true;
        if (keys.runningFlag) store.setInt(keys.runningFlag, 1);
        refreshMenu();
    } else {
        *activeFlag(type) = false;
        if (type == Type::Coupon) specOfferCouponExpiredEvent.raise();
        if (type == Type::Discount) specOfferDiscountExpiredEvent.raise();
        if (keys.runningFlag) store.setInt(keys.runningFlag, 0);
    }
}

void SpecialOfferController::ReadRemoteDocuments(const std::string& coupon, const std::string& discount) {
    // Both documents load first because restoreRun takes the enabled switch and the duration from
    // them.
    specialOfferCoupon.LoadFromJson(coupon);
    specialOfferDiscount.LoadFromJson(discount);
    // The start-up restore ran before these documents: a run that only they
    // switch on is restored now, with the time it has left.
    for (Type type : {Type::Coupon, Type::Discount})
        if (!*activeFlag(type)) restoreRun(type);
    specialOfferCoupon.CheckSpecialOffer();
    specialOfferDiscount.CheckSpecialOffer();
}

// Show decisions.

bool SpecialOfferController::packDue(SpecialOfferType type) const {
    const Keys& keys = keysOf(type);
    return storedInt(keys.shown) < storedInt(keys.count) && isActive(type);
}

bool SpecialOfferController::ShouldShowSpecialOfferDialogStarter() const { return packDue(Type::StarterPack); }
bool SpecialOfferController::ShouldShowSpecialOfferDialog() const { return packDue(Type::StandardPack); }
bool SpecialOfferController::ShouldShowSpecialOfferDialogTempPack() const { return packDue(Type::TempPack); }

bool SpecialOfferController::couponOrDiscountDue(SpecialOfferType type) {
    const Keys& keys = keysOf(type);
    // One showing is all these offers get, and once it has happened asking no longer starts them.
    if (storedInt(keys.shown) != 0) return false;
    tryStart(type);
    // A dialog belongs to the first start only. If that run ended unseen and tryStart has just
    // made the count 2, the offer runs but its dialog is not due.
    return storedInt(keys.shown) <= 1 && storedInt(keys.count) < 2 && *activeFlag(type);
}

bool SpecialOfferController::ShouldShowSpecialOfferDialogCoupon() { return couponOrDiscountDue(Type::Coupon); }
bool SpecialOfferController::ShouldShowSpecialOfferDialogDiscount() { return couponOrDiscountDue(Type::Discount); }

// Each condition must hold. Unlike in tryStart, a missing LevelOrder refuses, as does a missing
// AdsManager or a video that is not ready.
bool SpecialOfferController::nonWatchersConditions() const {
    const LevelOrder* order = LevelOrder::instance.get();
    const AdsManager* ads = AdsManager::instance.get();
    return s_offer_rv_non_watchers.IsEnabled() && order && order->startedLevelIndex + 1 >= s_offer_rv_non_watchers.activateOnLevel && storedInt("total_videos_watched") == 0 &&
           ads && ads->IsRewardedVideoReady(kNonWatchersPlacement) && !settingsStore().hasKey(kNonWatchersKey);
}

// A yes also activates the offer and stores its key, so an immediate second call says no. Ask only
// when the dialog will really be opened.
bool SpecialOfferController::ShouldShowSpecialOfferRewardedVideoDialogNonWatchers() {
    if (!nonWatchersConditions()) return false;
    ActivateNonWatchers();
    return true;
}

bool SpecialOfferController::ShouldShowSpecialOfferRewardedVideoDialogBackupOffer() const {
    return show_backup_dialog_only_on_level_done && bckup_rv_offer.active;
}

// Decides without starting anything. The first pack in this order with fewer showings than starts
// settles the answer alone; the backup offer is considered when no pack has a showing left.
bool SpecialOfferController::ShouldShowSpecialOfferDialogOnLevelDone() const {
    if (nonWatchersConditions()) return true;
    for (Type pack : {Type::StarterPack, Type::StandardPack, Type::TempPack}) {
        const Keys& keys = keysOf(pack);
        if (storedInt(keys.shown) < storedInt(keys.count)) return isActive(pack);
    }
    return show_backup_dialog_only_on_level_done && bckup_rv_offer.active;
}

void SpecialOfferController::PackDialogShown(SpecialOfferType type) {
    if (!isTimed(type)) return;
    engine::SettingsStore& store = settingsStore();
    const char* key = keysOf(type).shown;
    // This is the count that packDue and couponOrDiscountDue read, so a dialog that skips this
    // call stays due.
    store.setInt(key, store.getInt(key, 0) + 1);
}

// Time left.

std::string SpecialOfferController::formatDuration(double seconds) {
    // 93784.9 seconds become 93784, which gives 26 hours, 3 minutes and 4 seconds: "26:03:04". A
    // fraction below one second already shows as zero.
    const long long s = static_cast<long long>(seconds); // toward zero
    if (s <= 0) return "00:00:00";
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

std::string SpecialOfferController::GetDurationOfSpecialOffer(SpecialOfferType type) const {
    if (!isTimed(type)) return formatDuration(0);
    const engine::DateTime end = run(type).termination;
    // A run without an end has no time left to count down and shows zeros although it is active.
    if (end == engine::DateTime::maxValue()) return formatDuration(0);
    return formatDuration((end - now()).totalSeconds());
}

} // namespace game
