/*
 * Answers the consent questions straight from the settings store, without a cache, so a check made
 * after store() sees the new values. The three permission checks build on known(), and two of them
 * on underAge() as well.
 */
#include "game/startup/ConsentAnswers.h"

#include "engine/services/SettingsStore.h"
#include "game/EngineAccess.h"

namespace game {

bool ConsentAnswers::hasAge() { return settingsStore().hasKey(kAgeKey); }

int ConsentAnswers::age() { return settingsStore().getInt(kAgeKey, kAgeWithoutAnswer); }

// A missing age does not count as under age. A stored 12 does, a stored 13 does not.
bool ConsentAnswers::underAge() { return hasAge() && age() < kAgeGate; }

bool ConsentAnswers::known() {
    const std::string status = settingsStore().getString(kStatusKey);
    return status == "NotRequired" || status == "Obtained";
}

bool ConsentAnswers::adsAllowed() { return known() && settingsStore().getInt(kAdsKey, 0) == 1 && !underAge(); }

// Age plays no part here; attributionAllowed() adds it.
bool ConsentAnswers::analyticsAllowed() { return known() && settingsStore().getInt(kAnalyticsKey, 0) == 1; }

bool ConsentAnswers::attributionAllowed() { return analyticsAllowed() && !underAge(); }

bool ConsentAnswers::store(platform::ConsentStatus status, const platform::ConsentChoices& choices) {
    const char* name = status == platform::ConsentStatus::NotRequired ? "NotRequired"
                       : status == platform::ConsentStatus::Obtained  ? "Obtained"
                                                                      : nullptr;
    // Leaving before the first write keeps an earlier final answer whole.
    if (!name) return false;
    engine::SettingsStore& store = settingsStore();
    store.setString(kStatusKey, name);
    store.setInt(kAdsKey, choices.personalisedAds ? 1 : 0);
    store.setInt(kAnalyticsKey, choices.analytics ? 1 : 0);
    store.save();
    return true;
}

} // namespace game
