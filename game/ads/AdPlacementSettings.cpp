/*
 * Controls one advert placement: whether its limits allow a show, which of its ad units shows, and
 * when shows took place. DidShowAd records a show in the time list and the settings store, and
 * CanShowAd later judges the limits from that list and the level counter. The TryAndShow methods
 * do not ask CanShowAd themselves, so the limits are a separate step for the caller. A remote
 * document replaces the settings through ApplyJson, after which the stored times are read again
 * under the id it gave.
 */
#include "game/ads/AdPlacementSettings.h"
#include "engine/core/JsonText.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/ads/AdJson.h"
#include "game/ads/AdUnitId.h"
#include "game/ads/PrefsStringArray.h"

#include "engine/services/SettingsStore.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "AdPlacementSettings";
using Type = AdUnitId::AdType;

// True when every unit is of one of the given types. The empty case is ruled out first because
// all_of is true for an empty list, which would make a placement without units match every format.
// A null unit makes the answer false.
bool allUnits(const std::vector<std::shared_ptr<AdUnitId>>& units, std::initializer_list<Type> types) {
    if (units.empty()) return false;
    return std::all_of(units.begin(), units.end(), [&](const std::shared_ptr<AdUnitId>& unit) {
        return unit && std::find(types.begin(), types.end(), unit->adType) != types.end();
    });
}

std::string timesKey(const std::string& uniqueId) { return uniqueId + "_times"; }

} // namespace

void AdPlacementSettings::LoadTimes() {
    engine::SettingsStore& store = settingsStore();
    const std::string key = timesKey(uniqueId);
    // With nothing stored, the times in memory stay as they are; stored text that cannot be
    // decoded clears them instead.
    if (!store.hasKey(key)) return;
    const std::optional<std::vector<std::string>> entries = PrefsStringArray::Decode(store.getString(key));
    if (!entries) {
        engine::Log::warning(kTag, "the stored show times " + key + " cannot be read; none kept");
        timesWhenShown.clear();
        return;
    }
    std::vector<engine::DateTime> times;
    // Entries are appended in show order, so skipping from the front keeps the latest ones. Were
    // kTimesKept 10, a list of 12 would be read from index 2.
    const std::size_t first = entries->size() > kTimesKept ? entries->size() - kTimesKept : 0;
    for (std::size_t i = first; i < entries->size(); ++i) {
        try {
            // stoll throws on text that is no number and on one out of range. Catching inside the
            // loop loses that entry alone, not the whole history.
            times.push_back(engine::DateTime::fromBinary(std::stoll((*entries)[i])).toLocalTime());
        } catch (const std::exception&) {
            engine::Log::warning(kTag, "a stored show time of " + key + " is not a number; skipped");
        }
    }
    // Replaces the list rather than adding to it, so loading twice does not count a show twice.
    timesWhenShown = std::move(times);
}

// The new time goes to the end, which keeps the list oldest first as windowStart expects. Setting
// the level counter to zero restarts the level-frame limits.
void AdPlacementSettings::DidShowAd() {
    timesWhenShown.push_back(engine::Time::now());
    SaveTimes();
    numOfLevelsShown = 0;
}

// Writes the whole list; the cut to kTimesKept happens in LoadTimes.
void AdPlacementSettings::SaveTimes() const {
    std::vector<std::string> entries;
    for (const engine::DateTime& time : timesWhenShown) entries.push_back(std::to_string(time.toBinary()));
    settingsStore().setString(timesKey(uniqueId), PrefsStringArray::Encode(entries));
}

bool AdPlacementSettings::CanShowAd() const {
    if (!isEnabled) {
        engine::Log::info(kTag, "ad location disabled: " + engine::enumName(location));
        return false;
    }
    // Needed before the choice below: any_of over an empty list is false, so a placement without
    // limits would be blocked whenever allLimitsMustBeOk is off.
    if (limitConditions.empty()) return true;
    const auto passes = [this](const AdLimit& limit) { return CheckLimit(limit); };
    // With one limit passing and one failing, the answer is false when allLimitsMustBeOk is set
    // and true when it is not.
    return allLimitsMustBeOk ? std::all_of(limitConditions.begin(), limitConditions.end(), passes)
                             : std::any_of(limitConditions.begin(), limitConditions.end(), passes);
}

// Finds the show that opens the window, the numOfImpressions-th latest. With five times and
// numOfImpressions 3 it is index 2, the third from the end. Null means that fewer shows than that
// are known, or that the number is not positive, and callers take it as no restriction. The
// pointer leads into timesWhenShown and is good only until that list changes.
const engine::DateTime* AdPlacementSettings::windowStart(const AdLimit& limit) const {
    if (limit.numOfImpressions <= 0 || timesWhenShown.size() < static_cast<std::size_t>(limit.numOfImpressions))
        return nullptr;
    return &timesWhenShown[timesWhenShown.size() - static_cast<std::size_t>(limit.numOfImpressions)];
}

