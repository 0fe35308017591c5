#pragma once
// The analytics subsystem's process-wide values: every mutable static of its classes is
// a field here, which the classes name through static references (`Class::name`), and
// its switches in `Constants` (through AnalyticsConstants). Main thread only;
// resetGameState puts each back to the value written here.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/GameState.h"

namespace game {

class EventLoggingController;

struct AnalyticsStatics {
    bool firebaseLogEnabled = false;
    bool userIsChurn = false;
    int levelsFinishedInSession = 0;
    engine::Handle<EventLoggingController> eventLoggingController;
    float totalEarningsUsd = 0;
    float adEarningsUsd = 0;
    engine::Event<float, bool> addNewUserEarningsEvent; // (usd, isAd)

    bool operator==(const AnalyticsStatics&) const = default;
};

inline StateOwner<AnalyticsStatics> analyticsStatics{"analytics"};

// The analytics switches under the names `Constants` gives them
// (Constants derives from this).
struct AnalyticsConstants {
    static inline bool& firebaseLogEnabled = analyticsStatics.firebaseLogEnabled;
    static inline bool& userIsChurn = analyticsStatics.userIsChurn;
};

} // namespace game
