#pragma once
// The remote-configuration backend's hand-off of the level order: after a
// fetch it stores the black list and, once per install, the level order, and
// has the level list rebuilt. Remote texts are stored only when they are
// complete level-order records; anything else is logged and the stored
// values stay. FetchRemoteConfig fetches and activates through the
// platform's remote-configuration service and hands the values on.

#include "game/liveops/LiveOpsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>

namespace game {

class FirebaseCustomController : public engine::Behaviour {
public:
    static inline engine::Handle<FirebaseCustomController>& instance = liveOpsStatics.firebaseCustomController;
    static inline bool& crashlyticsLogEnabled = liveOpsStatics.crashlyticsLogEnabled; // crash-report log lines

    void awake() override;

    // Fetch, activate, then ReadLevelOrder with the remote values, or
    // RemoteConfigUnavailable when the fetch fails.
    void FetchRemoteConfig();

    // After a successful fetch, with the remote values of the black list and
    // of the level order (empty when the server has none).
    void ReadLevelOrder(const std::string& blackListValue, const std::string& levelOrderValue);
    // The backend could not start: without a taken remote order the level
    // list is rebuilt from what is stored.
    void RemoteConfigUnavailable();
};

} // namespace game