bool AdPlacementSettings::CheckLimit(const AdLimit& limit) const {
    switch (limit.limitType) {
    // Despite the name, this asks for a minimum of levels since the last show: with
    // levelNumberLimit 3, counts 0 to 2 fail and 3 passes.
    case AdLimit::LimitType::MaxNumberInLevelFrame: return numOfLevelsShown >= limit.levelNumberLimit;
    case AdLimit::LimitType::MaxNumberInTimeFrame: {
        const engine::DateTime* since = windowStart(limit);
        // Passes once the window's first show is more than timeLimit seconds old. With
        // numOfImpressions 2, timeLimit 3600 and shows at 10:00 and 10:30, the window opens at
        // 10:00: a check at 10:50 fails (3000 s) and one at 11:01 passes (3660 s).
        return !since || (engine::Time::now() - *since).totalSeconds() > limit.timeLimit;
    }
    }
    // Reached for a limit type outside the two cases, which a document can bring in because
    // readEnum takes any number. Such a limit fails, and with allLimitsMustBeOk it blocks the
    // placement.
    return false;
}

bool AdPlacementSettings::IsInterstitial() const {
    // The only one of these format tests that also needs isEnabled; the others look at the unit
    // types alone.
    return isEnabled && allUnits(adUnitIds, {Type::Interstitial, Type::NativeInterstitial});
}
bool AdPlacementSettings::IsBanner() const { return allUnits(adUnitIds, {Type::Banner, Type::NativeBanner}); }
bool AdPlacementSettings::IsRewarded() const { return allUnits(adUnitIds, {Type::RewardedVideo}); }
bool AdPlacementSettings::IsRewardedInterstitial() const { return allUnits(adUnitIds, {Type::RewardedInterstitial}); }
bool AdPlacementSettings::IsAppOpen() const { return allUnits(adUnitIds, {Type::AppOpen}); }

void AdPlacementSettings::TryAndShowInterstitial() {
    if (adUnitIds.empty()) {
        engine::Log::error(kTag, "No Ad Units");
        return;
    }
    // shared_from_this needs the placement to be owned by a shared_ptr already; on a plain object
    // it throws.
    const std::shared_ptr<AdPlacementSettings> self = shared_from_this();
    const std::shared_ptr<AdUnitId>& first = adUnitIds[0];
    if (adUnitIds.size() == 1) {
        if (first && first->HasAdReady()) first->ShowAd(self);
        return;
    }
    const std::shared_ptr<AdUnitId>& second = adUnitIds[1];
    // The code below picks units by position, so a null unit or a wrong order is refused instead
    // of showing the wrong kind.
    if (!first || !second || first->isNative || !second->isNative) {
        engine::Log::error(kTag, "Interstitial: first must be regular, second must be native interstitial");
        return;
    }
    engine::Log::info(kTag, nativeIsFirst ? "Interstitial: native goes first" : "Interstitial: regular goes first");
    // nativeIsFirst sets only the preference: the other unit is used when the preferred one has no
    // ad ready. At most one ShowAd is made per call.
    const std::shared_ptr<AdUnitId>& preferred = nativeIsFirst ? second : first;
    const std::shared_ptr<AdUnitId>& other = nativeIsFirst ? first : second;
    if (preferred->HasAdReady()) preferred->ShowAd(self);
    else if (other->HasAdReady()) other->ShowAd(self);
}

void AdPlacementSettings::TryAndShowBanner() {
    if (adUnitIds.empty()) {
        engine::Log::error(kTag, "No Ad Units");
        return;
    }
    if (adUnitIds.size() >= 2 && (!adUnitIds[0] || !adUnitIds[1] || adUnitIds[0]->isNative || !adUnitIds[1]->isNative)) {
        engine::Log::error(kTag, "Banner: first must be regular, second must be native banner");
        return;
    }
    if (adUnitIds[0] && adUnitIds[0]->HasAdReady()) adUnitIds[0]->ShowAd(shared_from_this());
}

void AdPlacementSettings::HideBanner() {
    if (adUnitIds.empty()) {
        engine::Log::error(kTag, "No Ad Units");
        return;
    }
    // Goes to every unit, although TryAndShowBanner shows only the first.
    for (const std::shared_ptr<AdUnitId>& unit : adUnitIds)
        if (unit) unit->HideAd();
}

// Shared by the rewarded, rewarded interstitial and app-open formats, which use the first unit and
// try no other. True means that ShowAd was called, not that the advert was watched to its end;
// false covers no units, a null first unit and no ad ready.
bool AdPlacementSettings::showFirstReady() {
    if (adUnitIds.empty()) {
        engine::Log::error(kTag, "No Ad Units");
        return false;
    }
    const std::shared_ptr<AdUnitId>& first = adUnitIds[0];
    if (!first || !first->HasAdReady()) return false;
    first->ShowAd(shared_from_this());
    return true;
}

