/*
 * Reads the live-event rows held by the backend controller and can ask that controller to load
 * them again.
 */
#include "game/testing/operations/LiveEventOperations.h"

#include "engine/core/FieldCodec.h"
#include "game/liveops/FirebaseCustomController.h"

namespace game::testing {

MethodResult LiveEventOperations::GetLiveEventTable() {
    const FirebaseCustomController* backend = FirebaseCustomController::instance.get();
    if (!backend) return MethodResult::failure("NOT_AVAILABLE", "no live-event backend");
    // Starting from an explicit array makes an empty table come out as [] and not as null.
    engine::Json rows = engine::Json::array();
    for (const LeaderboardPerson& p : backend->liveEventTables.liveOpsLeaderboardData.listOfPeople)
        rows.push_back({{"id", p.playfabID}, {"name", p.displayName}, {"points", p.statValue}, {"me", p.isLocalPerson}, {"bot", p.isBot}});
    return MethodResult::value(rows.dump());
}

MethodResult LiveEventOperations::RefreshLiveEventTable() {
    FirebaseCustomController* backend = FirebaseCustomController::instance.get();
    if (!backend) return MethodResult::failure("NOT_AVAILABLE", "no live-event backend");
    // Without a database key no refresh is started, and "false" goes back as a successful answer,
    // not as an error.
    if (backend->liveEventTables.databaseKey.empty()) return MethodResult::flag(false);
    backend->RefreshLiveOpsDatabase();
    // "true" means the refresh was requested; it does not say that the rows have already changed.
    return MethodResult::flag(true);
}

} // namespace game::testing
