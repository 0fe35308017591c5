#pragma once
// The live event's loaded table for a driver, and a fresh read of it:
//   GetLiveEventTable      the rows as a JSON array of {"id", "name",
//                          "points", "me", "bot"}, in the table's order;
//                          `NOT_AVAILABLE` without the backend
//   RefreshLiveEventTable  reads the player's table from the store again
//                          (the rows change a few frames later); "false"
//                          when the player holds no seat

#include "game/testing/methods/MethodResult.h"

namespace game::testing {

class LiveEventOperations {
public:
    static MethodResult GetLiveEventTable();
    static MethodResult RefreshLiveEventTable();
};

} // namespace game::testing