bool AdPlacementSettings::TryAndShowRewarded() { return showFirstReady(); }
bool AdPlacementSettings::TryAndShowRewardedInterstitial() { return showFirstReady(); }
void AdPlacementSettings::TryAndShowAppOpen() { showFirstReady(); }

// Judged by the first time-frame limit alone; level limits and isEnabled play no part. With a
// window opened at 10:00 and timeLimit 3600, a call at 10:50 gives 11:00. Without such a limit, or
// with its window open or already past, the answer is the present time.
engine::DateTime AdPlacementSettings::GetNextAvailableTime() const {
    const engine::DateTime now = engine::Time::now();
    const auto limit = std::find_if(limitConditions.begin(), limitConditions.end(), [](const AdLimit& l) {
        return l.limitType == AdLimit::LimitType::MaxNumberInTimeFrame;
    });
    if (limit == limitConditions.end()) return now;
    const engine::DateTime* since = windowStart(*limit);
    if (!since || (now - *since).totalSeconds() > limit->timeLimit) return now;
    return since->addSeconds(limit->timeLimit);
}

void AdPlacementSettings::CheckIfEnabled() {
    // Overwrites whatever isEnabled held, including the value from a remote document, so the order
    // of this call and LoadFromJson decides which one counts. No units, or a null first unit,
    // gives false.
    isEnabled = !adUnitIds.empty() && adUnitIds[0] && adUnitIds[0]->CanInitialize();
}

// Leaves out the ad units and the show times; the times have their own settings entry, written by
// SaveTimes.
engine::Json AdPlacementSettings::ToJson() const {
    engine::Json limits = engine::Json::array();
    for (const AdLimit& limit : limitConditions)
        limits.push_back({{"limitType", static_cast<int>(limit.limitType)},
                          {"numOfImpressions", limit.numOfImpressions},
                          {"timeLimit", limit.timeLimit},
                          {"levelNumberLimit", limit.levelNumberLimit}});
    return engine::Json{{"remoteConfigId", remoteConfigId},     {"uniqueId", uniqueId},
                        {"isEnabled", isEnabled},               {"nativeIsFirst", nativeIsFirst},
                        {"location", static_cast<int>(location)}, {"limitConditions", limits},
                        {"allLimitsMustBeOk", allLimitsMustBeOk}, {"numOfLevelsShown", numOfLevelsShown}};
}

std::string AdPlacementSettings::GetJson() const { return ToJson().dump(); }

void AdPlacementSettings::LoadFromJson(const std::string& text) {
    engine::JsonText::Result<engine::Json> read = engine::JsonText::readObject(text, "the remote document of " + remoteConfigId);
    if (!read.json) {
        engine::Log::warning(kTag, read.error + "; kept");
        return;
    }
    const engine::Json& document = *read.json;
    ApplyJson(document);
    // Must follow ApplyJson: the settings key is built from uniqueId, which the document may have
    // just changed.
    LoadTimes();
}

void AdPlacementSettings::ApplyJson(const engine::Json& document) {
    // Reading into a fresh object means that a field missing in the document, or of the wrong
    // type, returns to its default and does not keep the previous value.
    AdPlacementSettings read; // a default placement takes the document
    using ad_json::readField;
    readField(document, "remoteConfigId", read.remoteConfigId);
    readField(document, "uniqueId", read.uniqueId);
    readField(document, "isEnabled", read.isEnabled);
    readField(document, "nativeIsFirst", read.nativeIsFirst);
    ad_json::readEnum(document, "location", read.location);
    readField(document, "allLimitsMustBeOk", read.allLimitsMustBeOk);
    readField(document, "numOfLevelsShown", read.numOfLevelsShown);
    // Copied field by field because assigning the whole object would also wipe adUnitIds and
    // timesWhenShown, which the document does not carry.
    remoteConfigId = read.remoteConfigId;
    uniqueId = read.uniqueId;
    isEnabled = read.isEnabled;
    nativeIsFirst = read.nativeIsFirst;
    location = read.location;
    allLimitsMustBeOk = read.allLimitsMustBeOk;
    numOfLevelsShown = read.numOfLevelsShown;
    // Cleared before the list is looked for, so a document without limitConditions removes the old
    // limits, and an enabled placement then passes CanShowAd freely.
    limitConditions.clear();
    const auto limits = document.find("limitConditions");
    if (limits == document.end() || !limits->is_array()) return;
    for (const engine::Json& entry : *limits) {
        if (!entry.is_object()) continue;
        AdLimit limit;
        ad_json::readEnum(entry, "limitType", limit.limitType);
        readField(entry, "numOfImpressions", limit.numOfImpressions);
        readField(entry, "timeLimit", limit.timeLimit);
        readField(entry, "levelNumberLimit", limit.levelNumberLimit);
        limitConditions.push_back(limit);
    }
}

} // namespace game
