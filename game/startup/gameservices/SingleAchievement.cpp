/*
 * Counts an achievement's progress, saves it and keeps it in step with the game service. Game
 * events come in through StepCompleted or TimedStepCompleted, which lead to a step report or an
 * unlock; UpdateAchivement later sends what was not confirmed. Two sets of state are kept apart:
 * stepsCompleted and achievementDone say what the player did, stepsSentToServer and
 * unlockedOnServer what the service accepted. Reports on their way are tracked in memory only, and
 * each accepted one saves the asset again.
 */
#include "game/startup/gameservices/SingleAchievement.h"
#include "engine/core/JsonText.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/analytics/EventLoggingController.h"
#include "game/startup/StartupStatics.h"
#include "game/startup/gameservices/CustomGoogleGameCenterController.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr const char* kTag = "SingleAchievement";

void markWaiting() { settingsStore().setString(StartupConstants::updateAchivementFlag, SingleAchievement::kWaitingValue); }

// Leaves the field as it was when the key is absent or the value is of another kind: for steps,
// both the text "5" and the number 5.0 keep the old value.
template <class T>
void overwrite(const nlohmann::json& json, const char* key, T& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) field = it->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) field = it->get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        if (it->is_number_integer()) field = static_cast<T>(it->get<int>());
    } else {
        if (it->is_number_integer()) field = it->get<T>();
    }
}

} // namespace

// The enumerator's name is part of the key, so renaming one cuts off progress stored under the old
// name.
std::string SingleAchievement::SavedKey() const { return kSavedKeyPrefix + engine::enumName(achievementName); }

// Leaves out the reports in flight and timesOfSteps: after a restart, steps never confirmed count
// as unsent and can go out again.
nlohmann::ordered_json SingleAchievement::ToJson() const {
    nlohmann::ordered_json j;
    j["isIncremental"] = isIncremental;
    j["googleAchId"] = googleAchId;
    j["appleAchId"] = appleAchId;
    j["steamAchId"] = steamAchId;
    j["huaweiAchId"] = huaweiAchId;
    j["achievementName"] = static_cast<int>(achievementName);
    j["achievementType"] = static_cast<int>(achievementType);
    j["steps"] = steps;
    j["stepsCompleted"] = stepsCompleted;
    j["stepsSentToServer"] = stepsSentToServer;
    j["achievementDone"] = achievementDone;
    j["unlockedOnServer"] = unlockedOnServer;
    j["numberOfMinutes"] = numberOfMinutes;
    return j;
}

void SingleAchievement::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return;
    overwrite(json, "isIncremental", isIncremental);
    overwrite(json, "googleAchId", googleAchId);
    overwrite(json, "appleAchId", appleAchId);
    overwrite(json, "steamAchId", steamAchId);
    overwrite(json, "huaweiAchId", huaweiAchId);
    overwrite(json, "achievementName", achievementName);
    overwrite(json, "achievementType", achievementType);
    overwrite(json, "steps", steps);
    overwrite(json, "stepsCompleted", stepsCompleted);
    overwrite(json, "stepsSentToServer", stepsSentToServer);
    overwrite(json, "achievementDone", achievementDone);
    overwrite(json, "unlockedOnServer", unlockedOnServer);
    overwrite(json, "numberOfMinutes", numberOfMinutes);
}

void SingleAchievement::LoadAchivs() {
    const engine::SettingsStore& store = settingsStore();
    const std::string key = SavedKey();
    if (!store.hasKey(key)) return;
    engine::JsonText::Result<nlohmann::json> read =
        engine::JsonText::readObject<nlohmann::json>(store.getString(key), "the stored progress under " + key);
    if (!read.json) {
        engine::Log::error(kTag, read.error + "; the asset's values are kept");
        return;
    }
    FromJson(*read.json);
}

void SingleAchievement::SaveAchievement() const { settingsStore().setString(SavedKey(), ToJson().dump()); }

void SingleAchievement::ResetAchievement() {
    achievementDone = false;
    unlockedOnServer = false;
    stepsCompleted = 0;
    stepsSentToServer = 0;
    settingsStore().deleteKey(SavedKey());
}

void SingleAchievement::markDone() {
    if (achievementDone) return;
    achievementDone = true;
    if (EventLoggingController* hub = EventLoggingController::instance.get())
        hub->LogAchievementCompleted(engine::enumName(achievementName));
}

