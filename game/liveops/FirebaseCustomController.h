#pragma once
// The remote-configuration backend. InitializeFirebaseNew (once, from the
// consent step) registers the in-app default of every remote key (fixed
// keys and each store item's remoteConfigId; a repeated key is logged and
// skipped, the rest go on), fetches and activates, then reads the keys into
// the game in six steps one frame apart: switches and store items; reward
// documents; ad timings; the shop orders, the default inventory and the
// level order; the
// store's start; the remaining switches, then onFetchCompletedEvent,
// onFirstFetchCompletedEvent and Constants::canInitInapps. A failed fetch
// runs the fallback on stored and built-in values and raises nothing.
// "cheat_active" only switches test ads where cheats may act (a test build
// or --cheats); a release start ignores it. A forced fetch, taken only
// after the first full read, re-reads the ad timing and raises
// onFetchCompletedEvent. Level order texts are stored only when they are
// complete level-order records.

#include "game/economy/RemoteAssetDocuments.h"
#include "game/liveops/AudienceSegment.h"
#include "game/liveops/LiveOpsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/liveops/LiveEventSchedule.h"
#include "game/liveops/LiveEventTables.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {
class RemoteConfig;
}

namespace game {

class FirebaseCustomController : public engine::Behaviour {
public:
    static inline engine::Handle<FirebaseCustomController>& instance = liveOpsStatics.firebaseCustomController;
    static inline bool& crashlyticsLogEnabled = liveOpsStatics.crashlyticsLogEnabled; // crash-report log lines
    static inline bool& firebaseRemoteFetchCompleted = liveOpsStatics.firebaseRemoteFetchCompleted;
    static constexpr const char* kHintPackId = "hint_pack_3";

    bool initialized = false;
    bool remoteDataFetched = false;
    bool initInappCalled = false;
    std::string userInventoryDefaultsJson;
    // The remote ids of the reward bundles and shop orders that scenes
    // carry: their documents are kept for the components that hold them
    // (RemoteAssetDocuments).
    std::vector<std::string> rewardBundleIds;
    std::vector<std::string> shopOrderIds;
    engine::Event<> onFetchCompletedEvent;
    engine::Event<> onFirstFetchCompletedEvent;

    FirebaseCustomController();
    void awake() override;
    // Runs the fetch the attribution service asks for once the install's
    // conversion data are known (AttributionController::fetchDataAsyncAAF),
    // as soon as the backend is started.
    void update() override;

    // The live event's schedule and cloud tables, reached through the
    // operations below.
    LiveEventSchedule liveEventSchedule{*this};
    LiveEventTables liveEventTables{*this, liveEventSchedule};

    void LiveOpsRemoteConfigLoaded() { liveEventTables.LiveOpsRemoteConfigLoaded(); }
    void LiveOpsPlayerLoggedIn() { liveEventTables.LiveOpsPlayerLoggedIn(); }
    void TryActivateLiveOps() { liveEventTables.TryActivateLiveOps(); }
    void OptedInLiveOpsEvent() { liveEventTables.OptedInLiveOpsEvent(); }
    void UpdateScoreLiveOps(int points) { liveEventTables.UpdateScoreLiveOps(points); }
    void LiveOpsFinished() { liveEventTables.LiveOpsFinished(); }
    void SetDatabaseFinishedAfterReward() { liveEventTables.SetDatabaseFinishedAfterReward(); }
    void RefreshLiveOpsDatabase() { liveEventTables.RefreshLiveOpsDatabase(); }
    void CheckRefresh() { liveEventTables.CheckRefresh(); }
    std::string getNameByID(const std::string& id) const { return liveEventTables.getNameByID(id); }
    LeaderboardPerson ReturnBotData() { return liveEventTables.opponents.ReturnBotData(); }

    // Starts the backend once: defaults, fetch, activation, the read.
    void InitializeFirebaseNew();
    // Fetch, activate, then ReadLevelOrder only (kept for the level list).
    void FetchRemoteConfig();
    void CallForceFetch();
    void CallForceFetchWithDelay(float seconds);

    // The in-app defaults of every key; duplicates are skipped.
    std::map<std::string, std::string> BuildDefaults() const;

    // After a successful fetch, with the remote values of the black list and
    // of the level order (empty when the server has none).
    void ReadLevelOrder(const std::string& blackListValue, const std::string& levelOrderValue);
    // The backend could not start: without a taken remote order the level
    // list is rebuilt from what is stored.
    void RemoteConfigUnavailable();

    // The audience segment: the remote model list (read step 6), then the
    // session start from the second session on.
    AudienceSegment audienceSegment;
    void LoadTopPayingDevicesFromRemote(const std::string& text);
    void OnAudienceSegmentDataReady();
    void OnAudienceSegmentSessionReady();

    // The read steps, one frame apart in the read routine.
    void ReadStep(int step, const platform::RemoteConfig& values);
    // Stored and built-in values start the consumers; no event is raised.
    void Fallback();

private:
    using Activated = std::function<void(FirebaseCustomController&, const platform::RemoteConfig&)>;
    // Fetch, then activate and hand over the values; `failed` when the fetch fails.
    void fetchThenActivate(Activated activated, std::function<void(FirebaseCustomController&)> failed);
    engine::Routine ReadRoutine();
    void ForceFetchRemoteConfigData();
    // The fetch after the conversion data: the special offers' and the ads'
    // documents again, then the ads start (also when the fetch fails).
    void FetchDataAsyncAAF();
    void readStoreItems(const platform::RemoteConfig& values);
    void readSwitches(const platform::RemoteConfig& values);
    // The documents of `ids` kept as `kind`; the shown shop pages and wheel take them at once.
    void keepAssetDocuments(RemoteAssetDocuments::Kind kind, const std::vector<std::string>& ids, const platform::RemoteConfig& values);
    void finishRead();
    // The live-event settings document; the gate hears of them when an entry is there.
    void readLiveEventSettings(const std::string& document);

    bool started_ = false;
};

} // namespace game