void SingleAchievement::StepCompleted(int n) {
    if (achievementDone) return;
    if (isIncremental) {
        stepsCompleted += n;
        // Runs after the count is raised, as the answer may come during the call and save the
        // asset. With steps 3 and 2 completed, n = 1 makes 3, sends 1 and marks it done.
        IncrementAchievementWithCallback(n);
        if (stepsCompleted >= steps) markDone();
    } else {
        UnlockAchievement(false);
    }
    SaveAchievement();
}

void SingleAchievement::TimedStepCompleted() {
    if (achievementDone) return;
    timesOfSteps.push_back(engine::Time::now());
    CheckTimedAchievement();
}

void SingleAchievement::CheckTimedAchievement() {
    // With steps below 1 the index further down would point past the end.
    if (steps < 1 || timesOfSteps.size() < static_cast<std::size_t>(steps)) return;
    const engine::DateTime& last = timesOfSteps.back();
    // Looks at the last `steps` entries only. With steps 3 and 10 minutes, entries at minutes 0,
    // 6, 11 and 15 give 11 - 0 at the third, too long, then 15 - 6 = 9 at the fourth, which
    // unlocks; exactly 10 would too.
    const engine::DateTime& first = timesOfSteps[timesOfSteps.size() - static_cast<std::size_t>(steps)];
    if (last.ticks() - first.ticks() <= static_cast<std::int64_t>(numberOfMinutes) * engine::TimeSpan::TicksPerMinute)
        UnlockAchievement(false);
}

void SingleAchievement::UnlockAchievement(bool isRetry) {
    if (unlockedOnServer) return;
    // A retry may pass although the achievement is done, as that is the state of an unlock the
    // service has not confirmed.
    if (achievementDone && !isRetry) return;
    markDone();
    if (unlockInFlight_) return; // its answer decides
    if (CustomGoogleGameCenterController* client = CustomGoogleGameCenterController::instance.get()) {
        // Set before the call: a signed-out client answers false at once, and setting it
        // afterwards would leave it true and block later attempts.
        unlockInFlight_ = true;
        client->UnlockAchievement(googleAchId, [self = weak_from_this()](bool ok) {
            const std::shared_ptr<SingleAchievement> asset = self.lock();
            if (!asset) return;
            asset->unlockInFlight_ = false;
            if (!ok) return;
            asset->unlockedOnServer = true;
            asset->SaveAchievement();
        });
    } else {
        markWaiting();
    }
    SaveAchievement();
}

void SingleAchievement::IncrementAchievementWithCallback(int n) {
    CustomGoogleGameCenterController* client = CustomGoogleGameCenterController::instance.get();
    if (!client) {
        markWaiting();
        return;
    }
    stepsInFlight_ += n;
    client->IncrementAchievement(googleAchId, n, [self = weak_from_this(), n](bool ok) {
        const std::shared_ptr<SingleAchievement> asset = self.lock();
        if (!asset) return;
        // Taken off whatever the answer, so refused steps show up as missing in UpdateAchivement
        // and can be sent again.
        asset->stepsInFlight_ -= n;
        if (!ok) return;
        asset->stepsSentToServer += n;
        asset->SaveAchievement();
    });
}

// Sends n steps without touching the counts kept here, so the re-sync knows nothing of them.
void SingleAchievement::IncrementAchievement(int n) {
    if (CustomGoogleGameCenterController* client = CustomGoogleGameCenterController::instance.get())
        client->IncrementAchievement(googleAchId, n);
    else markWaiting();
}

void SingleAchievement::UpdateAchivement() {
    if (achievementDone) {
        // A finished incremental achievement is settled by an unlock rather than by sending its
        // missing steps.
        if (!isIncremental || stepsCompleted >= steps) UnlockAchievement(true);
    } else if (isIncremental && stepsSentToServer + stepsInFlight_ < stepsCompleted) {
        CustomGoogleGameCenterController* client = CustomGoogleGameCenterController::instance.get();
        // Sends the gap only: 7 completed, 4 confirmed and 1 in flight leave 7 - 4 - 1 = 2.
        if (client && client->IsUserLoggedIn())
            IncrementAchievementWithCallback(stepsCompleted - stepsSentToServer - stepsInFlight_);
    }
    SaveAchievement();
}

} // namespace game
